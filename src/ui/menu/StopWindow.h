#pragma once
// Shown over the game after a long time without a touch (with the screen dimmed). Closing it
// reports how long the player was away and asks for an interstitial.
#include "ui/window/WindowBase.h"

namespace game {

class StopWindow : public WindowBase {
  public:
    ~StopWindow() override;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "StopWnd"; }
    uint8_t GetBannerMode() override { return 6; }

    bool OnOpen() override;
    void Close() override;
    bool OnClose() override;
    void RefreshTexts() override;

    // Whole seconds since the view was created.
    int SecondsOpen() const;

  private:
    double openedAtSec_ = 0;
    gui::Connection backKey_;
};

}  // namespace game
