#pragma once
// Asks whether to quit. OK hands every changed setting to the store, then quits the application;
// Cancel (or the back key) closes the window.
#include "ui/window/WindowBase.h"

namespace game {

class ExitWindow : public WindowBase {
  public:
    ~ExitWindow() override;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "ExitWnd"; }
    bool HasBlankArea() override { return true; }
    uint8_t GetBannerMode() override { return 8; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

    static void QuitGame();

  private:
    gui::Connection backKey_;
};

}  // namespace game
