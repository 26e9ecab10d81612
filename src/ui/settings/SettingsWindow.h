#pragma once
// The settings: sound, music and vibration switches, the language, the privacy page and the
// support mail. Each switch row ("_SoundBtn", "_MusicBtn", "_VibBtn") holds its toggle "_Btn".
#include "ui/window/WindowBase.h"

namespace game {

class SettingsWindow : public WindowBase {
  public:
    ~SettingsWindow() override;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "Settings"; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

  private:
    void BindSwitch(const char* row, MsgID status, MsgID change);
    void BindLink(const char* button, MsgID message);

    gui::Connection backKey_;
};

}  // namespace game
