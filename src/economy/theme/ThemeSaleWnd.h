#pragma once
// A single offer of one look: its thumbnail, its price and the two ways to unlock it. An unlock
// (coins or a video) is recorded here, then the opener's callback runs as the window closes.
#include "core/Core.h"
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class ThemeSaleWnd : public WindowBase {
  public:
    enum class Result { NONE, BUY, VIDEO };
    static constexpr int kDefaultPrice = 300;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "ThemeSaleWnd"; }
    bool FollowsTheme() override { return true; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

    // Shows the offer of look `key` (a key with a record); `unlocked` runs after a paid unlock.
    void Setup(int key, MsgCallback unlocked);
    void OnCoinsClicked();
    void OnVideoClicked();

    int key() const { return key_; }
    int price() const { return price_; }
    Result result() const { return result_; }

  private:
    void ShowDescription();
    // Records the unlock and closes (or, with the view already gone, finishes at once).
    void Unlock(Result how);
    void Finish();

    int key_ = -1;
    int price_ = kDefaultPrice;
    Result result_ = Result::NONE;
    MsgCallback unlocked_;
    economy::BackKeyClose backKey_;
};

}  // namespace game
