#pragma once
// Every screen and dialog: a component of a UI package plus the behaviour of a few hooks.
//
// A concrete window overrides PkgName, WndName and OnOpen (calling WindowBase::OnOpen at its end), and
// as needed OnClose (calling the base), OnUpdate, OnShown, RefreshTexts, Close, OnCloseClicked,
// GetBannerMode, FollowsTheme, UseBatching. The manager that opens a window owns the object; the view
// lives in the WindowManager's window layer from the first Open until Close/CloseNow destroys it.
//
// Parts bound by name in every view (any may be missing; the feature is then skipped):
//   "_CoinBtn" (button) with child "icon"; "_BtmPanel" (the frame) with "title", "_CloseBtn",
//   "_Theme", "_Gradient" and the transition "Gradient"; the view's transitions "up_in", "left_in"
//   (show) and "down_out", "right_out" (hide). The input cover is "_Occlude" of package "UtilsPkg".
#include <memory>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "gui/Gui.h"
#include "ui/window/IBannerMode.h"
#include "ui/window/IWindow.h"
#include "ui/window/UiRef.h"
#include "ui/window/WindowTransitions.h"

namespace game {

class WindowBase : public IWindow, public IBannerMode, public ITickable {
  public:
    static constexpr uint8_t kDefaultBannerMode = 4;
    static constexpr float kCloseClickDelaySec = 0.2f;

    WindowBase();
    // Destroys a live view (a window object never outlives the view it made).
    ~WindowBase() override;
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    // The view exists, is not disposed and is visible.
    bool IsShowing() const final;
    gui::GComponent* GetView() const final { return view_.get(); }
    // The view exists and is not disposed.
    bool IsAlive() const { return static_cast<bool>(view_); }

    virtual bool UseBatching() { return false; }
    // The UI package: its resource is "UI/" + PkgName().
    virtual std::string PkgName() const = 0;
    // The component inside the package.
    std::string WndName() const override = 0;
    virtual bool HasBlankArea() { return true; }
    uint8_t GetBannerMode() override { return kDefaultBannerMode; }
    // Destroys the view at once, without the hide transition.
    virtual void CloseNow();
    // Blocks input, plays the hide transition, then OnClose destroys the view.
    virtual void Close();
    // Removes the window from the manager (destroying the view). Returns true.
    virtual bool OnClose();
    // Covers the view and plays the hide transition, then OnHidden; the view stays alive.
    void Hide();
    // Hides the view and drops the cover. Returns true.
    virtual bool OnHidden();
    void OnUpdate(int elapsedMs) override {}
    // The coin button shows the total and its icon pulses.
    void OnCoinsChanged(int total) override;
    // Creates the view on first use (then OnOpen), plays a show transition, brings it to the front.
    void Open();
    virtual void SetupShowTransitions();
    virtual void SetupHideTransitions();
    virtual void BindCloseButton();
    // Covers the view and closes it 0.2 s later; clicks while that is pending are ignored.
    virtual void OnCloseClicked(gui::EventContext& event);
    virtual void BindCoinButton();
    virtual void SetupCoinButton();
    // Sends OpenShop.
    virtual void OnCoinButtonClicked();
    // At every Open, after the view was brought to the front. Returns true.
    virtual bool OnShown() { return true; }
    // Once per created view: RefreshTexts(), then ChangeTheme(true). Returns true.
    virtual bool OnOpen();
    // Windows set their texts here; it runs at creation and on every language change.
    void RefreshTexts() override {}
    // True makes the frame's header show the selected background.
    virtual bool FollowsTheme() { return false; }
    void ChangeTheme(bool instant) override;

    void SetView(gui::GComponent* view);
    void CreateView();
    // Views built so far by every window (a window builds its view at Open and drops it at Close):
    // the benchmarks count the frames that build one apart from play.
    static uint64_t ViewsBuilt() { return viewsBuilt_; }
    void EnsureOccluder();
    void BindFrame();
    // The frame title's localised text (`text` is the key); `flag` is kept for callers and has no effect.
    void SetTitle(std::string_view text, bool flag = false);
    void BringToFront();
    void BlockInput();
    void UnblockInput();
    // No cover, or a cover that lets touches through.
    bool IsInputUnblocked();

    WindowTransitions* transitions() const { return transitions_.get(); }
    // A close-button click is waiting for its delay.
    bool closePending() const;
    // The view CreateView made, until the window manager takes it into its layer.
    std::unique_ptr<gui::GObject> TakeCreatedView();

    // Bound parts of the view (null when absent or once the view is gone).
    UiRef<gui::GButton> CoinBtn;
    UiRef<gui::GObject> CoinIcon;
    // The coin icon's point (1, 1) in global UI coordinates, taken when the coin button was set up:
    // where coins fly to.
    Vector2 CoinIconPos;
    UiRef<gui::GButton> CloseBtn;
    UiRef<gui::GComponent> Frame;
    UiRef<gui::GComponent> Occluder;
    // From Close/CloseNow until the next Open.
    bool Closing = false;

  protected:
    UiRef<gui::GObject> titleField() const { return title_; }

  private:
    // Open on a window that is still closing or hiding: it stays, so the hide must not finish.
    void CancelLeaving();

    std::unique_ptr<WindowTransitions> transitions_;
    UiRef<gui::GComponent> view_;
    UiRef<gui::GObject> title_;
    gui::TimerId pendingClose_ = 0;
    std::unique_ptr<gui::GObject> pendingView_;
    bool packageFailed_ = false;
    static inline uint64_t viewsBuilt_ = 0;
};

}  // namespace game
