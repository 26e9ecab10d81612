/*
 * Shows one offer and turns a coin payment or a watched video into an unlock. Both click handlers
 * end in Pay, which records the unlock and either closes the window, leaving the callback to
 * OnClose, or runs the callback itself when its offer is no longer showing. The offer is shared
 * with the pending video answer, so it outlives a later Setup.
 */
#include "economy/theme/ThemeSaleWnd.h"

#include "data/Data.h"
#include "economy/theme/ThemeOffer.h"

namespace game {

using economy::Part;

bool ThemeSaleWnd::OnOpen() {
    gui::GComponent* view = GetView();
    economy::OnClick(Part<gui::GObject>(view, "_UseCoin"), [this] { OnCoinsClicked(); });
    economy::OnClick(Part<gui::GObject>(view, "_LookAds"), [this] { OnVideoClicked(); });
    if (auto* item = Part<gui::GComponent>(view, "_Item"))
        if (gui::GObject* r = item->GetChild("r")) r->SetVisible(false);
    backKey_.Bind(*this);
    return WindowBase::OnOpen();
}

void ThemeSaleWnd::Setup(int key, MsgCallback unlocked) {
    // Each Setup makes a new Offer instead of changing the old one, as a video still running holds
    // the old one and needs its key, callback and paid flag.
    offer_ = std::make_shared<Offer>(Offer{key, std::move(unlocked), false});
    result_ = Result::NONE;
    price_ = ThemeOffer::PriceOf(key);
    gui::GComponent* view = GetView();
    if (auto* item = Part<gui::GObject>(view, "_Item"))
        item->SetIcon(ThemeData::IconUrl(ThemeData::kGamePackage, ThemeData::ThemeThumbnail(key)));
    // A look sold only for a video has no coin button: a price of 0 would give it away.
    if (gui::GObject* coins = Part<gui::GObject>(view, "_UseCoin")) coins->SetText(std::to_string(price_));
    if (gui::Controller* offer = view ? view->FindController("_Offer") : nullptr)
        offer->SetSelectedIndex(price_ > 0 ? 0 : 1);
    ShowDescription();
}

void ThemeSaleWnd::ShowDescription() {
    gui::GObject* desc = Part<gui::GObject>(GetView(), "_DescLab");
    if (!desc) return;
    if (price_ > 0)
        MTextFormat(*desc, "你需要{0}金币或者{1}观看广告解锁!",
                    "[color=#FFCC00]" + std::to_string(price_) + "[/color]", std::string("\n"));
    else
        MText(*desc, "观看广告解锁!");
}

void ThemeSaleWnd::OnCoinsClicked() {
    if (Closing || !offer_ || offer_->paid || price_ <= 0) return;
    if (ThemeOffer::PayCoins(price_)) Pay(offer_, Result::BUY);
}

void ThemeSaleWnd::OnVideoClicked() {
    if (Closing || !offer_ || offer_->paid) return;
    std::shared_ptr<Offer> offer = offer_;
    MsgSender::ShowVideo([this, offer](bool success) {
        // The paid flag is tested again here because coins may have paid for the offer while the
        // video ran, or the answer may come twice.
        if (success && !offer->paid) Pay(offer, Result::VIDEO);
    });
}

void ThemeSaleWnd::Pay(const std::shared_ptr<Offer>& offer, Result how) {
    offer->paid = true;
    ThemeData::AddUnlock(offer->key);
    // Comparing the pointers tells whether this very offer is showing; a second offer for the same
    // key still counts as another one.
    if (offer == offer_ && IsAlive() && !Closing) {
        result_ = how;
        Close();
    } else {
        CallBack(*offer);
    }
}

void ThemeSaleWnd::CallBack(Offer& offer) {
    // The callback is moved out and the field emptied before the call, so a second CallBack on the
    // same offer finds nothing to run, even from inside the callback.
    MsgCallback unlocked = std::move(offer.unlocked);
    offer.unlocked = nullptr;
    if (unlocked) unlocked();
}

bool ThemeSaleWnd::OnClose() {
    // Read before the base class closes the window, so the test below uses the state from before
    // the close.
    const bool alive = IsAlive();
    WindowBase::OnClose();
    const bool paid = result_ == Result::BUY || result_ == Result::VIDEO;
    // Cleared before the callback runs, so a callback that opens a new offer does not have its
    // state overwritten afterwards.
    result_ = Result::NONE;
    if (alive && paid && offer_) CallBack(*offer_);
    return true;
}

void ThemeSaleWnd::RefreshTexts() {
    SetTitle("主题！");
    if (gui::GObject* video = Part<gui::GObject>(GetView(), "_LookAds")) MText(*video, "免费[大]");
    ShowDescription();
}

}  // namespace game
