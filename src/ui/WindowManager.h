#pragma once
// Owns the layer every window view lives in and the list of live windows (in the order their views
// were created). Broadcasts coin, language and theme changes to them, ticks them, reports the top
// window's banner wish, plays the click sound of the window layer and tells the game when the player
// has not touched the screen for a long time.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Core.h"
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

class WindowBase;

struct WindowInfo {
    std::string pkg;
    std::string name;
    bool showing = false;
};

class WindowManager : public MessageReceiver, public IManager, public ITickable {
  public:
    static inline WindowManager* Instance = nullptr;

    // The banner report goes out when more than this has passed since the last one.
    static constexpr int kBannerReportMs = 100;
    // NoClicksForLongTime goes out once the idle time reaches this, then every kIdleRepeatMs.
    static constexpr int kIdleNoticeMs = 30001;
    static constexpr int kIdleRepeatMs = 2200;
    static constexpr const char* kClickSound = "通用-点击（界面）";

    WindowManager();
    ~WindowManager() override;

    void InitMgr() override;
    void OnUpdate(int elapsedMs) override;

    // The view becomes the layer's last child and the window the list's last entry.
    void Add(WindowBase* window);
    // Destroys the view and drops the window from the list.
    void Remove(WindowBase* window);
    // From the last window down, the first showing one with a banner wish; the first window of the
    // list when the walk reaches it, whatever its state. Null for an empty list.
    WindowBase* TopWindow() const;
    // Another showing window is drawn over `window`'s view in the layer.
    bool IsCovered(const WindowBase& window) const;
    void ResetIdle();

    gui::GComponent* WindowLayer() const { return layer_.get(); }
    const std::vector<WindowBase*>& Windows() const { return windows_; }
    // {pkg, name, showing} of every live window in list order (what `dump windows` prints).
    std::vector<WindowInfo> LiveWindows() const;
    int idleMs() const { return idleMs_; }
    bool idleNoticeSent() const { return idleSent_; }

  private:
    bool Contains(const WindowBase* window) const;
    // Calls f on every window of the list as it was when the walk began, skipping any that left
    // during it (a handler may open or close windows).
    template <class F>
    void ForEachWindow(F&& f);

    UiRef<gui::GComponent> layer_;
    std::vector<WindowBase*> windows_;
    std::vector<WindowBase*> walk_;  // reused by ForEachWindow: no allocation per frame
    int walkDepth_ = 0;
    int idleMs_ = 0;
    bool idleSent_ = false;
    int bannerMs_ = 0;
};

}  // namespace game
