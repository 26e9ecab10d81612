#pragma once
// The play screen's heads-up controls: pause, restart, the delete tool, level, free coins or the
// lucky spin, the online gift, the theme button, and the three score bars.
#include <cstdint>
#include <functional>

#include "core/Vector2.h"
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

class PieceTray;
class WindowBase;

class HudPanel {
  public:
    HudPanel(gui::GComponent* view, WindowBase& window, PieceTray& tray, std::function<void()> restart);
    ~HudPanel();
    HudPanel(const HudPanel&) = delete;
    HudPanel& operator=(const HudPanel&) = delete;

    void RefreshAll();
    void RefreshScore(float tweenSec = 0.3f);
    void RefreshLevel();
    void RefreshDelete();
    void RefreshLucky();
    void RefreshTexts();
    void StarFlight(Vector2 point);
    void LuckyFlight(Vector2 point);
    void OnUpdate(int elapsedMs);
    void OnDelete();
    int luckyTokens() const { return lucky_; }

  private:
    gui::GObject* Child(std::string_view name) const;
    void SetBar(std::string_view name, int value, float tweenSec);
    void Lucky();
    void LookAd();
    // The panel a flight's landing may still reach: the live one, and only the one it started from.
    // A flight's callback carries (panel, serial) by value, which keeps it off the heap.
    static bool StillLive(const HudPanel* panel, uint32_t serial);

    UiRef<gui::GComponent> view_;
    WindowBase& window_;
    PieceTray& tray_;
    std::function<void()> restart_;
    int lucky_ = 0;
    bool themeRed_ = false;
    bool deleteStepUsed_ = false;
    int elapsed_ = 0;
    uint32_t serial_ = 0;
};

}  // namespace game
