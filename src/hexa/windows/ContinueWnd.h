#pragma once
// The continue offer after a full board: free the first time ever, else a video or coins (300, 400,
// 600 for the run's first, second and third continue), against a 10 s countdown that stands still
// while the shop is open. Going on runs the revive clearing; declining or running out ends the run.
#include "hexa/windows/HexaWindow.h"
#include "ui/window/WindowResult.h"

namespace game {

class ContinueWnd : public HexaWindow {
  public:
    static constexpr int kCountdownMs = 10000;
    std::string WndName() const override { return "ContinueWnd"; }
    uint8_t GetBannerMode() override { return 8; }
    bool OnOpen() override;
    bool OnShown() override;
    bool OnClose() override;
    void OnUpdate(int elapsedMs) override;
    void SetValue(int continuesUsed, MsgCallback decline);

    static int PriceFor(int continuesUsed) {
        return continuesUsed <= 1 ? 300 : continuesUsed == 2 ? 400 : 600;
    }
    int price() const { return price_; }
    int countdownMs() const { return countdown_; }

  private:
    void Continue();
    void Expire();

    WindowResult result_ = WindowResult::NONE;
    MsgCallback decline_;
    int price_ = 300;
    int countdown_ = kCountdownMs;
    int lastSecond_ = 10;
    bool expired_ = false;
    bool handled_ = false;
};

}  // namespace game
