#pragma once
// The hexagon mode's play screen: the board, the tray and the floating piece, the heads-up
// controls and the feedback of merges. It runs the run start, the restart and the reactions to the
// mode's messages that HexaManager forwards.
#include <memory>

#include "hexa/BoomBar.h"
#include "hexa/ComboLabel.h"
#include "hexa/DropTargets.h"
#include "hexa/ExpOrbs.h"
#include "hexa/HexaTutorial.h"
#include "hexa/HudPanel.h"
#include "hexa/TouchInput.h"
#include "ui/window/PlayKeys.h"
#include "ui/window/WindowBase.h"

namespace game {

class HexaBlockWnd : public WindowBase {
  public:
    ~HexaBlockWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "HexaBlockWnd"; }
    bool HasBlankArea() override { return false; }
    bool FollowsTheme() override { return true; }
    bool OnOpen() override;
    bool OnClose() override;
    void Close() override;
    void OnUpdate(int elapsedMs) override;
    void RefreshTexts() override;

    // New run or restore, then the run's common start.
    void RunStart();
    // All blocks fall, the piece flies out, and a new run starts a second later.
    void Restart();
    void MaxNum(int key, int num);
    void OnThemeChanged();

    DropTargets* targets() const { return targets_.get(); }
    TouchInput* touch() const { return touch_.get(); }
    HexaTutorial* tutorial() const { return tutorial_.get(); }
    HudPanel* hud() const { return hud_.get(); }
    ExpOrbs* orbs() const { return orbs_.get(); }
    BoomBar* boom() const { return boom_.get(); }
    ComboLabel* combo() const { return combo_.get(); }
    bool restarting() const { return restarting_; }

  private:
    void CommonStart();
    void TearDown();
    void LoadEffects();

    std::unique_ptr<DropTargets> targets_;
    std::unique_ptr<TouchInput> touch_;
    std::unique_ptr<HexaTutorial> tutorial_;
    std::unique_ptr<HudPanel> hud_;
    std::unique_ptr<ExpOrbs> orbs_;
    std::unique_ptr<BoomBar> boom_;
    std::unique_ptr<ComboLabel> combo_;
    bool rewardPending_ = false;
    bool restarting_ = false;
    PlayKeys::Binding playKeys_;
};

}  // namespace game
