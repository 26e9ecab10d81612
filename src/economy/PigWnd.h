/*
 * Holds the window's view handles and its pay-out lock, while the pig's level and capacity are
 * asked for when needed.
 */
#pragma once
// The piggy bank: once full, three watched videos pay out its 800 coins.
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class PigWnd : public WindowBase {
  public:
    // Stored in PlayerPrefs, so watched videos carry over between openings.
    static constexpr const char* kWatchCountKey = "_WatchCount";
    static constexpr int kVideosNeeded = 3;
    static constexpr float kBarTweenSec = 1.0f;

    std::string PkgName() const override { return "Zarodar"; }
    std::string WndName() const override { return "PigWnd"; }

    bool OnOpen() override;
    void RefreshTexts() override;
    void Refresh();

  private:
    void OnLookAds();
    void PayOut();

    Vector2 imagePos_;
    UiRef<gui::GProgressBar> bar_;
    UiRef<gui::GButton> lookAds_;
    // Set from the start of a pay-out until its coins land; blocks another video and the back key.
    bool paying_ = false;
    economy::BackKeyClose backKey_;
};

}  // namespace game
