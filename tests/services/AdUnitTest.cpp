// The ad units' own state machines over the simulated network: the id list on failures, the
// reload delay, expiry, one result per show, and the interstitials' silent-show countdown.
#include "AdsFixture.h"
#include "services/InterstitialCountdown.h"

namespace game::test {
namespace {

// Drives single units by hand, without the ads component, so a unit moves on only when a test
// polls it. That lets a test hold a result back and then count how often it is reported.
class AdUnitTest : public AdsTest {
  protected:
    // Polls the unit every frame for `seconds`; the reports other than -1.
    std::vector<int> PollFor(AdUnit& unit, double seconds) {
        std::vector<int> reports;
        // The added 0.5 rounds to the nearest frame. As a float, 1/60 is slightly too large, so 2
        // s divides to just under 120 and plain truncation would run 119 frames.
        const int frames = static_cast<int>(seconds / kFrameSec + 0.5);
        for (int i = 0; i < frames; ++i) {
            Frame();
            // The network has already been ticked by Frame, so the ad goes on while the unit gets
            // no polls, as under the engine.
            if (platform::App::Instance().Suspended()) continue;
            const int r = unit.Poll(kFrameSec);
            if (r != -1) reports.push_back(r);
        }
        return reports;
    }
    // Lets time pass without polling, so whatever the ad does meanwhile waits in the unit for the
    // next PollFor.
    void Watch(double seconds) { Run(seconds); }
};

TEST_F(AdUnitTest, FailedLoadsWalkTheIdListThenWaitForTheReloadDelay) {
    PlayerPrefsMgr::SetInt(SimAdSettings::kFillPref, 0);
    VideoAds unit({"first", "second"});
    std::vector<std::string> tried;
    const SimAd* last = nullptr;
    for (int i = 0; i < 60 * 25; ++i) {
        Frame();
        unit.Poll(kFrameSec);
        // An ad stays in place for many frames, so it is entered only when the pointer differs
        // from the last one seen.
        if (unit.ad() && unit.ad() != last) tried.push_back((last = unit.ad())->id());
        // Frame 240 is 4 s in, after both ids have failed and well before the next round.
        if (i == 60 * 4) EXPECT_EQ(unit._State, AdLoadState::NONE) << "back to idle after the last id";
    }
    // Requested at once, both ids failed within ~3 s; the next round 20 s after the first request.
    EXPECT_EQ(tried, (std::vector<std::string>{"first", "second", "first", "second"}));
    EXPECT_FALSE(unit.IsReady());
}

TEST_F(AdUnitTest, AShowReportsOnceThoughImpressionAndRewardBothArrive) {
    VideoAds unit({"v"});
    PollFor(unit, 2);
    ASSERT_TRUE(unit.IsReady());
    unit.Show();
    ASSERT_TRUE(OverlayShowing());
    Watch(16);
    ASSERT_TRUE(ClickClose());
    // Thirty seconds of polling leave room for a second report from the reward, and for the
    // replacement ad to load.
    EXPECT_EQ(PollFor(unit, 30), std::vector<int>{1});
    EXPECT_TRUE(unit.IsReady()) << "a fresh ad loads after the used one";
}

TEST_F(AdUnitTest, ALoadedAdOlderThan3000SecondsIsDroppedAndReloadedAfterTheDelay) {
    InterstitialUnit unit({"i"});
    PollFor(unit, 2);
    ASSERT_TRUE(unit.IsReady());
    // Only the clock jumps; the next Frame still passes 1/60 s. No Poll runs before the check, so
    // the expiry has to show without one.
    Skip(3001);
    Frame();
    EXPECT_FALSE(unit.IsReady());
    EXPECT_EQ(events, std::vector<std::string>{"CleanAds=Interstitial"});
    PollFor(unit, 14);
    EXPECT_FALSE(unit.IsReady()) << "not before the reload delay";
    PollFor(unit, 3);
    EXPECT_TRUE(unit.IsReady());
}

TEST_F(AdUnitTest, TheCountdownCompletesASilentInterstitialOnceAndStopsWhenTheShowReported) {
    InterstitialCountdown c;
    c.Start();
    // Counts the calls that returned false, so 62 means the 63rd returned true. The limit of 200
    // turns a countdown that never completes into a failed check instead of an endless loop.
    int steps = 0;
    while (!c.Step() && steps < 200) ++steps;
    EXPECT_EQ(steps, 62);  // 2000 - 62 x 16 = 1008: the 63rd poll finds it in 17..1015
    // 200 calls are more than three full countdowns of 63, enough to reveal one that starts over.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(c.Step());
    c.Start();
    c.Stop();
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(c.Step());
}

TEST_F(AdUnitTest, AClosedInterstitialReportsOnceAndItsCountdownNeverReportsAgain) {
    InterstitialUnit unit({"i"});
    PollFor(unit, 2);
    unit.Show();
    Watch(6);
    ASSERT_TRUE(ClickClose());
    // Five seconds are 300 polls, far beyond the 63 steps of the silent-show countdown, so a late
    // second report would be caught here.
    EXPECT_EQ(PollFor(unit, 5), std::vector<int>{1});
}

TEST_F(AdUnitTest, BannersShowOnlyWhileWantedAndThereIsNoTopBanner) {
    BannerUnit bottom({"b"}, BannerPosition::Bottom, false);
    // With an empty id list there is nothing to request, so ad() stays null even though Show was
    // called.
    BannerUnit top({}, BannerPosition::Top, false);
    bottom.Show();
    top.Show();
    for (int i = 0; i < 120; ++i) {
        Frame();
        bottom.Poll(kFrameSec);
        top.Poll(kFrameSec);
    }
    EXPECT_TRUE(bottom.viewShowing());
    EXPECT_EQ(bottom.ad()->bannerView()->y() + bottom.ad()->bannerView()->height(),
              gui::GRoot::inst().height());
    EXPECT_FALSE(top.viewShowing());
    EXPECT_EQ(top.ad(), nullptr);
    bottom.Hide();
    EXPECT_FALSE(bottom.viewShowing());
    // Hiding keeps the loaded ad and its view, which is why both can still be read here.
    EXPECT_FALSE(bottom.ad()->bannerView()->touchable()) << "a banner never takes the game's touches";
}

TEST_F(AdUnitTest, WithoutTheAdsComponentTheRewardedInterstitialCountsAsReady) {
    // No test step has created the component, so the static questions must answer without an
    // instance, and the two answers differ.
    EXPECT_EQ(OrvoUtilsAds::inst, nullptr);
    EXPECT_TRUE(OrvoUtilsAds::_CanLookInterVideo());
    EXPECT_FALSE(OrvoUtilsAds::CanLookVideo());
}

}  // namespace
}  // namespace game::test
