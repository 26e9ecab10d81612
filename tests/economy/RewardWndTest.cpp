// The reward tab: the sign-in shortcut, a hundred coins per watched video with no limit, and the
// new-player pack's entry, live exactly while the pack is on offer.
#include <gtest/gtest.h>

#include "EconomyUiFixture.h"
#include "hexa/Hexa.h"

namespace game::test {
namespace {

// Drives the reward tab by taps on its entries and follows them to the coin balance, which starts
// at 100. Each test opens the tab with OpenTab and lets frames run before it checks a payment,
// because the coins count only once their flight has landed. The pack tests read both the balance
// and the state of the pack's entry.
class RewardWndTest : public EconomyUiTest {
  protected:
    RewardWnd* OpenTab() {
        MsgSender::SendInt(MsgID::OpenReward, 1);
        Run(500);
        return coins.Reward();
    }
    static gui::GObject* EntryButton(RewardWnd& w, const std::string& entry) {
        return w.GetView()->GetChildByPath("_Panel." + entry + "._Btn");
    }
    // An entry that is missing counts as dead, just like one that is grayed or takes no touch.
    static bool PackLive(RewardWnd& w) {
        gui::GObject* entry = w.GetView()->GetChildByPath("_Panel._NewPlayer");
        return entry && entry->touchable() && !entry->grayed();
    }
};

TEST_F(RewardWndTest, OpensAsTheRewardTabForAnIntAndAsAPopupOtherwise) {
    RewardWnd* w = OpenTab();
    ASSERT_TRUE(w && w->IsShowing());
    ASSERT_NE(w->tabBar(), nullptr);
    EXPECT_EQ(w->tabBar()->CurrentTab(), MenuTab::REWARD);
    EXPECT_EQ(w->GetBannerMode(), 0);
    EXPECT_EQ(w->GetView()->GetChildByPath("_Panel._LookAds._Btn")->text(), "+100");
    EXPECT_EQ(w->GetView()->GetChildByPath("_Panel._Btn._Btn")->text(), "Start now");

    // The same message without an int turns the window into a popup. The test keeps using w, so it
    // relies on the window object being reused.
    MsgSender::SendNil(MsgID::OpenReward);
    Run(500);
    EXPECT_EQ(w->tabBar(), nullptr);
    EXPECT_TRUE(w->CloseBtn->visible());
    EXPECT_EQ(w->GetBannerMode(), WindowBase::kDefaultBannerMode);
}

TEST_F(RewardWndTest, EveryWatchedVideoPaysAHundredWhenTheCoinsLandAndAFailedOneNothing) {
    RewardWnd* w = OpenTab();
    ASSERT_NE(w, nullptr);
    probe.videoSucceeds = false;
    TapCentre(EntryButton(*w, "_LookAds"));
    Run(3000);
    EXPECT_EQ(probe.videoRequests, 1);
    EXPECT_EQ(Coins(), 100);

    probe.videoSucceeds = true;
    for (int video = 1; video <= 3; ++video) {
        TapCentre(EntryButton(*w, "_LookAds"));
        // For the second video this expects 200, the starting 100 and one landed payment; after
        // the flight it is 300.
        EXPECT_EQ(Coins(), 100 * video) << "paid before the coins landed";
        Run(3000);
        EXPECT_EQ(Coins(), 100 * (video + 1));
    }
    EXPECT_EQ(CoinButtonText(*w), "400");
    EXPECT_EQ(EntryButton(*w, "_LookAds")->text(), "+100");
}

TEST_F(RewardWndTest, AVideoThatEndsAfterTheTabWasLeftStillPays) {
    RewardWnd* w = OpenTab();
    ASSERT_NE(w, nullptr);
    // The probe now keeps the video's callback instead of answering, so the test can end the video
    // after the window has closed.
    probe.answerVideos = false;
    TapCentre(EntryButton(*w, "_LookAds"));
    ASSERT_TRUE(probe.pendingVideo);
    w->CloseNow();
    probe.pendingVideo(true);
    Run(3000);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(RewardWndTest, TheStartButtonOpensTheSignIn) {
    RewardWnd* w = OpenTab();
    ASSERT_NE(w, nullptr);
    TapCentre(EntryButton(*w, "_Btn"));
    Run(500);
    ASSERT_NE(coins.Sign(), nullptr);
    EXPECT_TRUE(coins.Sign()->IsShowing());
}

TEST_F(RewardWndTest, ThePackEntryGoesDeadWhenThePackIsTakenAndStaysDeadOnReopening) {
    const int toolsBefore = HexaRunState::DeleteCount();
    RewardWnd* w = OpenTab();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(PackLive(*w));

    // Closed without the video: still on offer.
    TapCentre(EntryButton(*w, "_NewPlayer"));
    Run(500);
    ASSERT_TRUE(coins.NewPlayer() && coins.NewPlayer()->IsShowing());
    coins.NewPlayer()->Close();
    Run(500);
    EXPECT_TRUE(PackLive(*w));

    TapCentre(EntryButton(*w, "_NewPlayer"));
    Run(500);
    Click(*coins.NewPlayer(), "_Btn");
    Run(6000);
    EXPECT_FALSE(coins.NewPlayer()->IsAlive());
    // The starting 100 and the pack's 200.
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(HexaRunState::DeleteCount(), toolsBefore + 5);
    EXPECT_FALSE(PackLive(*w)) << "the pack's callback should have rechecked the entry";

    // The tap on the dead entry must open nothing, so the pack window seen here is still the one
    // that closed above.
    TapCentre(EntryButton(*w, "_NewPlayer"));
    Run(500);
    EXPECT_FALSE(coins.NewPlayer()->IsAlive());
    w->CloseNow();
    // Reopening must not bring the entry back to life.
    EXPECT_FALSE(PackLive(*OpenTab()));
    EXPECT_EQ(Coins(), 300);
}

}  // namespace
}  // namespace game::test
