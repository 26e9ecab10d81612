#pragma once
// The online reward's clock: ready 600 s of application time after the first use and after every
// claim. Static: the play screens of both modes and the online box read it.
#include <string>

namespace gui {
class GButton;
class Controller;
}  // namespace gui

namespace game {

class OnlineTimer {
  public:
    static constexpr int kPeriodSec = 600;
    // A button is refreshed at most this often.
    static constexpr double kButtonRefreshSec = 1.0;

    // Starts the clock if nothing used it yet (the coin manager does at start, so the first reward
    // comes 600 s after the game started).
    static void Start();
    // Seconds until ready (negative once ready).
    static int Remaining();
    static bool IsReady() { return Remaining() <= 0; }
    // Remaining() as "mm:ss" ("00:00" once ready).
    static std::string RemainingText();
    static void Restart();
    // Shows "领取" and page 1 of the controller when ready, else the time left and page 0; a button
    // refreshed less than a second ago is left alone.
    static void UpdateButton(gui::GButton* button, gui::Controller* controller);

    // Forgets the ready time and the last button (a fresh process, for tests).
    static void ResetForTests();
};

}  // namespace game
