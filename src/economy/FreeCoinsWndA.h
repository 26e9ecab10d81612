#pragma once
// Free coins by the meter: a needle swings over five sectors and a watched video pays the sector it
// is on when the video ends.
#include <memory>

#include "economy/EconomyParts.h"
#include "economy/RewardMeter.h"
#include "ui/Ui.h"

namespace game {

class FreeCoinsWndA : public WindowBase {
  public:
    ~FreeCoinsWndA() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "FreeCoinsWndA"; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    void OnUpdate(int elapsedMs) override;

    RewardMeter* meter() const { return meter_.get(); }

  private:
    void OnLookAds();
    // The meter's value in words under the dial (rewritten only when the value changes).
    void ShowHint();

    std::unique_ptr<RewardMeter> meter_;
    UiRef<gui::GButton> button_;
    int hintValue_ = -1;
    bool paying_ = false;
    economy::BackKeyClose backKey_;
};

}  // namespace game
