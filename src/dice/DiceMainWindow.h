/*
 * Declares the window that owns the parts of the dice screen and offers the entry points through
 * which the mode's manager and the parts drive it. The parts live from opening to closing, not as
 * long as the window object.
 */
#pragma once
// The dice mode's play screen: board, tray, tools and top bar.
#include <memory>

#include "ui/window/PlayKeys.h"
#include "ui/window/WindowBase.h"

namespace game {

class DiceTray;
class DiceDropTarget;
class DiceTopBar;
class DiceGuideCtrl;
class DiceBombBar;
class DiceWasteBin;

class DiceMainWindow : public WindowBase {
  public:
    // Constructor and destructor are defined in the source file, because the unique_ptr members
    // need the complete part types there.
    DiceMainWindow();
    ~DiceMainWindow() override;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "DiceMain"; }
    uint8_t GetBannerMode() override { return 4; }
    bool FollowsTheme() override { return true; }

    bool OnOpen() override;
    bool OnShown() override;
    bool OnClose() override;
    void OnUpdate(int elapsedMs) override;
    void OnCoinsChanged(int total) override;
    void RefreshTexts() override;
    void ChangeTheme(bool instant) override;

    void StartRun();
    void DailyStart();
    // Deals and shows the next piece with its animation; the tutorial step follows.
    void ShowNext();
    void FreeShuffle();
    void DropError();
    void SetTool(int kind);
    void RefreshScore();
    void GuideStep();

    // Call this only while the screen is open: it dereferences the pointer unchecked, whereas the
    // accessors below return null when their part is absent.
    DiceTray& tray() { return *tray_; }
    DiceWasteBin* bin() const { return bin_.get(); }
    DiceBombBar* bomb() const { return bomb_.get(); }
    DiceDropTarget* dropTarget() const { return drop_.get(); }

  private:
    void BuildParts();
    void DropParts();

    std::unique_ptr<DiceTray> tray_;
    std::unique_ptr<DiceDropTarget> drop_;
    std::unique_ptr<DiceTopBar> topBar_;
    std::unique_ptr<DiceGuideCtrl> guide_;
    std::unique_ptr<DiceBombBar> bomb_;
    std::unique_ptr<DiceWasteBin> bin_;
    // Bound in OnOpen and removed in OnClose.
    PlayKeys::Binding playKeys_;
};

}  // namespace game
