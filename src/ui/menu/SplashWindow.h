#pragma once
// The splash. It holds the start-up gate: once its "show" transition has finished and the config
// tables report ready, it creates the feature managers (InitMgrCtrl), chooses the first screen
// (AutoOpenWnd) and closes. The view has no hide transition, so closing destroys it in the same
// tick; the gate also remembers that it has passed, because a second InitMgrCtrl would build a
// second set of managers.
#include "ui/window/WindowBase.h"

namespace game {

class SplashWindow : public WindowBase {
  public:
    std::string PkgName() const override { return "SplashWnd"; }
    std::string WndName() const override { return "SplashWnd"; }

    // Plays "show"; the gate may open once it has finished (at once when the view lacks it).
    bool OnShown() override;
    void OnUpdate(int elapsedMs) override;
    // The package is not needed again: it is unloaded with the view.
    bool OnClose() override;

    // Asks the table gate; when open, starts the game once and closes the splash. True when it opened.
    bool TryPassGate();

    bool ready() const { return ready_; }
    bool gatePassed() const { return gatePassed_; }

  private:
    // This showing's transition has finished.
    bool ready_ = false;
    // The start-up messages were sent (the splash manager keeps this window for the whole run).
    bool gatePassed_ = false;
};

}  // namespace game
