#pragma once
// The first run's lesson: a fixed set of pieces, blocks laid out in advance, guide cells that alone
// accept the drop, a pointing hand and hint texts, the turn and the delete tool one at a time, two
// praise windows and a restart into the first real run. It also counts the runs (HEXA_GUIDE) and
// sends each run's goal.
#include <functional>
#include <map>

#include "core/Vector2.h"
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

class UIGrid;
class PieceTray;

class HexaTutorial {
  public:
    // view: the play screen's view; restart: the play screen's restart.
    HexaTutorial(gui::GComponent* view, PieceTray& tray, std::function<void()> restart);
    ~HexaTutorial();

    void RunStart();
    void Step();
    void OnUpdate(int elapsedMs);

    static void ShowHint(int n);
    static bool GuideGate(int keyA, int keyB);
    static void ClearGuides();
    static bool AtRotationStep();
    static bool AtDeleteStep();
    static int StepCount() { return step_; }
    static int GuideCount() { return static_cast<int>(Guides().size()); }
    static void HideHandStatic();
    // Widens a tool's speech bubble ("HexaBubble") to its text, keeping its tail where it points and
    // the bubble on the screen.
    static void FitBubble(gui::GObject* bubble);

  private:
    static std::map<int, UIGrid*>& Guides();
    void AddGuide(int key, int num);
    void HandSlide(Vector2 from, Vector2 to);
    void HandTap(Vector2 at);
    void HideHand();
    void DeleteStep();
    void SetMode(int page);
    void SetTouchGuide(int page);
    Vector2 TrayCentre() const;
    static Vector2 KeyCentre(int key);

    static inline int step_ = 0;
    static inline HexaTutorial* current_ = nullptr;
    static inline UiRef<gui::GComponent> guideParent_;

    UiRef<gui::GComponent> view_;
    UiRef<gui::GObject> hintArea_;  // where the lesson's hints sit
    UiRef<gui::GComponent> touch_;
    PieceTray& tray_;
    std::function<void()> restart_;
    UiRef<gui::GComponent> hand_;
    Vector2 from_, to_;
    bool dragHint_ = false;
    bool moving_ = false;
};

}  // namespace game
