#pragma once
// Opens the settings window and the language window, and answers the settings' links: the support
// mail, the privacy page and the help guide.
#include <memory>
#include <string>

#include "core/Core.h"

namespace game {

class LanguageWindow;
class SettingsWindow;

class SettingMgr : public MessageReceiver, public IManager {
  public:
    static constexpr const char* kProductName = "Merge Duo";
    // The saved keys that override the build's privacy page and support address.
    static constexpr const char* kPrivacyUrlKey = "_PrivacyURL";
    static constexpr const char* kSupportEmailKey = "_SupportEmail";

    SettingMgr();
    ~SettingMgr() override;
    void InitMgr() override;

    // Null until first opened.
    SettingsWindow* Settings() const { return settings_.get(); }
    LanguageWindow* Language() const { return language_.get(); }

    // Five line breaks, a line of 51 "-", the product name and the localised request to leave the
    // text below the line alone: the part a support mail starts with.
    static std::string MailBody();

  private:
    void ApplySavedAddresses();

    std::unique_ptr<SettingsWindow> settings_;
    std::unique_ptr<LanguageWindow> language_;
};

}  // namespace game
