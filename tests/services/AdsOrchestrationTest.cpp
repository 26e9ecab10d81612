// The ads as the game uses them: consent first, rewarded videos and their one reward, the pending
// callback, interstitials under their cool-down, the banner layout and the return to the game.
#include "AdsFixture.h"

namespace game::test {
namespace {

// Adds the manager to the base fixture, so requests can travel over the message bus as the game
// sends them. Setting mgr is what makes Frame call the manager's OnUpdate; like the ads component,
// it gets no calls while a full-screen ad is up.
class AdsMgrTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Built after the base SetUp, which has by then installed the host and the launch counter.
        manager_ = std::make_unique<AdsMgr>();
        mgr = manager_.get();
    }
    void TearDown() override {
        // The pointer is cleared before its object dies, and the manager goes before the base
        // shuts down the app and removes the host.
        mgr = nullptr;
        manager_.reset();
        AdsTest::TearDown();
    }
    // Three seconds cover the consent answer and the 1.5 s load. The ASSERT leaves only this
    // helper, so a test goes on after a failure here, already marked as failed.
    void StartAll() {
        CreateAds();
        mgr->InitMgr();
        Run(3);
        ASSERT_EQ(ads->_IsChildAds, 1);
    }
    // Goes over the bus. Tests that call OrvoUtilsAds directly skip the interstitial cool-down,
    // which is how one can be shown there within the first minute.
    void ShowVideo(Answers& a) { MsgSender::SendCallBackBool(MsgID::ShowVideo, a.Callback()); }
    void ShowInterstitial(Answers& a) { MsgSender::SendCallBackBool(MsgID::ShowInterstitial, a.Callback()); }

  private:
    std::unique_ptr<AdsMgr> manager_;
};

TEST_F(AdsMgrTest, NothingIsShownBeforeTheConsentAnswer) {
    PlayerPrefsMgr::SetString(SimAdSettings::kConsentPref, "NEVER");
    CreateAds();
    mgr->InitMgr();
    // Forty seconds hold the requests at about 0, 15 and 30 s; a fourth would come at 45 s.
    Run(40);
    EXPECT_EQ(ads->_IsChildAds, 0);
    // The link retries every 15 s while no answer comes.
    EXPECT_EQ(LogCount("host: RequestConsentInfoUpdate"), 3);
    EXPECT_FALSE(MsgSender::HasVideo());
    Answers a;
    ShowVideo(a);
    EXPECT_EQ(tips, std::vector<std::string>{"广告没有准备好,请保证网络通畅"});
    // No frame has run since the request, so the refusal must come within the send itself.
    EXPECT_EQ(a.got, std::vector<bool>{false});
    EXPECT_FALSE(OverlayShowing());
    // The host's app-open ad waits for consent too.
    host->SetAbOpen(true);
    // Other tests get an app-open ad from a stored count of 3, so 9 is ample and the lack of
    // consent is what holds it back here.
    PlayerPrefsMgr::SetInt("OpenScreenNum", 9);
    host->SetAbOpen(true);
    Run(3);
    EXPECT_FALSE(host->IsOpenAdAvailable());
}

TEST_F(AdsMgrTest, AWatchedVideoRewardsOnceAndAnswersTrueOnce) {
    StartAll();
    ASSERT_TRUE(MsgSender::HasVideo());
    Answers a;
    ShowVideo(a);
    ASSERT_TRUE(OverlayShowing());
    Run(16);  // past the reward
    // The component gets no Step while the ad suspends the app, so the result waits for the first
    // frames after the close.
    EXPECT_TRUE(a.got.empty()) << "answered inside the ad";
    ASSERT_TRUE(ClickClose());
    EXPECT_FALSE(OverlayShowing());
    Run(1);
    EXPECT_EQ(a.got, std::vector<bool>{true});
    EXPECT_EQ(TaskCount(TaskType::Daily_Ads), 1);
    EXPECT_EQ(TaskCount(TaskType::LJ_LookAds), 1);
    // Long enough for the used unit to load again, which must not bring a second answer or further
    // tasks.
    Run(30);
    EXPECT_EQ(a.got.size(), 1u);
    EXPECT_EQ(tasks.size(), 2u);
}

TEST_F(AdsMgrTest, ClosingAtOnceAfterTheImpressionStillRewardsOnce) {
    StartAll();
    Answers a;
    ShowVideo(a);
    Run(1.1);  // just past the impression
    ASSERT_TRUE(ClickClose());
    Run(1);
    // The reward event comes much later than 1.1 s, so the impression alone decides the answer.
    // The next test closes after 0.2 s, before the impression, and gets false.
    EXPECT_EQ(a.got, std::vector<bool>{true});
    EXPECT_EQ(TaskCount(TaskType::Daily_Ads), 1);
}

// Failures are answered false at the next poll instead of leaving the callback pending.
TEST_F(AdsMgrTest, AVideoClosedEarlyOrFailingToShowAnswersFalse) {
    struct Case {
        const char* name;
        const char* pref;
        int value;
        bool clickCloseAtOnce;
    };
    // The cases share one running component: StartAll runs in the first pass only, and both
    // failure settings go back to 0 each time so that no case inherits the one before.
    for (Case c : {Case{"closed before the impression", nullptr, 0, true},
                   Case{"show failed", SimAdSettings::kShowFailPref, 100, false},
                   Case{"closed early by the network", SimAdSettings::kEarlyClosePref, 100, false}}) {
        SCOPED_TRACE(c.name);
        PlayerPrefsMgr::SetInt(SimAdSettings::kShowFailPref, 0);
        PlayerPrefsMgr::SetInt(SimAdSettings::kEarlyClosePref, 0);
        if (!ads) StartAll();
        Run(25);  // the previous case's unit reloads
        ASSERT_TRUE(MsgSender::HasVideo());
        // Set only once a video is ready, so the setting touches this show and not the loading
        // before it.
        if (c.pref) PlayerPrefsMgr::SetInt(c.pref, c.value);
        tasks.clear();
        Answers a;
        ShowVideo(a);
        if (c.clickCloseAtOnce) {
            // Twelve frames, too few for the impression, so the close must count as not watched.
            Run(0.2);
            ASSERT_TRUE(ClickClose());
        }
        Run(2);
        EXPECT_FALSE(OverlayShowing());
        EXPECT_EQ(a.got, std::vector<bool>{false});
        EXPECT_TRUE(tasks.empty());
    }
}

TEST_F(AdsMgrTest, WithoutFillTheVideoIsNotReadyTheTipShowsAndTheCallerHearsFalse) {
    PlayerPrefsMgr::SetInt(SimAdSettings::kFillPref, 0);
    StartAll();
    Run(60);
    EXPECT_FALSE(MsgSender::HasVideo());
    Answers a;
    ShowVideo(a);
    EXPECT_EQ(a.got, std::vector<bool>{false});
    EXPECT_EQ(tips, std::vector<std::string>{"广告没有准备好,请保证网络通畅"});
    // Fill back: the units retry on their own.
    PlayerPrefsMgr::SetInt(SimAdSettings::kFillPref, 100);
    // Rounds of requests lie 20 s apart and a load takes 1.5 s, so 25 s is enough even if a round
    // failed just before fill came back.
    Run(25);
    EXPECT_TRUE(MsgSender::HasVideo());
}

TEST_F(AdsMgrTest, ANewerShowAnswersTheReplacedCallbackFalseFirst) {
    StartAll();
    Answers first, second;
    // Called directly and closed without running a frame, so the unit has had no poll and its
    // callback is still pending when the next show arrives.
    OrvoUtilsAds::OnShowVideo(first.Callback());
    ASSERT_TRUE(ClickClose());  // closed before any poll could answer it
    OrvoUtilsAds::OnShowInterstitial(second.Callback());
    // Still no frame has run: the new show itself gave the old callback its answer.
    EXPECT_EQ(first.got, std::vector<bool>{false});
    Run(6);
    ASSERT_TRUE(ClickClose());
    Run(1);
    EXPECT_EQ(first.got, std::vector<bool>{false});
    EXPECT_EQ(second.got, std::vector<bool>{true});
}

TEST_F(AdsMgrTest, TheVideoThatLoadedFirstIsShownFirst) {
    StartAll();
    // Written by hand so that the order is certain. The smaller value means loaded earlier, so
    // slot 2 with 50 wins over slot 1 with 100, and its value turns to -1 once taken.
    ads->_VideoAds1->main().loadSecond = 100;
    ads->_VideoAds2->main().loadSecond = 50;
    Answers a;
    OrvoUtilsAds::OnShowVideo(a.Callback());
    EXPECT_EQ(ads->_VideoAds2->main().loadSecond, -1) << "slot 2 should be in use";
    EXPECT_EQ(ads->_VideoAds1->main().loadSecond, 100);
}

TEST_F(AdsMgrTest, InterstitialsKeepTheirCoolDownFromStartAndBetweenAttempts) {
    StartAll();
    Answers early;
    ShowInterstitial(early);  // inside the first minute
    EXPECT_EQ(early.got, std::vector<bool>{false});
    EXPECT_FALSE(OverlayShowing());
    Run(60);
    Answers first, second, third;
    ShowInterstitial(first);
    ASSERT_TRUE(OverlayShowing());
    Run(6);
    ASSERT_TRUE(ClickClose());
    Run(1);
    EXPECT_EQ(first.got, std::vector<bool>{true});
    // With the 6 s of the ad and the 1 s after it, this makes 30 s since the first attempt.
    Run(23);  // 30 s after the attempt
    ShowInterstitial(second);
    EXPECT_EQ(second.got, std::vector<bool>{false});
    EXPECT_FALSE(OverlayShowing());
    Run(31);  // 61 s after the first attempt
    // The refused request was only 31 s ago, so this ad appearing shows that a refusal does not
    // start the cool-down again.
    ShowInterstitial(third);
    EXPECT_TRUE(OverlayShowing());
}

TEST_F(AdsMgrTest, RemovedAdsLetInterstitialsThroughAtOnceButNotVideos) {
    StartAll();
    OrvoUtilsAds::_RemoveAds = true;
    Answers inter, video;
    OrvoUtilsAds::OnShowInterstitial(inter.Callback());
    // The caller hears true with no frame run, so the game goes on as if an ad had been watched.
    EXPECT_EQ(inter.got, std::vector<bool>{true});
    OrvoUtilsAds::OnShowInterstitial(nullptr);  // no callback: nothing to call
    MsgSender::SendInt(MsgID::AdsPos, 4);
    Run(3);
    // Mode 4 shows the bottom banner in the layout test, so its absence here comes from the
    // removed ads.
    EXPECT_FALSE(ads->_BtmAds->main().viewShowing());
    ShowVideo(video);
    EXPECT_TRUE(OverlayShowing());
}

TEST_F(AdsMgrTest, BannerLayoutFollowsTheModeAndOnlyItsChanges) {
    StartAll();
    // The order is top, bottom, big, and every expected list below follows it.
    auto showing = [this] {
        return std::vector<bool>{ads->_TopAds->main().viewShowing(), ads->_BtmAds->main().viewShowing(),
                                 ads->_BigAds->main().viewShowing()};
    };
    MsgSender::SendInt(MsgID::AdsPos, 4);
    Run(2);
    EXPECT_EQ(showing(), (std::vector<bool>{false, true, false}));
    MsgSender::SendInt(MsgID::AdsPos, 6);
    Run(2);
    EXPECT_EQ(showing(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(ads->_BigAds->main().position(), BannerPosition::Top);
    // The same mode again changes nothing, even after something else hid a banner.
    ads->_BtmAds->main().HideView();
    MsgSender::SendInt(MsgID::AdsPos, 6);
    Run(1);
    EXPECT_FALSE(ads->_BtmAds->main().viewShowing());
    MsgSender::SendInt(MsgID::AdsPos, 8);
    Run(1);
    EXPECT_EQ(showing(), (std::vector<bool>{false, false, true}));
    // The big banner stays up from mode 6 to mode 8 but moves from the top to the bottom.
    EXPECT_EQ(ads->_BigAds->main().position(), BannerPosition::Bottom);
    MsgSender::SendInt(MsgID::AdsPos, 0);
    Run(1);
    EXPECT_EQ(showing(), (std::vector<bool>{false, false, false}));
    // No top banner is ever loaded.
    MsgSender::SendInt(MsgID::AdsPos, 1);
    Run(20);
    EXPECT_FALSE(ads->_TopAds->main().viewShowing());
}

TEST_F(AdsMgrTest, AScriptSendWithoutCallbackStillShowsAndBooksTheVideo) {
    StartAll();
    MsgSender::SendNil(MsgID::ShowVideo);
    ASSERT_TRUE(OverlayShowing());
    Run(16);
    ASSERT_TRUE(ClickClose());
    Run(1);
    // The tasks are booked by the show's result and do not depend on a callback being there.
    EXPECT_EQ(TaskCount(TaskType::Daily_Ads), 1);
    EXPECT_EQ(TaskCount(TaskType::LJ_LookAds), 1);
}

TEST_F(AdsMgrTest, ALongTimePlayerGetsAnAppOpenAdBeforeTheVideo) {
    // Set before SetAbOpen, which counts this start on top of the stored 3, and before StartAll,
    // whose three seconds also load the app-open ad.
    PlayerPrefsMgr::SetInt("OpenScreenNum", 3);
    host->SetAbOpen(true);  // the fourth start
    StartAll();
    // 15000 - 10 x 1500 = 0, so no waiting is left. The same 1500 appears in the logged event.
    launches = 1500;  // the threshold 15000 - 10 x launches is behind us
    ASSERT_TRUE(host->IsOpenAdAvailable());
    Answers a;
    ShowVideo(a);
    EXPECT_EQ(events, std::vector<std::string>{"AddOpenAd_Video=LogIn:1500_1"});
    // The app-open ad first, then the video.
    ASSERT_TRUE(ClickClose() == false);  // an app-open ad may not be closed at once
    Run(3.5);
    ASSERT_TRUE(ClickClose());
    // Checked without a frame in between: closing the app-open ad brings up the queued video at
    // once.
    ASSERT_TRUE(OverlayShowing());
    Run(16);
    ASSERT_TRUE(ClickClose());
    Run(1);
    EXPECT_EQ(a.got, std::vector<bool>{true});
}

// Focus returns: t is the time the game was left when the player had touched it, else far ahead.
TEST_F(AdsMgrTest, ReturningAfterAnUntouchedAbsenceShowsTheAppOpenAdNotAnInterstitial) {
    PlayerPrefsMgr::SetInt("OpenScreenNum", 3);
    host->SetAbOpen(true);
    StartAll();
    Run(60);  // game time past a minute, interstitial loaded
    ASSERT_TRUE(OrvoUtilsAds::InterAdsIsLoaded());
    ASSERT_TRUE(host->IsOpenAdAvailable());
    // Counts are compared with a starting value, because earlier steps may have logged the same
    // line.
    const int badges = LogCount("host: SetBadger");
    platform::App::Instance().SendFocus(false);
    EXPECT_EQ(LogCount("host: SetBadger"), badges + 1);
    Run(25);
    platform::App::Instance().SendFocus(true);
    EXPECT_EQ(LogCount("host: ShowOpenAd"), 1);
    ASSERT_TRUE(OverlayShowing());
    // DONE is the state of a loaded ad not yet shown, so the interstitial was there to use and was
    // passed over.
    EXPECT_EQ(ads->_InterAds->main()._State, AdLoadState::DONE) << "the interstitial stays unused";
}

TEST_F(AdsMgrTest, ReturningAfterATouchedAbsenceShowsTheInterstitial) {
    StartAll();
    Run(60);
    // The one flag that turns this return towards the interstitial. It is cleared on the way back,
    // so the next absence is judged afresh.
    OrvoUtilsAds::isTouch = true;
    platform::App::Instance().SendFocus(false);
    Run(25);
    platform::App::Instance().SendFocus(true);
    EXPECT_TRUE(OverlayShowing());
    EXPECT_EQ(LogCount("host: ShowOpenAd"), 0);
    EXPECT_FALSE(OrvoUtilsAds::isTouch);
}

TEST_F(AdsMgrTest, TheAppOpenReloadRunsEveryMinuteOfTicksWhileNoneIsAvailable) {
    StartAll();
    const int before = LogCount("host: ReLoadOpenAds");
    // Just over one minute, so exactly one reload fits. The same stretch with ads removed must add
    // none.
    Run(61);
    EXPECT_EQ(LogCount("host: ReLoadOpenAds"), before + 1);
    OrvoUtilsAds::_RemoveAds = true;
    Run(61);
    EXPECT_EQ(LogCount("host: ReLoadOpenAds"), before + 1);
}

}  // namespace
}  // namespace game::test
