#pragma once
// The bomb meter on the play screen: merges fill it; once unlocked and full, a press trades the
// tray piece for a bomb.
#include <functional>

#include "core/Vector2.h"
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

class BoomBar {
  public:
    static constexpr int kMax = 100;
    static constexpr int kUnlockBest = 7999;

    // bar: "_Boom"; wenhao: "_Wenhao". onPress runs when a full meter is pressed: it flies the tray
    // piece out and then calls the given arm step.
    BoomBar(gui::GProgressBar* bar, gui::GObject* wenhao, std::function<void(std::function<void()>)> flyOut);

    void Fill(int n, float tweenSec = 0.3f);
    void UnlockCheck();
    void Reset();
    void Press();
    int Value() const { return value_; }
    bool Enabled() const { return enabled_; }
    // Where the merge reward's flares start: the meter's centre.
    static Vector2 FlightStart() { return flightStart_; }

  private:
    void SetMode(int page);
    void SetGuide(int page);

    UiRef<gui::GProgressBar> bar_;
    UiRef<gui::GObject> wenhao_;
    std::function<void(std::function<void()>)> flyOut_;
    int value_ = 0;
    bool enabled_ = false;
    static inline Vector2 flightStart_{360, 200};
};

}  // namespace game
