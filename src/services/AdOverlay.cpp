/*
 * Plays simulated full-screen ads one after another from a queue. Open adds an ad, Front shows the
 * first in the queue, Tick advances its time and sends its events, and Finish removes it and moves
 * on to the next. The app stays suspended and muted from the first ad until the queue is empty.
 * One view serves all the ads, and Refresh redraws it from the front entry.
 */
#include "services/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "data/Data.h"
#include "platform/Platform.h"

namespace game {
namespace {

// Alternates the promoted mode from one full-screen ad to the next.
int g_promoted = 0;

}  // namespace

AdOverlay::~AdOverlay() = default;

bool AdOverlay::Rewarding(const Entry& e) const {
    return e.format == AdFormat::Rewarded || e.format == AdFormat::RewardedInterstitial;
}

// Only an ad that finds the queue empty starts here; later ones wait until Finish brings them to
// the front. Format and source are copied into the entry, which refers to the ad itself only
// weakly.
void AdOverlay::Open(const std::shared_ptr<SimAd>& ad, int lengthSec, bool closesEarly) {
    queue_.push_back(Entry{ad, ad->format(), ad->source(), lengthSec, closesEarly});
    if (queue_.size() == 1) {
        Suspend(true);
        Front();
    }
}

void AdOverlay::Suspend(bool on) {
    // Acts only on a change, so the game gets one focus message for each switch, however many ads
    // are queued.
    if (suspended_ == on) return;
    suspended_ = on;
    auto& app = platform::App::Instance();
    app.SetSuspended(on);
    gui::Audio::Instance().SetMuted(on);
    // The game hears what a phone tells an app that an ad activity covers or uncovers.
    app.SendFocus(!on);
}

void AdOverlay::BuildView() {
    // The view is built once and hidden between ads; after Reset it is built anew.
    if (view_.get()) return;
    gui::UIPackage::AddPackage("UI/Game");
    std::unique_ptr<gui::GObject> made = gui::UIPackage::CreateObject("Game", "AdOverlay");
    auto* view = made ? made->As<gui::GComponent>() : nullptr;
    if (!view) {
        platform::Log::Warn("ads: the full-screen ad view is missing from the Game package");
        return;
    }
    view->SetName(kViewName);
    view->SetRenderLayer(kRenderLayer);
    view->SetSortingOrder(1 << 20);
    // Being opaque, it keeps touches from reaching the game beneath.
    view->SetOpaque(true);
    if (gui::GObject* close = view->FindChildByPath("_TopBar._CloseBtn"))
        close->onClick().Add([this](gui::EventContext&) { Close(); });
    if (gui::GObject* play = view->FindChild("_PlayBtn"))
        play->onClick().Add([this](gui::EventContext&) {
            if (queue_.empty()) return;
            if (auto ad = queue_.front().ad.lock()) ad->Emit(AdEvent::Clicked);
        });
    auto* added = static_cast<gui::GComponent*>(gui::GRoot::inst().Add(std::move(made)));
    added->MakeFullScreen();
    view_ = added->ref();
}

void AdOverlay::Front() {
    if (queue_.empty()) return;
    BuildView();
    Entry& e = queue_.front();
    e.opened = true;
    // The seconds left are at least 0, so -1 makes the next Refresh redraw.
    shownSeconds_ = -1;
    if (auto* view = view_.as<gui::GComponent>()) {
        // The count before the increment decides: the first ad shows the dice mode, the second the
        // hexagon mode, and so on.
        const bool hexa = (g_promoted++ % 2) == 1;
        if (gui::Controller* mode = view->FindController("_Mode")) mode->SetSelectedIndex(hexa ? 1 : 0);
        if (gui::GObject* badge = view->FindChildByPath("_TopBar._Badge.title")) MText(*badge, "广告");
        if (gui::GObject* name = view->FindChild("_Name")) MText(*name, hexa ? "六边形合并" : "骰子合并");
        if (gui::GObject* tag = view->FindChild("_Tagline"))
            MText(*tag, hexa ? "合并方块，挑战最高分！" : "合并骰子，挑战最高分！");
        if (gui::GObject* play = view->FindChild("_PlayBtn")) MText(*play, "立即试玩");
        view->SetVisible(true);
        gui::GRoot::inst().BringChildToFront(view);
    }
    Refresh();
    // Sent last, once the view is filled in and visible.
    if (auto ad = e.ad.lock()) ad->Emit(AdEvent::Opened);
}

bool AdOverlay::CanClose() const {
    if (queue_.empty()) return false;
    const Entry& e = queue_.front();
    // A rewarded ad may be left at any time (without its reward before the end); others after
    // their countdown.
    return Rewarding(e) || e.shownSec >= static_cast<float>(e.lengthSec);
}

void AdOverlay::Refresh() {
    auto* view = view_.as<gui::GComponent>();
    if (!view || queue_.empty()) return;
    const Entry& e = queue_.front();
    // At least 1, so a length of 0 does not divide by zero in the bar below.
    const float length = static_cast<float>(std::max(1, e.lengthSec));
    // Rounded up: with a length of 5 s, 0.2 s shown still reads 5, and 0 appears only when the
    // full time has passed.
    const int left = std::max(0, static_cast<int>(std::ceil(static_cast<float>(e.lengthSec) - e.shownSec)));
    // Tick calls this each time, but text and bar change only with the whole second.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    gui::GObject* count = view->FindChildByPath("_TopBar._Count");
    gui::GObject* done = view->FindChild("_Done");
    if (Rewarding(e)) {
        if (count) {
            if (e.rewarded)
                count->SetText("");
            else
                MTextFormat(*count, "{0}秒后获得奖励", left);
        }
        if (done) {
            MText(*done, "已获得奖励！");
            done->SetVisible(e.rewarded);
        }
    } else {
        if (count) {
            if (left > 0)
                MTextFormat(*count, "{0}秒后可关闭", left);
            else
                count->SetText("");
        }
        if (done) done->SetVisible(false);
    }
    if (gui::GObject* close = view->FindChildByPath("_TopBar._CloseBtn")) close->SetVisible(CanClose());
    if (gui::GObject* bar = view->FindChild("_Bar")) {
        const float shown = std::clamp(e.shownSec / length, 0.0f, 1.0f);
        // The bar grows to 600 and starts no narrower than 24: 5 s of 10 gives 300.
        bar->SetSize(std::max(24.0f, 600.0f * shown), bar->height());
    }
}

void AdOverlay::Tick(float dtSec) {
    if (queue_.empty()) return;
    Entry& e = queue_.front();
    e.shownSec += dtSec;
    auto ad = e.ad.lock();
    // Tested before the impression step, so an ad that closes here reports Closed without an
    // Impression. Once the impression is counted, this no longer applies.
    if (e.closesEarly && e.shownSec >= kEarlyCloseSec && !e.impression) {
        Finish(true);
        return;
    }
    if (!e.impression && e.shownSec >= kImpressionSec) {
        e.impression = true;
        if (ad) ad->Emit(AdEvent::Impression);
    }
    if (Rewarding(e) && !e.rewarded && e.shownSec >= static_cast<float>(e.lengthSec)) {
        e.rewarded = true;
        // Forces a redraw for the reward text. With a length of 0 the seconds left were 0 from the
        // start, and Refresh would otherwise return early.
        shownSeconds_ = -1;
        if (ad) ad->Emit(AdEvent::Reward);
    }
    Refresh();
}

bool AdOverlay::Close() {
    if (!CanClose()) return false;
    Finish(true);
    return true;
}

void AdOverlay::Finish(bool emitClosed) {
    if (queue_.empty()) return;
    // Copied because pop_front destroys the entry, while its ad is still needed for the Closed
    // event.
    Entry done = queue_.front();
    queue_.pop_front();
    if (emitClosed)
        if (auto ad = done.ad.lock()) ad->Emit(AdEvent::Closed);
    if (!queue_.empty()) {
        // The app is not resumed between queued ads.
        Front();
        return;
    }
    if (gui::GObject* view = view_.get()) view->SetVisible(false);
    Suspend(false);
}

// Drops the queued ads without sending Closed, and resumes the app directly instead of through
// Suspend, so no focus message goes out.
void AdOverlay::Reset() {
    queue_.clear();
    if (gui::GObject* view = view_.get()) view->Dispose();
    view_ = {};
    if (suspended_) {
        suspended_ = false;
        platform::App::Instance().SetSuspended(false);
        gui::Audio::Instance().SetMuted(false);
    }
}

}  // namespace game
