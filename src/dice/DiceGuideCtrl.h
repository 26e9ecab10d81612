#pragma once
// The first-run tutorial's steps and the tool unlocks with their guides.
#include "ui/window/UiRef.h"

namespace game {

class DiceMainWindow;

class DiceGuideCtrl {
  public:
    static constexpr const char* kUnlock0 = "_UN_LOCK0";
    static constexpr const char* kWenhao1 = "_WENHAO1";
    static constexpr const char* kWenhao2 = "_WENHAO2";

    DiceGuideCtrl(DiceMainWindow& window, gui::GComponent& view);
    ~DiceGuideCtrl();
    // The tutorial step check (only while the tutorial is pending).
    void Step();
    // Unlocks by score, on every score change.
    void CheckUnlocks();
    // A click on the bomb meter ends the bomb guide (before the meter hands out the bomb).
    void OnBombClick();
    void EndBinGuide();

  private:
    void ApplyVisibility();
    static void Page(gui::GComponent* owner, const char* controller, int page);

    DiceMainWindow& window_;
    UiRef<gui::GComponent> view_;
    UiRef<gui::GComponent> rotate_;
    UiRef<gui::GObject> wenhao1_, wenhao2_;
    UiRef<gui::GObject> hintArea_;  // where the lesson's hints sit
    UiRef<gui::GComponent> boom_, bin_;
};

}  // namespace game
