#pragma once
// The task window's monthly chests: claims of the month fill a bar of 30; at 10, 20 and 30 claims a
// chest of 100, 300 and 500 coins opens once. The counters live under "PROGRESS_<month>_" (no year:
// the same month of a later year goes on counting).
#include <array>
#include <string>

#include "gui/Gui.h"
#include "ui/Ui.h"

namespace game {

class TaskProgressBoxes {
  public:
    struct Chest {
        int claims;
        int coins;
    };
    static constexpr std::array<Chest, 3> kChests{{{10, 100}, {20, 300}, {30, 500}}};
    static constexpr int kBarMax = 30;
    static constexpr float kBarTweenSec = 1.0f;

    // "PROGRESS_" + the local month (1..12) + "_".
    static std::string Prefix();
    static int ClaimCount();
    static void AddClaim();
    static bool IsOpened(int chest);
    // Enough claims this month and not opened yet.
    static bool IsReady(int chest);
    // Marks the chest opened and hands the reward to the reward window; pays itself only when no
    // window answers. False when the chest was not ready.
    static bool Open(int chest);

    // Binds "_Panel/_TaskProgress" of the task window: the bar "_Bar" and the chests "_Box0".."_Box2".
    explicit TaskProgressBoxes(gui::GComponent* view);
    void Refresh();

  private:
    UiRef<gui::GProgressBar> bar_;
    std::array<UiRef<gui::GButton>, 3> boxes_;
};

}  // namespace game
