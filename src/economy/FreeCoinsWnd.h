#pragma once
// Free coins for one watched video: a fixed 100.
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class FreeCoinsWnd : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "FreeCoinsWnd"; }

    bool OnOpen() override;
    void RefreshTexts() override;

  private:
    void OnLookAds();
    bool paying_ = false;
    economy::BackKeyClose backKey_;
};

}  // namespace game
