#pragma once
// The wheel's reward: the prize, or more for a video. Coins fly to the window's coin counter and
// are paid when they land; the window then closes and calls the opener back. Leaving without a
// claim pays the plain prize: the spin that won it is already spent.
#include "core/Core.h"
#include "ui/window/WindowBase.h"

namespace game {

class SpinBoxWnd : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "BoxWnd"; }

    bool OnOpen() override;
    // Closing before a claim claims the plain prize.
    void Close() override;
    bool OnClose() override;
    void RefreshTexts() override;

    // Shows the prize and what a video would make of it: below the video reward (100 coins) the
    // video adds 100, otherwise it doubles.
    void SetPrize(int coins, MsgCallback onClosed);
    // Pays once per prize: the coins fly, then land as income and the window closes.
    virtual void Claim();

    int prize() const { return prize_; }
    int videoPrize() const { return videoPrize_; }
    // The multiplier the video button shows.
    int videoFactor() const { return prize_ > 0 ? videoPrize_ / prize_ : 0; }

  private:
    int prize_ = 0;
    int videoPrize_ = 0;
    bool video_ = false;
    bool claimed_ = false;
    bool paying_ = false;
    MsgCallback onClosed_;
};

}  // namespace game
