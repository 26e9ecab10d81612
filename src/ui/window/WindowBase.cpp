/*
 * Runs a window's life from package component to destroyed view. Open builds the view, hands it to
 * the window manager, binds its named parts and plays a show transition; while a view still
 * exists, it only cancels a leave in progress and shows the view again. Close covers the view
 * against input, plays the hide transition and ends in OnClose, which removes the view. The window
 * object survives this and can be opened again, so many steps first check that the view is alive.
 */
#include "ui/window/WindowBase.h"

#include <set>

#include "data/Data.h"
#include "platform/Log.h"
#include "ui/WindowManager.h"

namespace game {
namespace {

constexpr float kOccluderSize = 10000;
constexpr float kCoinPulseScale = 1.8f;
constexpr float kCoinPulseSec = 0.1f;

void LogOnce(const std::string& text) {
    // The set is allocated once and never freed, so it stays usable while other static objects are
    // being destroyed.
    static std::set<std::string>* seen = new std::set<std::string>();
    if (seen->insert(text).second) platform::Log::Warn(text);
}

}  // namespace

WindowBase::WindowBase() = default;

// A derived OnClose cannot be reached from here, because the derived part is already gone, so the
// view is removed directly.
WindowBase::~WindowBase() {
    if (!IsAlive()) return;
    if (WindowManager::Instance) {
        WindowManager::Instance->Remove(this);
    } else {
        view_->Dispose();
    }
}

bool WindowBase::IsShowing() const {
    const gui::GComponent* view = view_.get();
    return view && view->visible();
}

void WindowBase::SetView(gui::GComponent* view) {
    view_ = view;
}

void WindowBase::CreateView() {
    // The manager's layer owns the object; until Add hands it over, it is held here.
    std::unique_ptr<gui::GObject> obj = gui::UIPackage::CreateObject(PkgName(), WndName());
    auto* view = obj ? obj->As<gui::GComponent>() : nullptr;
    if (!view) {
        if (obj) LogOnce("UI: window " + PkgName() + "/" + WndName() + " is not a component");
        pendingView_.reset();
        SetView(nullptr);
        return;
    }
    SetView(view);
    // view_ only tracks the object; pendingView_ owns it until TakeCreatedView moves it out.
    pendingView_ = std::move(obj);
    ++viewsBuilt_;
}

void WindowBase::Open() {
    if (!IsAlive()) {
        // This empty set keeps transitions() non-null even when no view can be made; the one built
        // on the view replaces it below.
        transitions_ = std::make_unique<WindowTransitions>();
        // A package that failed once is not read again: its one log line is enough.
        if (!packageFailed_ && !gui::UIPackage::AddPackage("UI/" + PkgName())) packageFailed_ = true;
        if (!packageFailed_) CreateView();
        if (!IsAlive()) {
            Closing = false;
            return;
        }
        if (!WindowManager::Instance) {
            LogOnce("UI: window " + WndName() + " opened before the window manager exists");
            // Add has not run, so the window still owns the object and this reset destroys it.
            pendingView_.reset();
            SetView(nullptr);
            Closing = false;
            return;
        }
        WindowManager::Instance->Add(this);
        gui::GComponent* view = view_.get();
        view->MakeFullScreen();
        // The toolkit draws every object in tree order and has no batching mode to switch; the hook
        // stays so windows keep saying what they would like.
        (void)UseBatching();
        // The centre pivot is also the anchor, so offxy places the middle of the view: x is 360 on
        // a screen 720 wide.
        view->SetPivot(0.5f, 0.5f, true);
        view->SetXY(AppParam::offxy.x, AppParam::offxy.y);
        transitions_ = std::make_unique<WindowTransitions>(view);
        // Parts are bound before OnOpen, because the texts and the theme set there need the title
        // and the frame.
        BindCoinButton();
        BindFrame();
        SetupShowTransitions();
        SetupHideTransitions();
        OnOpen();
    } else {
        CancelLeaving();
    }
    if (!IsAlive()) return;  // OnOpen may close the window again
    transitions_->PlayShow();
    BringToFront();
    Closing = false;
}

// The hide is stopped without its completion, which would otherwise close or hide the window just
// reopened. A waiting close click is dropped for the same reason, and the cover goes so that the
// window takes input again.
void WindowBase::CancelLeaving() {
    transitions_->StopHide();
    if (pendingClose_ != 0) gui::Timers::inst().Remove(pendingClose_);
    pendingClose_ = 0;
    if (gui::GComponent* cover = Occluder.get()) cover->Dispose();
    Occluder.Reset();
}

std::unique_ptr<gui::GObject> WindowBase::TakeCreatedView() {
    return std::move(pendingView_);
}

void WindowBase::BringToFront() {
    gui::GComponent* view = view_.get();
    if (!view) return;
    view->SetVisible(true);
    if (gui::GComponent* parent = view->parent()) parent->BringChildToFront(view);
    // The offset is applied at every showing, so a value changed since the view was built is
    // picked up.
    view->SetXY(AppParam::offxy.x, AppParam::offxy.y);
    OnShown();
}

void WindowBase::SetupShowTransitions() {
    gui::GComponent* view = view_.get();
    if (!view || !transitions_) return;
    transitions_->SetShow({view->FindTransition("up_in"), view->FindTransition("left_in")});
}

void WindowBase::SetupHideTransitions() {
    gui::GComponent* view = view_.get();
    if (!view || !transitions_) return;
    // The order must match SetupShowTransitions, since PlayHide uses the index PlayShow chose:
    // left_in is entry 1, so right_out must be entry 1 too.
    transitions_->SetHide({view->FindTransition("down_out"), view->FindTransition("right_out")});
}

void WindowBase::Close() {
    if (Closing) return;
    Closing = true;
    if (!IsAlive()) return;
    BlockInput();
    // Without a matching hide transition OnClose runs inside this call, so the view may be gone
    // when Close returns.
    transitions_->PlayHide([this] { OnClose(); });
}

void WindowBase::CloseNow() {
    if (Closing) return;
    Closing = true;
    if (!IsAlive()) return;
    BlockInput();
    OnClose();
}

// A second call finds no live view and changes nothing. The waiting close timer is removed first,
// so it cannot call Close after the view is gone.
bool WindowBase::OnClose() {
    if (IsAlive()) {
        if (pendingClose_ != 0) gui::Timers::inst().Remove(pendingClose_);
        pendingClose_ = 0;
        if (WindowManager::Instance) {
            WindowManager::Instance->Remove(this);
        } else {
            view_->Dispose();
        }
        view_.Reset();
        Frame.Reset();
    }
    return true;
}

// Closing is left alone, so Close can still follow; a later Open finds the view alive and takes
// the CancelLeaving path.
void WindowBase::Hide() {
    if (!IsAlive()) return;
    EnsureOccluder();
    transitions_->PlayHide([this] { OnHidden(); });
}

bool WindowBase::OnHidden() {
    if (gui::GComponent* view = view_.get()) view->SetVisible(false);
    if (gui::GComponent* cover = Occluder.get()) cover->Dispose();
    Occluder.Reset();
    return true;
}

void WindowBase::EnsureOccluder() {
    gui::GComponent* view = view_.get();
    if (Occluder || !view) return;
    // Tried once per run: without the package every close would log again.
    static bool utilsMissing = false;
    // The flag is shared by all windows: after one failed load, they close and hide without a
    // cover.
    if (utilsMissing) return;
    if (!gui::UIPackage::AddPackage("UI/UtilsPkg")) {
        utilsMissing = true;
        return;
    }
    std::unique_ptr<gui::GObject> obj = gui::UIPackage::CreateObject("UtilsPkg", "_Occlude");
    if (!obj) return;
    auto* cover = obj->As<gui::GComponent>();
    if (!cover) {
        LogOnce("UI: UtilsPkg/_Occlude is not a component");
        return;
    }
    // For a view of 720 by 1280 the cover starts at (-4640, -4360), which leaves the same margin
    // on opposite sides.
    cover->SetSize(kOccluderSize, kOccluderSize);
    // Centred on the view, so it covers the window even while a transition moves it.
    cover->SetXY(-(kOccluderSize - view->width()) / 2, -(kOccluderSize - view->height()) / 2);
    // As a child the cover goes with the view, and being added last it lies above the window's
    // other parts.
    view->AddChild(std::move(obj));
    Occluder = cover;
}

void WindowBase::BlockInput() {
    if (!IsAlive()) return;
    EnsureOccluder();
    if (gui::GComponent* cover = Occluder.get()) cover->SetTouchable(true);
}

void WindowBase::UnblockInput() {
    EnsureOccluder();
    if (gui::GComponent* cover = Occluder.get()) cover->SetTouchable(false);
}

bool WindowBase::IsInputUnblocked() {
    // Asking must not block: a cover made here would be touchable and freeze the window.
    const gui::GComponent* cover = Occluder.get();
    return !cover || !cover->touchable();
}

void WindowBase::BindFrame() {
    gui::GComponent* view = view_.get();
    if (!view) return;
    // A missing panel and one of another type both give a null Frame; the title and the close
    // button are then skipped.
    Frame = dynamic_cast<gui::GComponent*>(view->FindChild("_BtmPanel"));
    title_ = Frame ? Frame->FindChild("title") : nullptr;
    BindCloseButton();
}

void WindowBase::BindCloseButton() {
    gui::GComponent* frame = Frame.get();
    if (!frame) return;
    auto* button = dynamic_cast<gui::GButton*>(frame->FindChild("_CloseBtn"));
    if (!button) return;
    CloseBtn = button;
    button->onClick().Add([this](gui::EventContext& event) { OnCloseClicked(event); });
}

// The id alone is not enough: when a destroyed view takes its timer along, pendingClose_ keeps the
// old value, so the timers are asked as well.
bool WindowBase::closePending() const {
    return pendingClose_ != 0 && gui::Timers::inst().Exists(pendingClose_);
}

void WindowBase::OnCloseClicked(gui::EventContext& event) {
    if (closePending()) return;
    EnsureOccluder();
    // Keyed by the view: a view destroyed before the delay ends takes the call with it.
    pendingClose_ = gui::Timers::inst().CallLater(
        kCloseClickDelaySec,
        [this] {
            // Cleared before Close, because OnClose may run at once and would otherwise try to
            // remove the timer that is firing.
            pendingClose_ = 0;
            Close();
        },
        view_.get());
}

void WindowBase::BindCoinButton() {
    gui::GComponent* view = view_.get();
    if (!view) return;
    auto* button = dynamic_cast<gui::GButton*>(view->FindChild("_CoinBtn"));
    if (!button) return;
    CoinBtn = button;
    SetupCoinButton();
}

void WindowBase::SetupCoinButton() {
    gui::GButton* button = CoinBtn.get();
    if (!button) return;
    button->onClick().Add([this](gui::EventContext&) { OnCoinButtonClicked(); });
    IMessageResult* coins = MsgSender::SendNil(MsgID::GetCoin);
    // With no reply to GetCoin the button shows 0 until OnCoinsChanged brings a total.
    button->SetTitle(coins ? coins->AsString() : "0");
    CoinIcon = button->FindChild("icon");
    if (gui::GObject* icon = CoinIcon.get()) {
        // Open gets here after placing the view and before playing the show transition, so the
        // point is not taken in the middle of a slide.
        const gui::Vec2 p = icon->LocalToGlobal({1, 1});
        CoinIconPos = Vector2{p.x, p.y};
    }
}

void WindowBase::OnCoinButtonClicked() {
    MsgSender::SendNil(MsgID::OpenShop);
}

void WindowBase::OnCoinsChanged(int total) {
    gui::GButton* button = CoinBtn.get();
    if (!button) return;
    button->SetTitle(std::to_string(total));
    gui::GObject* icon = CoinIcon.get();
    if (!icon) return;
    // The icon grows to 1.8 in 0.1 s and returns to 1 in another 0.1 s. The completion holds a
    // reference rather than a pointer, as the window may close in between.
    icon->TweenScale({kCoinPulseScale, kCoinPulseScale}, kCoinPulseSec)
        .SetEase(gui::EaseType::Linear)
        .OnComplete([ref = icon->ref()] {
            if (gui::GObject* target = ref.get())
                target->TweenScale({1, 1}, kCoinPulseSec).SetEase(gui::EaseType::Linear);
        });
}

bool WindowBase::OnOpen() {
    RefreshTexts();
    ChangeTheme(true);
    return true;
}

void WindowBase::SetTitle(std::string_view text, bool /*flag*/) {
    if (gui::GObject* title = title_.get()) MText(*title, text);
}

void WindowBase::ChangeTheme(bool instant) {
    if (!FollowsTheme() || !IsAlive()) return;
    gui::GComponent* frame = Frame.get();
    if (!frame) return;
    gui::GObject* theme = frame->FindChild("_Theme");
    gui::GObject* gradient = frame->FindChild("_Gradient");
    gui::Transition* fade = frame->FindTransition("Gradient");
    if (!theme || !gradient || !fade) return;
    const std::string package = ThemeData::GetBackgroundPackage();
    gui::UIPackage::AddPackage("UI/" + package);
    const std::string url = ThemeData::IconUrl(package, ThemeData::GetBackgroundImage());
    if (instant) {
        // A running fade is stopped without its completion, which would otherwise put its older
        // picture back over this one.
        fade->Stop(false, false);
        theme->SetIcon(url);
        gradient->SetAlpha(0);
        gradient->SetVisible(false);
        return;
    }
    // The gradient object shows the new picture over the old one during the fade; at the end the
    // theme object takes the same picture and the gradient is hidden.
    gradient->SetIcon(url);
    gradient->SetVisible(true);
    fade->Play([themeRef = theme->ref(), gradientRef = gradient->ref(), url] {
        gui::GObject* g = gradientRef.get();
        gui::GObject* t = themeRef.get();
        if (g) g->SetVisible(false);
        if (t) t->SetIcon(url);
    });
}

}  // namespace game
