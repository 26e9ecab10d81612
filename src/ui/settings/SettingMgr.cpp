/*
 * Answers the messages behind the settings screen. InitMgr first applies any saved addresses to
 * AppParam, then registers the handlers, which read those addresses when a message arrives. The
 * two windows are created on first request and kept for later ones.
 */
#include "ui/settings/SettingMgr.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"
#include "services/DesktopHost.h"
#include "services/SDKUtils.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"

namespace game {

// Defined here rather than in the header because the unique_ptr members need the complete window
// types to destroy them.
SettingMgr::SettingMgr() = default;
SettingMgr::~SettingMgr() = default;

// The blank lines come first to leave room for the player's own text above the dashes.
std::string SettingMgr::MailBody() {
    return std::string(5, '\n') + std::string(51, '-') + "\n" + kProductName + "\n" +
           Localize("请勿修改水平线下方的内容，谢谢");
}

void SettingMgr::ApplySavedAddresses() {
    // Saved overrides come from outside the build: a bad one is logged and the build's value kept.
    const std::string privacy = PlayerPrefsMgr::GetString(kPrivacyUrlKey);
    if (!privacy.empty()) {
        // A "mailto:" link is refused separately, because this address has to lead to a page. An
        // empty saved value leaves the build's address as it is.
        if (DesktopHost::IsOpenableURL(privacy) && !privacy.starts_with("mailto:"))
            AppParam::_PrivacyURL = privacy;
        else
            platform::Log::Warn("SettingMgr: ignoring the saved privacy address \"" + privacy + "\"");
    }
    const std::string email = PlayerPrefsMgr::GetString(kSupportEmailKey);
    if (!email.empty()) {
        if (DesktopHost::IsMailAddress(email))
            AppParam::_SupportEmail = email;
        else
            platform::Log::Warn("SettingMgr: ignoring the saved support address \"" + email + "\"");
    }
}

void SettingMgr::InitMgr() {
    ApplySavedAddresses();

    RegisterHandler(MsgID::OpenSettingWnd, [this](IMessage& m) -> IMessageResult* {
        // The message's type chooses the action, not its value: a MsgInt closes the window, even
        // with 0 or 1 inside, and any other message opens it. Closing before the first open does
        // nothing.
        if (dynamic_cast<MsgInt*>(&m)) {
            if (settings_) settings_->Close();
        } else {
            if (!settings_) settings_ = std::make_unique<SettingsWindow>();
            settings_->Open();
        }
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenLanguageWnd, [this](IMessage&) -> IMessageResult* {
        if (!language_) language_ = std::make_unique<LanguageWindow>();
        language_->Open();
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::SendEmail, [](IMessage&) -> IMessageResult* {
        // The texts are localised when the message arrives, so the mail follows the language in
        // use at that moment.
        SDKUtils::inst->SendEmail(AppParam::_SupportEmail, Localize("反馈"), MailBody(),
                                  Localize("您的手机没有可使用的邮件应用程序"));
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenHelpWnd, [](IMessage&) -> IMessageResult* {
        MsgSender::SendInt2(MsgID::OpenGuide, 0, 1);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenPrivacyURL, [](IMessage&) -> IMessageResult* {
        DesktopHost::OpenURL(AppParam::_PrivacyURL);
        return MsgRstInt::Done();
    });
}

}  // namespace game
