#pragma once
// A single offer of one look: its thumbnail, its price and the two ways to unlock it. An unlock
// (coins or a video) is recorded here, then the opener's callback runs as the window closes.
#include <memory>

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

    int key() const { return offer_ ? offer_->key : -1; }
    int price() const { return price_; }
    Result result() const { return result_; }

  private:
    // One Setup's offer. A video may answer after its window closed or showed another offer: it
    // still pays that offer, once.
    struct Offer {
        int key = -1;
        MsgCallback unlocked;
        bool paid = false;
    };
    void ShowDescription();
    // Records the unlock; the callback runs as the window closes, or at once when this offer is no
    // longer the one showing.
    void Pay(const std::shared_ptr<Offer>& offer, Result how);
    static void CallBack(Offer& offer);

    std::shared_ptr<Offer> offer_;
    int price_ = kDefaultPrice;
    Result result_ = Result::NONE;
    economy::BackKeyClose backKey_;
};

}  // namespace game
