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
    key_ = key;
    result_ = Result::NONE;
    unlocked_ = std::move(unlocked);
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
    if (Closing || result_ != Result::NONE || price_ <= 0) return;
    if (ThemeOffer::PayCoins(price_)) Unlock(Result::BUY);
}

void ThemeSaleWnd::OnVideoClicked() {
    if (Closing || result_ != Result::NONE) return;
    const int key = key_;
    MsgSender::ShowVideo([this, key](bool success) {
        // An answer for an earlier offer, or a second answer, unlocks nothing more.
        if (!success || key != key_ || result_ != Result::NONE) return;
        Unlock(Result::VIDEO);
    });
}

void ThemeSaleWnd::Unlock(Result how) {
    result_ = how;
    ThemeData::AddUnlock(key_);
    if (IsAlive() && !Closing)
        Close();
    else
        Finish();
}

void ThemeSaleWnd::Finish() {
    const bool paid = result_ == Result::BUY || result_ == Result::VIDEO;
    result_ = Result::NONE;
    MsgCallback unlocked = std::move(unlocked_);
    unlocked_ = nullptr;
    if (paid && unlocked) unlocked();
}

bool ThemeSaleWnd::OnClose() {
    const bool alive = IsAlive();
    WindowBase::OnClose();
    if (alive) Finish();
    return true;
}

void ThemeSaleWnd::RefreshTexts() {
    SetTitle("主题！");
    if (gui::GObject* video = Part<gui::GObject>(GetView(), "_LookAds")) MText(*video, "免费[大]");
    ShowDescription();
}

}  // namespace game
