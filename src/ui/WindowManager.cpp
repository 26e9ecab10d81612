/*
 * Keeps a list of raw window pointers beside one full-screen layer that holds their views.
 * Initialising builds the layer, whose touch and click listeners feed the idle clock, the ads'
 * touch flag and the click sound, and registers handlers that pass messages on to the windows. The
 * frame update walks the windows, then sends the top one's banner mode and the idle notice when
 * due. The list does not own its windows, so each must be removed before it is destroyed.
 */
#include "ui/WindowManager.h"

#include <algorithm>

#include "services/OrvoUtilsAds.h"
#include "ui/window/WindowBase.h"

namespace game {

WindowManager::WindowManager() {
    Instance = this;
}

WindowManager::~WindowManager() {
    // Windows outlive the manager only at shutdown; their views go with the layer.
    if (gui::GComponent* layer = layer_.get()) layer->Dispose();
    // Another manager may have taken over Instance since; only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void WindowManager::InitMgr() {
    Instance = this;
    // A repeated call keeps the layer with its views and does not register the handlers again.
    if (layer_) return;
    auto layer = std::make_unique<gui::GComponent>();
    layer->SetName("WindowLayer");
    // Only the windows take touches; the layer's own empty area lets them through to what is below.
    layer->SetOpaque(false);
    layer->onTouchBegin().Add([this](gui::EventContext&) { ResetIdle(); });
    layer->onTouchMove().Add([this](gui::EventContext&) { ResetIdle(); });
    layer->onTouchEnd().Add([this](gui::EventContext&) { ResetIdle(); });
    layer->onClick().Add([](gui::EventContext& event) {
        // The ads' return rule asks whether the player touched the game before leaving it.
        OrvoUtilsAds::isTouch = true;
        // More than the layer itself: the click landed on something inside a window.
        if (event.passedObjects() > 1) MsgSender::PlayClipSound(kClickSound);
    });
    layer_ = gui::GRoot::inst().Add(std::move(layer));
    layer_->MakeFullScreen();

    RegisterHandler<MsgInt>(MsgID::RefashCoin, [this](MsgInt& coins) -> IMessageResult* {
        const int total = coins.Value;
        ForEachWindow([total](WindowBase& w) { w.OnCoinsChanged(total); });
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::ChangeLge, [this](IMessage&) -> IMessageResult* {
        ForEachWindow([](WindowBase& w) { w.RefreshTexts(); });
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::ChangeTheme, [this](IMessage&) -> IMessageResult* {
        ForEachWindow([](WindowBase& w) { w.ChangeTheme(false); });
        return MsgRstInt::Done();
    });
}

template <class F>
void WindowManager::ForEachWindow(F&& f) {
    // The outermost walk reuses walk_; a walk started from inside a handler copies the list.
    std::vector<WindowBase*> nested;
    // Refilling walk_ in a nested walk would invalidate the outer loop that is still iterating
    // over it.
    std::vector<WindowBase*>& list = walkDepth_ == 0 ? walk_ : nested;
    list.assign(windows_.begin(), windows_.end());
    ++walkDepth_;
    for (WindowBase* w : list) {
        // The pointer is only compared, not followed, until it is found in windows_, since an
        // earlier handler may have destroyed that window. Windows added during the walk wait for
        // the next one.
        if (Contains(w)) f(*w);
    }
    --walkDepth_;
}

bool WindowManager::Contains(const WindowBase* window) const {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void WindowManager::Add(WindowBase* window) {
    if (!window) return;
    gui::GComponent* view = window->GetView();
    gui::GComponent* layer = layer_.get();
    if (view && layer) {
        // A view still held by its window is taken over from it. Otherwise one under another
        // parent is detached first, and one already in the layer only moves to the front.
        std::unique_ptr<gui::GObject> owned = window->TakeCreatedView();
        if (!owned && view->parent() != layer) owned = view->RemoveFromParent();
        if (owned) {
            layer->AddChild(std::move(owned));
        } else {
            layer->BringChildToFront(view);
        }
    }
    // Adding a listed window again raises its view but keeps its place in the list, so list order
    // and drawing order can differ.
    if (!Contains(window)) windows_.push_back(window);
}

void WindowManager::Remove(WindowBase* window) {
    if (!window) return;
    if (gui::GComponent* view = window->GetView()) {
        // A view that never reached the layer is still held by its window.
        if (view->parent()) {
            view->Dispose();
        } else {
            // The returned owner is a temporary, so the view is destroyed at the end of this
            // statement.
            window->TakeCreatedView();
        }
    }
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

WindowBase* WindowManager::TopWindow() const {
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0
    // without wrapping. With three windows, if 2 and 1 are hidden, window 0 is returned even when
    // hidden too.
    for (size_t i = windows_.size(); i-- > 0;) {
        WindowBase* w = windows_[i];
        if (i == 0) return w;
        if (w->IsShowing() && w->GetBannerMode() != IBannerMode::kNoBannerWish) return w;
    }
    return nullptr;
}

bool WindowManager::IsCovered(const WindowBase& window) const {
    gui::GComponent* layer = layer_.get();
    gui::GComponent* view = window.GetView();
    if (!layer || !view) return false;
    const int mine = layer->GetChildIndex(view);
    for (const WindowBase* w : windows_)
        if (w != &window && w->IsShowing() && w->GetView() && layer->GetChildIndex(w->GetView()) > mine)
            return true;
    return false;
}

void WindowManager::OnUpdate(int elapsedMs) {
    ForEachWindow([elapsedMs](WindowBase& w) { w.OnUpdate(elapsedMs); });

    bannerMs_ += elapsedMs;
    // Strictly more than 100: at 20 ms a frame the sixth frame (120) reports. The excess is
    // dropped, not carried over.
    if (bannerMs_ > kBannerReportMs) {
        bannerMs_ = 0;
        if (WindowBase* top = TopWindow()) MsgSender::SendInt(MsgID::AdsPos, top->GetBannerMode());
    }

    idleMs_ += elapsedMs;
    if (idleMs_ >= kIdleNoticeMs) {
        // Subtracting instead of zeroing produces the repeats: 30001 - 2200 = 27801, so without a
        // touch the next notice is due 2200 ms later.
        idleMs_ -= kIdleRepeatMs;
        idleSent_ = true;
        MsgSender::SendNil(MsgID::NoClicksForLongTime);
    }
}

void WindowManager::ResetIdle() {
    idleMs_ = 0;
    idleSent_ = false;
}

std::vector<WindowInfo> WindowManager::LiveWindows() const {
    std::vector<WindowInfo> out;
    out.reserve(windows_.size());
    for (const WindowBase* w : windows_) out.push_back({w->PkgName(), w->WndName(), w->IsShowing()});
    return out;
}

}  // namespace game
