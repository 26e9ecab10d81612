// The lucky wheel: its prize table, its motion, the daily free spin, the extra-spin offers and the
// window's spin from click to reward.
#include <gtest/gtest.h>

#include "EconomyUiFixture.h"

namespace game::test {
namespace {

TEST(SpinWheelTest, PrizeFollowsTheRoundedAngle) {
    struct Case {
        float rotation;
        int coins;
    };
    const Case cases[] = {{0, 100},      {22.4f, 100},  {22.5f, 150},  {67.4f, 150},
                          {67.5f, 115},  {112.5f, 120}, {157.5f, 110}, {202.5f, 100},
                          {247.5f, 105}, {292.5f, 125}, {337.4f, 125}, {337.5f, 100},
                          {359.9f, 100}, {405, 150},    {-45, 125},    {3600.2f, 100}};
    for (const Case& c : cases) EXPECT_EQ(SpinWheel::PrizeAt(c.rotation), c.coins) << c.rotation;
}

TEST(SpinWheelTest, SpinSpeedsUpSlowsForTwoSecondsAndStops) {
    SpinWheel wheel;
    wheel.Start(5000);
    int frames = 0, slowDowns = 0;
    float topSpeed = 0;
    for (bool stopped = false; !stopped; ++frames) {
        const SpinWheel::Step step = wheel.Tick(16);
        slowDowns += step.slowDownBegan;
        topSpeed = std::max(topSpeed, wheel.speed());
        stopped = step.stopped;
        ASSERT_LT(frames, 1000);
    }
    EXPECT_EQ(frames, 313);  // ceil(5000 / 16)
    EXPECT_EQ(slowDowns, 1);
    EXPECT_FALSE(wheel.spinning());
    EXPECT_NEAR(topSpeed, 1000, 1);          // 3 s at 500 deg/s² reaches the top speed
    EXPECT_NEAR(wheel.speed(), 100, 1e-3f);  // and the last two seconds bring it down to the floor
    // The speed stays for the next spin, the angle is kept within one turn.
    const float before = wheel.rotation();
    wheel.Start(6000);
    EXPECT_NEAR(wheel.speed(), 100, 1e-3f);
    EXPECT_NEAR(wheel.rotation(), std::fmod(before, 360.0f), 1e-3f);
}

class LuckySpinTest : public EconomyTest {
  protected:
    LuckySpinMgr mgr;
    void SetUp() override {
        EconomyTest::SetUp();
        mgr.InitMgr();
    }
    static bool Ask(MsgID id, int value = 0) {
        IMessageResult* r = id == MsgID::AddSpin ? MsgSender::SendInt(id, value) : MsgSender::SendNil(id);
        return r != nullptr && r->AsBool();
    }
};

TEST_F(LuckySpinTest, FreeSpinIsBackOnALaterDayOnlyAndNeverThroughAClockSetBack) {
    EXPECT_TRUE(Ask(MsgID::FreeLuckySpin));
    LuckySpinMgr::MarkSpunToday();
    EXPECT_FALSE(Ask(MsgID::FreeLuckySpin));
    EXPECT_EQ(PlayerPrefsMgr::GetInt("RotateTime", 0), 20522);  // 10 March 2026

    SetLocalNow(2026, 3, 11);
    EXPECT_TRUE(Ask(MsgID::FreeLuckySpin));
    LuckySpinMgr::MarkSpunToday();

    // Back a day (or a year, whose day of the year matches): nothing, and the record stays.
    SetLocalNow(2026, 3, 10);
    EXPECT_FALSE(Ask(MsgID::FreeLuckySpin));
    LuckySpinMgr::MarkSpunToday();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("RotateTime", 0), 20523);
    SetLocalNow(2025, 3, 11);
    EXPECT_FALSE(Ask(MsgID::FreeLuckySpin));
    SetLocalNow(2026, 3, 12);
    EXPECT_TRUE(Ask(MsgID::FreeLuckySpin));
}

TEST_F(LuckySpinTest, ExtraSpinOffersFollowTheirRequestCountsAndTheTenMinutePause) {
    SetEngineSeconds(10);
    std::vector<int> kind0, kind4;
    for (int n = 1; n <= 10; ++n) {
        if (Ask(MsgID::AddSpin, 0)) kind0.push_back(n);
        if (Ask(MsgID::AddSpin, 4)) kind4.push_back(n);
    }
    EXPECT_EQ(kind0, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(kind4, (std::vector<int>{5, 10}));
    EXPECT_FALSE(Ask(MsgID::AddSpin, 1));
    SetEngineSeconds(611);
    EXPECT_TRUE(Ask(MsgID::AddSpin, 1));   // over 600 s since the last offer
    EXPECT_FALSE(Ask(MsgID::AddSpin, 2));  // and the pause starts again

    EXPECT_FALSE(Ask(MsgID::AddSpin, 6));
    EXPECT_FALSE(Ask(MsgID::AddSpin, -1));
    EXPECT_EQ(LogCount("AddSpin for an unknown kind"), 2);

    // No spins left today: no offer, and the counters stand still.
    PlayerPrefsMgr::SetInt(LuckySpinMgr::SpinsLeftKey(), 0);
    EXPECT_FALSE(Ask(MsgID::AddSpin, 0));
    EXPECT_FALSE(Ask(MsgID::AddSpin, 0));
    PlayerPrefsMgr::SetInt(LuckySpinMgr::SpinsLeftKey(), 1);
    EXPECT_FALSE(Ask(MsgID::AddSpin, 0));  // the 11th request of kind 0
    EXPECT_TRUE(Ask(MsgID::AddSpin, 0));   // the 12th
}

// The wheel window in a running UI: the window manager, the real package and the coin flights.
class RotateWndTest : public EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        mgr.InitMgr();
        MessageBus::SetTracer([this](const IMessage& m) {
            if (auto* reward = dynamic_cast<const MsgInt2Cb*>(&m);
                reward && m.GetId() == MsgID::RotateRewardWnd)
                rewards.push_back(reward->Value2);
        });
    }
    void TearDown() override {
        MessageBus::SetTracer(nullptr);
        EconomyUiTest::TearDown();
    }
    gui::GButton* Button(const char* name) const {
        return mgr.rotateWnd()->GetView()->GetChildAs<gui::GButton>(name);
    }

    LuckySpinMgr mgr;
    std::vector<int> rewards;
};

TEST_F(RotateWndTest, FreeSpinTurnsWithoutInputThenPaysItsAngleAndCloses) {
    platform::Random::Seed(7);
    MsgSender::SendNil(MsgID::OpenRotateWnd);
    Run(500);
    RotateWnd* wnd = mgr.rotateWnd();
    ASSERT_TRUE(wnd && wnd->IsShowing());
    ASSERT_TRUE(Button("_Spin")->visible());
    EXPECT_FALSE(Button("_LookAdsBtn")->visible());
    EXPECT_EQ(Button("_Spin")->text(), "Free Spin");

    TapCentre(Button("_Spin"));
    Run(100);
    ASSERT_TRUE(wnd->wheel().spinning());
    EXPECT_FALSE(gui::Stage::inst().touchEnabled());
    EXPECT_FALSE(LuckySpinMgr::FreeSpinAvailable());

    Run(7000);
    EXPECT_FALSE(wnd->wheel().spinning());
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], SpinWheel::PrizeAt(wnd->wheel().rotation()));
    EXPECT_TRUE(gui::Stage::inst().touchEnabled());
    EXPECT_EQ(LuckySpinMgr::SpinsLeftToday(), 5);
    Run(1000);
    EXPECT_FALSE(wnd->IsAlive());
}

TEST_F(RotateWndTest, WithoutTheFreeSpinAVideoPaysForOneAndAGrantedSpinCallsBack) {
    LuckySpinMgr::MarkSpunToday();
    bool hasVideo = false;
    struct VideoState : MessageReceiver {
        explicit VideoState(bool& has) {
            RegisterHandler(MsgID::HasVideo, [&has](IMessage&) { return MsgRstBool::Get(has); });
        }
    } videoState(hasVideo);

    MsgSender::SendNil(MsgID::OpenRotateWnd);
    Run(500);
    gui::GButton* video = Button("_LookAdsBtn");
    ASSERT_TRUE(video->visible());
    EXPECT_FALSE(Button("_Spin")->visible());
    EXPECT_EQ(video->text(), "Spin +1");
    EXPECT_FALSE(video->enabled());
    hasVideo = true;
    Run(32);
    EXPECT_TRUE(video->enabled());

    probe.videoSucceeds = false;
    TapCentre(video);
    Run(100);
    EXPECT_FALSE(mgr.rotateWnd()->wheel().spinning());
    probe.videoSucceeds = true;
    TapCentre(video);
    Run(100);
    EXPECT_TRUE(mgr.rotateWnd()->wheel().spinning());
    Run(8000);
    EXPECT_EQ(rewards.size(), 1u);

    // A spin the opener already paid for: free here, and the opener hears when the window is done.
    int calledBack = 0;
    size_t rewardsWhenCalledBack = 0;
    MsgSender::SendInt2Cb(MsgID::OpenRotateWnd, 0, 0, [&] {
        ++calledBack;
        rewardsWhenCalledBack = rewards.size();
    });
    Run(500);
    ASSERT_TRUE(Button("_Spin")->visible());
    TapCentre(Button("_Spin"));
    Run(9000);  // the longest spin (just under 7 s), 0.5 s, the prize, 0.5 s and the hide transition
    EXPECT_EQ(calledBack, 1);
    EXPECT_EQ(rewardsWhenCalledBack, 2u);  // after the prize went to the reward window
    EXPECT_FALSE(mgr.rotateWnd()->IsAlive());
    EXPECT_EQ(LuckySpinMgr::SpinsLeftToday(), 4);
}

TEST_F(RotateWndTest, RewardBoxPaysOnceThePrizeOrTheVideoPrizeAndNeverLosesItOnAClose) {
    struct Case {
        const char* how;
        int prize;
        bool videoWatched;  // the video is asked first (and fails when false)
        const char* then;   // what the player does next: claim, close, or nothing
        int paid;
    };
    const Case cases[] = {
        {"claim", 150, false, "claim", 150},
        {"video x2", 150, true, "", 300},
        {"video x3", 50, true, "", 150},
        {"failed video, claim", 150, false, "claim", 150},
        {"close button", 115, false, "close", 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int before = Coins();
        int calledBack = 0;
        MsgSender::SendInt2Cb(MsgID::RotateRewardWnd, 1, c.prize, [&] { ++calledBack; });
        Run(500);
        SpinBoxWnd* box = mgr.spinBoxWnd();
        ASSERT_TRUE(box && box->IsShowing());
        if (std::string_view(c.how).find("video") != std::string_view::npos) {
            probe.videoSucceeds = c.videoWatched;
            Click(*box, "_LookAds");
            Run(3000);
        }
        const std::string_view then = c.then;
        if (then == "claim") Click(*box, "_Claim");
        if (then == "close") {
            ASSERT_NE(box->CloseBtn.get(), nullptr);
            TapCentre(box->CloseBtn.get());
        }
        Run(3000);
        EXPECT_EQ(Coins() - before, c.paid);
        EXPECT_FALSE(box->IsAlive());
        EXPECT_EQ(calledBack, 1);
        probe.videoSucceeds = true;
    }
}

TEST_F(LuckySpinTest, RewardBoxOffersTheVideoPrizeAndRefusesAnEmptyPrize) {
    struct Case {
        int prize, videoPrize, factor;
    };
    for (const Case& c : {Case{150, 300, 2}, Case{100, 200, 2}, Case{50, 150, 3}, Case{99, 199, 2}}) {
        SpinBoxWnd box;
        box.SetPrize(c.prize, {});
        EXPECT_EQ(box.videoPrize(), c.videoPrize);
        EXPECT_EQ(box.videoFactor(), c.factor);
    }
    MsgSender::SendInt2Cb(MsgID::RotateRewardWnd, 1, 0, [] {});
    EXPECT_EQ(mgr.spinBoxWnd(), nullptr);
    EXPECT_EQ(LogCount("a spin reward of 0 coins"), 1);
}

}  // namespace
}  // namespace game::test
