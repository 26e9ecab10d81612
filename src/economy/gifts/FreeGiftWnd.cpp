/*
 * Runs a pick-one-of-three gift as a chain of timed steps: OnOpen deals the values and starts the
 * shuffle, Pick moves the chosen gift into place, Reveal draws the prize, and Close pays it. The
 * flags record how far the chain has got, and the steps test them so that a late click or video
 * result can't pick or pay a second time. HoldStage switches off touch for the whole stage during
 * the animations, so a path that takes the hold must also lead to its release.
 */
#include "economy/gifts/FreeGiftWnd.h"

#include <algorithm>

#include "data/Data.h"
#include "economy/EconomyParts.h"
#include "platform/Platform.h"

namespace game {

namespace {
constexpr int kLowest = 50;
constexpr int kStep = 5;
constexpr int kValues = 11;  // 50 .. 100
}  // namespace

int FreeGiftWnd::DrawValue() {
    // Range leaves out its upper end, so the factor is 0 to 10: a 7 gives 50 + 5 * 7 = 85.
    return kLowest + kStep * platform::Random::Range(0, kValues);
}

bool FreeGiftWnd::OnOpen() {
    picked_ = revealed_ = doubled_ = paying_ = false;
    prize_ = 0;
    // Three independent draws, dealt to the slots in a random order.
    for (int& v : values_) v = DrawValue();
    // A Fisher-Yates shuffle: slot 2 swaps with one of 0..2, then slot 1 with one of 0..1. The + 1
    // lets a value stay where it is.
    for (int i = kGifts - 1; i > 0; --i) std::swap(values_[i], values_[platform::Random::Range(0, i + 1)]);

    gui::GComponent* view = GetView();
    group_ = dynamic_cast<gui::GComponent*>(economy::Part<gui::GObject>(view, "_GiftGroup"));
    lookAds_ = economy::Part<gui::GButton>(view, "_LookAdsBtn");
    for (int i = 0; i < kGifts; ++i) {
        gui::GComponent* gift =
            group_ ? dynamic_cast<gui::GComponent*>(group_->GetChild(std::to_string(i))) : nullptr;
        gifts_[i] = gift;
        if (!gift) continue;
        if (gui::GObject* label = gift->FindChild("gift")) label->SetText(std::to_string(values_[i]));
        gift->SetTouchable(false);
        gift->onClick().Add([this, i] { Pick(i); });
    }
    if (lookAds_) {
        lookAds_->SetEnabled(MsgSender::HasVideo());
        lookAds_->SetVisible(false);
        lookAds_->onClick().Add([this] {
            // Doubling is offered only between the reveal and the payment.
            if (!revealed_ || paying_) return;
            MsgSender::ShowVideo([this](bool ok) {
                // Tested again because the prize may have been paid, or the window closed, while
                // the video ran.
                if (!ok || paying_ || !IsAlive()) return;
                // Set before Close, which reads it to work out the amount.
                doubled_ = true;
                Close();
            });
        });
    }
    for (const char* hidden : {"_DescLab1", "_DescLab2"})
        if (gui::GObject* o = economy::Find(view, hidden)) o->SetVisible(false);
    // Touch stays off until the "BeginMove" transition has ended, at least 1 + 1.25 = 2.25 seconds
    // from here.
    HoldStage(true);

    // The gifts come alive after a second, start moving a moment later, and then wait for a pick.
    gui::Timers::inst().CallLater(
        kShowGiftsSec,
        [this] {
            for (auto& gift : gifts_) {
                if (!gift) continue;
                gift->SetTouchable(true);
                if (gui::Transition* t = gift->GetTransition("open1")) t->Play();
            }
            gui::Timers::inst().CallLater(
                kBeginMoveSec,
                [this] {
                    auto rotate = [this] {
                        // Turns without end until Pick stops it.
                        if (gui::Transition* r = group_ ? group_->GetTransition("Rotate") : nullptr)
                            r->Play({}, -1, 0);
                        HoldStage(false);
                    };
                    // Without the transition rotate is called directly, as it is also what gives
                    // touch back.
                    if (gui::Transition* move = group_ ? group_->GetTransition("BeginMove") : nullptr)
                        move->Play(rotate);
                    else
                        rotate();
                },
                GetView());
        },
        view);
    const bool result = WindowBase::OnOpen();
    // The close button stays hidden until Reveal has shown the prize.
    ShowCloseButton(false);
    return result;
}

void FreeGiftWnd::RefreshTexts() {
    SetTitle("免费礼物！");
    gui::GComponent* view = GetView();
    if (lookAds_) MTextFormat(*lookAds_.get(), "领取 x{0}", 2);
    if (gui::GObject* desc = economy::Find(view, "_DescLab")) MText(*desc, "选择礼物");
    // Until the reveal prize_ is no result to show; Reveal sets the flag and calls this method
    // again.
    if (revealed_) {
        if (gui::GObject* d1 = economy::Find(view, "_DescLab1"))
            MTextFormat(*d1, "你获得{0}钻石",
                        "[size=48][color=#ffd13c]" + std::to_string(prize_) + "[/color][/size]");
        if (gui::GObject* d2 = economy::Find(view, "_DescLab2")) MText(*d2, "观看视频，双倍领取！");
    }
}

void FreeGiftWnd::Pick(int slot) {
    if (picked_ || slot < 0 || slot >= kGifts || !gifts_[slot]) return;
    picked_ = true;
    HoldStage(true);
    ShowCloseButton(false);
    gui::GComponent* picked = gifts_[slot].get();
    for (int i = 0; i < kGifts; ++i)
        if (i != slot && gifts_[i]) gifts_[i]->TweenFade(0, 1.0f);
    // The group's turning has to end before the gift is moved, or both would shift it at once.
    if (gui::Transition* r = group_ ? group_->GetTransition("Rotate") : nullptr) r->Stop(false);
    if (gui::GObject* desc = economy::Find(GetView(), "_DescLab")) desc->TweenFade(0, 0.5f);
    gui::GObject* point = group_ ? group_->FindChild("point") : nullptr;
    picked->TweenRotate(0, 0.5f);
    // Without a "point" the gift moves to its own place, so the tween still completes and Reveal
    // still runs.
    const gui::Vec2 target = point ? point->xy() : picked->xy();
    picked->TweenMove(target, 0.5f).SetEase(gui::EaseType::QuadOut).OnComplete([this, slot](gui::GTweener&) {
        Reveal(slot);
    });
}

void FreeGiftWnd::Reveal(int slot) {
    // What the gift holds is drawn apart from which gift was picked.
    prize_ = values_[platform::Random::Range(0, kGifts)];
    gui::GComponent* gift = gifts_[slot].get();
    if (!gift) return;
    // The label still holds the value dealt to this slot in OnOpen, so it is overwritten with the
    // prize.
    if (gui::GObject* label = gift->FindChild("gift")) label->SetText(std::to_string(prize_));
    if (gui::Transition* light = gift->GetTransition("rotatelight")) light->Play({}, -1, 0);
    MsgSender::PlayClipSound("骰子-结算宝箱星星");
    auto shown = [this] {
        revealed_ = true;
        RefreshTexts();
        gui::GComponent* view = GetView();
        for (const char* name : {"_DescLab1", "_DescLab2"})
            if (gui::GObject* o = economy::Find(view, name)) o->SetVisible(true);
        if (lookAds_) {
            lookAds_->SetEnabled(MsgSender::HasVideo());
            lookAds_->SetVisible(true);
            lookAds_->SetAlpha(0);
            lookAds_->TweenFade(1, 0.3f);
        }
        HoldStage(false);
        ShowCloseButton(true);
    };
    // shown must run either way: it releases the stage and brings the close button back.
    if (gui::Transition* open2 = gift->GetTransition("open2"))
        open2->Play(shown);
    else
        shown();
}

void FreeGiftWnd::Close() {
    if (Closing) return;
    // After the pick prize_ stays 0 until Reveal, and a close in that time is ignored, so the
    // window remains until there is a prize to pay.
    if (!picked_ || prize_ <= 0) {
        // Nothing was won yet (the back key before the pick): nothing to pay.
        if (!picked_) WindowBase::Close();
        return;
    }
    if (paying_) return;
    paying_ = true;
    HoldStage(false);
    BlockInput();
    ShowCloseButton(false);
    // A prize of 85 pays 85, or 170 after the video.
    const int coins = doubled_ ? 2 * prize_ : prize_;
    const bool doubled = doubled_;
    // Taken out of the member before the call, so it runs once even if it leads back into this
    // window.
    MsgCallback cb = std::move(onPaying_);
    onPaying_ = nullptr;
    economy::FlyCoins(*this, AppParam::offxy, 1.6f, 8, 150, [this, coins, doubled] {
        MsgSender::InCome(coins);
        MsgSender::UmengLog("InCome", std::string("免费礼物") + (doubled ? "x2" : "x1"));
        // The base method is called directly, since this class's Close would return at the paying_
        // test.
        WindowBase::Close();
    });
    if (cb) cb();
}

bool FreeGiftWnd::OnClose() {
    // Covers a window closed in mid-animation; otherwise the whole stage would stay deaf to touch.
    HoldStage(false);
    doubled_ = false;
    for (auto& gift : gifts_) gift = nullptr;
    onPaying_ = nullptr;
    return WindowBase::OnClose();
}

void FreeGiftWnd::ShowCloseButton(bool visible) {
    if (CloseBtn) CloseBtn->SetVisible(visible);
}

void FreeGiftWnd::HoldStage(bool hold) {
    // Repeated calls change nothing, and a release without a hold of its own doesn't turn on touch
    // that something else turned off.
    if (hold == stageHeld_) return;
    stageHeld_ = hold;
    gui::Stage::inst().SetTouchEnabled(!hold);
}

}  // namespace game
