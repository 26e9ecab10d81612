/*
 * Connects the settings rows to the managers purely through messages. OnOpen reads each switch's
 * state by a status message and sends a change message on a click, while the link buttons send one
 * fixed message each. RefreshTexts fills the labels apart from that, so a language change needs no
 * new bindings.
 */
#include "ui/settings/SettingsWindow.h"

#include "data/Data.h"
#include "ui/menu/BackKey.h"

namespace game {

SettingsWindow::~SettingsWindow() {
    backKey_.Remove();
}

// The status message is answered at once and sets the toggle; no answer shows as off. A click then
// sends 1 or 0 as a MsgInt, the type the sound handlers are registered for: with sound at 1 the
// toggle starts selected, and switching it off sends 0. A row or toggle missing from the view is
// skipped.
void SettingsWindow::BindSwitch(const char* row, MsgID status, MsgID change) {
    gui::GComponent* view = GetView();
    auto* rowObject = view ? view->GetChildAs<gui::GComponent>(row) : nullptr;
    auto* toggle = rowObject ? rowObject->GetChildAs<gui::GButton>("_Btn") : nullptr;
    if (!toggle) return;
    IMessageResult* current = MsgSender::SendNil(status);
    toggle->SetSelected(current && current->AsBool());
    // Held by UiRef rather than a raw pointer, so the click does nothing once the button is gone.
    toggle->onClick().Add([toggle = UiRef<gui::GButton>(toggle), change] {
        if (gui::GButton* button = toggle.get()) MsgSender::SendInt(change, button->selected() ? 1 : 0);
    });
}

void SettingsWindow::BindLink(const char* button, MsgID message) {
    gui::GComponent* view = GetView();
    if (auto* link = view ? view->GetChildAs<gui::GButton>(button) : nullptr)
        link->onClick().Add([message] { MsgSender::SendNil(message); });
}

bool SettingsWindow::OnOpen() {
    BindSwitch("_SoundBtn", MsgID::GetSoundStatus, MsgID::SwitchSoundStatus);
    BindSwitch("_MusicBtn", MsgID::GetBgSoundStatus, MsgID::SwitchBgSoundStatus);
    BindSwitch("_VibBtn", MsgID::VibratorStatus, MsgID::OpenVibrator);
    BindLink("_LanguageBtn", MsgID::OpenLanguageWnd);
    BindLink("_Yisi", MsgID::OpenPrivacyURL);
    BindLink("_EmailBtn", MsgID::SendEmail);
    backKey_.Remove();
    // Hung on the stage, not on the view, so it has to be removed when the window closes or is
    // destroyed.
    backKey_ = gui::Stage::inst().onBackKey().Add([this] {
        if (TakesBackKey(*this)) Close();
    });
    return WindowBase::OnOpen();
}

bool SettingsWindow::OnClose() {
    // The ads manager decides whether an interstitial is due; nothing waits for its answer.
    MsgSender::ShowInterstitial([](bool) {});
    backKey_.Remove();
    return WindowBase::OnClose();
}

void SettingsWindow::RefreshTexts() {
    SetTitle("设置！");
    if (gui::GComponent* view = GetView()) {
        // Pairs a child's name with its text key; a child the view lacks is passed over.
        static constexpr std::pair<const char*, const char*> kTexts[] = {
            {"_VibBtn", "振动"}, {"_MusicBtn", "音乐"},    {"_SoundBtn", "声音"},
            {"_Yisi", "隐私"},   {"_LanguageBtn", "语言"}, {"_EmailBtn", "联系我们"}};
        for (const auto& [name, key] : kTexts)
            if (gui::GObject* object = view->GetChild(name)) MText(*object, key);
        // The language row also shows the current language's name, read again here so that it
        // follows a change made while this window is open.
        auto* language = view->GetChildAs<gui::GComponent>("_LanguageBtn");
        if (gui::GObject* desc = language ? language->GetChild("_DescLab") : nullptr)
            desc->SetText(std::string(LanguageMgr::CurrentDisplayName()));
    }
    WindowBase::RefreshTexts();
}

}  // namespace game
