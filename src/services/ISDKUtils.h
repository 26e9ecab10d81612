#pragma once
// Everything the game asks of the host operating system. One implementation per host; the game
// reaches the installed one as SDKUtils::inst. Host answers that come later (the notch height, the
// OS level, the package name) arrive as named host calls on the scene object "main".
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace game {

class ISDKUtils : public platform::Behaviour {
  public:
    // The screen layout was set (by the notch answer or the fallback after 0.1 s).
    bool isInitScreen = false;
    // Host OS API level, -1 until the host has told it.
    int _VersionNum = -1;
    std::string _PackageName;

    virtual void Clipboard(std::string_view title, std::string_view text) = 0;
    virtual void JumpAppStore() = 0;
    virtual void SendEmail(std::string_view email, std::string_view title, std::string_view content,
                           std::string_view error) = 0;
    // Asks the host for the notch height; it answers with GetFitHeight.
    virtual void Fit() = 0;
    virtual void Init() = 0;
    virtual std::string GetCountryCode() = 0;
    // "1|<analytics key>|<channel>".
    virtual std::string RequestSign() = 0;
    // Asks the host for its API level; it answers with ResultOsVersion.
    virtual void GetOSVersion() = 0;
    // Host answer: a whole number, else _VersionNum stays as it was (one log line).
    virtual void ResultOsVersion(const std::string& version);
    virtual void SetVibrator(int64_t milliseconds, int amplitude) = 0;
    virtual void SetApplicationBrightnessTo(float value) = 0;
    virtual void SetBadger(int count) = 0;
    virtual void SetAbOpen(bool on) = 0;
    virtual void JumpAppStoreUrl(std::string_view url) = 0;
    virtual void ShareCancel(const std::string&) {}
    virtual void ShareSuccess(const std::string&) {}
    // Asks the host for the package name; it answers with LoadPkgName.
    virtual void GetPackageName() = 0;
    virtual void LoadPkgName(const std::string& name) { _PackageName = name; }
    virtual std::string GetDeviceID() = 0;
    virtual void ShowOpenAd() = 0;
    virtual void ReLoadOpenAds() = 0;
    virtual bool IsOpenAdAvailable() = 0;
    virtual std::string GetPkgName() = 0;
    virtual bool CheckAppInstalled(std::string_view packageName) = 0;
    virtual int64_t GetFreeDiskSpace() = 0;
    virtual void JumpYoutubeURL(std::string_view id) = 0;
    // The ads host's consent step: it answers later with OkBack on "main" ("NON_PERSONALIZED" or
    // "PERSONALIZED").
    virtual void RequestConsentInfoUpdate(std::string_view publisherId, bool tagForUnderAge,
                                          std::string_view privacyUrl) = 0;

    // Host answer "a|b|notch|...": the third field is the notch height (0 when it is missing or no
    // whole number); sets the screen up with it.
    void GetFitHeight(const std::string& text);
    // Once per run: hands the screen's pixel size and the notch height to the boot component
    // (its "GameMain" call). Later calls do nothing.
    void InitScreen(int fit);
};

}  // namespace game
