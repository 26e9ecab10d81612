// Four minutes without a touch: dimming, the stop window and its report, and waking up.
#include "MenuFixture.h"
#include "services/BrightnessOverlay.h"

namespace game::test {
namespace {

// Feeds AutoBrightness frames of 1/60 s with a touch flag and checks what 240 idle seconds bring:
// the veil, a changed frame rate, and the OpenStopWnd message that StopWndMgr answers with its
// window. That manager has to be initialised after the base set-up and before the message is sent.
// Brightness and frame rate are process-wide, so TearDown puts both back.
class IdleTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        stop.InitMgr();
    }
    void TearDown() override {
        BrightnessOverlay::SetApplicationBrightnessTo(-1);
        platform::Time::SetTargetFrameRate(platform::Time::ScreenRefreshRate());
        MenuTest::TearDown();
    }
    // Whole seconds without a touch, in 60 frames a second.
    void Idle(AutoBrightness& dimmer, int seconds) {
        // Adding 1/60 as a float drifts a little, so the tests stop at 239 and 241 seconds instead
        // of exactly 240.
        for (int i = 0; i < seconds * 60; ++i) dimmer.Step(1.0f / 60, false);
    }
    StopWndMgr stop;
};

TEST_F(IdleTest, DimsAndOpensTheStopWindowOnceAfterFourMinutes) {
    AutoBrightness dimmer;
    Idle(dimmer, 239);
    EXPECT_FALSE(dimmer.dimmed());
    EXPECT_EQ(Count(MsgID::OpenStopWnd), 0);
    EXPECT_EQ(BrightnessOverlay::CurrentAlpha(), 0);

    Idle(dimmer, 2);
    EXPECT_TRUE(dimmer.dimmed());
    EXPECT_EQ(Count(MsgID::OpenStopWnd), 1);
    EXPECT_TRUE(Live("StopWnd"));
    auto logs = Of(MsgID::UmengLog);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text1, "Brightness");
    EXPECT_EQ(logs[0].text2, "触发降低屏幕亮度");
    EXPECT_GT(BrightnessOverlay::CurrentAlpha(), 0.5f);
    EXPECT_EQ(platform::Time::targetFrameRate(), 0);

    // Ten more idle minutes hold two further spans of four minutes, yet the message is not sent
    // again.
    Idle(dimmer, 600);
    EXPECT_EQ(Count(MsgID::OpenStopWnd), 1);

    dimmer.Step(1.0f / 60, true);
    EXPECT_FALSE(dimmer.dimmed());
    EXPECT_EQ(BrightnessOverlay::CurrentAlpha(), 0);
    EXPECT_EQ(platform::Time::targetFrameRate(), platform::Time::ScreenRefreshRate());
}

TEST_F(IdleTest, ATouchStartsTheFourMinutesAgain) {
    AutoBrightness dimmer;
    Idle(dimmer, 200);
    dimmer.Step(1.0f / 60, true);
    // Without the reset by the touch, 200 + 200 would be far beyond 240. Counted from the touch,
    // the limit falls within the 41 seconds that follow.
    Idle(dimmer, 200);
    EXPECT_FALSE(dimmer.dimmed());
    Idle(dimmer, 41);
    EXPECT_TRUE(dimmer.dimmed());
}

TEST_F(IdleTest, TheVeilLetsTheWakingTapThroughToTheStopWindow) {
    AutoBrightness dimmer;
    Idle(dimmer, 241);
    Run(400);
    ASSERT_TRUE(Live("StopWnd"));
    sent.clear();
    // The tap takes the normal input path with the veil still up, so it reaches the button only if
    // the veil does not take it.
    TapCentre(stop.window()->GetView()->GetChild("_CloseBtn"));
    EXPECT_TRUE(stop.window()->Closing);
}

TEST_F(IdleTest, ClosingTheStopWindowReportsTheWholeSecondsAwayOnceAndAsksForAnInterstitial) {
    MsgSender::SendNil(MsgID::OpenStopWnd);
    // 73500 ms become 4594 frames, or 73504 ms, which is reported as 73 because part seconds are
    // dropped.
    Run(73500);
    sent.clear();
    stop.window()->Close();
    // The second call comes while the window is already closing and must add neither a report nor
    // an advert.
    stop.window()->Close();
    auto logs = Of(MsgID::UmengLog);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text1, "OpenStopTime");
    EXPECT_EQ(logs[0].text2, "离线时间:73");
    Run(400);
    EXPECT_FALSE(Live("StopWnd"));
    EXPECT_EQ(Count(MsgID::ShowInterstitial), 1);
}

}  // namespace
}  // namespace game::test
