#pragma once
// The full-screen ad as the player sees it: a labelled house ad for the game's other mode with a
// countdown and a close button, drawn with the UI toolkit above everything else and taking every
// touch. Ads asked for while one shows wait their turn. While any is up the game is suspended as a
// phone suspends an app behind an ad activity: focus lost when the first opens, the frame loop
// standing still (only the network's driver runs), game sounds muted; all undone, focus regained,
// when the last closes.
#include <deque>
#include <memory>

#include "gui/Gui.h"
#include "services/SimAdNetwork.h"

namespace game {

class AdOverlay {
  public:
    // Seconds after opening at which the ad counts as seen by the network.
    static constexpr float kImpressionSec = 1.0f;
    // An ad that the network closes early does so before its impression.
    static constexpr float kEarlyCloseSec = 0.4f;
    // Drawn above the banners and every game layer; the brightness veil stays on top.
    static constexpr int kRenderLayer = 19;
    static constexpr const char* kViewName = "AdOverlay";

    AdOverlay() = default;
    ~AdOverlay();

    // lengthSec: a rewarded ad's time to the reward, an interstitial's time before it may close.
    void Open(const std::shared_ptr<SimAd>& ad, int lengthSec, bool closesEarly);
    void Tick(float dtSec);
    // The close button (or back key); nothing while the current ad may not be closed yet.
    bool Close();
    bool Showing() const { return !queue_.empty(); }
    bool CanClose() const;
    gui::GComponent* view() const { return view_.as<gui::GComponent>(); }
    // Drops every ad without events and lifts the suspension (tests; the end of a run).
    void Reset();

  private:
    struct Entry {
        std::weak_ptr<SimAd> ad;
        AdFormat format;
        AdSource source;
        int lengthSec;
        bool closesEarly;
        float shownSec = 0;
        bool opened = false;
        bool impression = false;
        bool rewarded = false;
    };
    bool Rewarding(const Entry& e) const;
    void Front();  // the front entry comes on screen
    void Finish(bool emitClosed);
    void Refresh();  // texts of the front entry
    void BuildView();
    void Suspend(bool on);

    std::deque<Entry> queue_;
    gui::ObjectRef view_;
    bool suspended_ = false;
    int shownSeconds_ = -1;
};

}  // namespace game
