// The window manager: its list, broadcasts, ticks, banner report, idle notice and click sound.
#include "WindowFixture.h"

namespace game::test {
namespace {

TEST_F(WindowTest, BannerReportCarriesTheTopWindowsWish) {
    SentMessages sent;
    TestWindow& b = Make("Plain", 4);
    TestWindow& a = Make("Bare", IBannerMode::kNoBannerWish);
    b.Open();
    a.Open();  // created after b: later in the list

    // The report goes out once more than 100 ms have passed: on the 7th frame of 16 ms.
    for (int i = 0; i < 6; ++i) manager->OnUpdate(16);
    EXPECT_EQ(sent.Count(MsgID::AdsPos), 0);
    manager->OnUpdate(16);
    ASSERT_EQ(sent.Count(MsgID::AdsPos), 1);
    EXPECT_EQ(sent.Of(MsgID::AdsPos)[0].value, 4) << "a has no wish, so b below it decides";

    // b brought to the front again still counts as below a (creation order), and a hidden window
    // below a is skipped only when it is not the first of the list.
    b.Open();
    EXPECT_EQ(manager->TopWindow(), &b);

    b.CloseNow();
    EXPECT_EQ(manager->TopWindow(), &a) << "the first window of the list, whatever it wants";
    sent.sent.clear();
    for (int i = 0; i < 7; ++i) manager->OnUpdate(16);
    ASSERT_EQ(sent.Count(MsgID::AdsPos), 1);
    EXPECT_EQ(sent.Of(MsgID::AdsPos)[0].value, 255);

    a.CloseNow();
    EXPECT_EQ(manager->TopWindow(), nullptr);
    sent.sent.clear();
    for (int i = 0; i < 20; ++i) manager->OnUpdate(16);
    EXPECT_EQ(sent.Count(MsgID::AdsPos), 0);
}

TEST_F(WindowTest, TopWindowSkipsHiddenWindowsAboveTheFirst) {
    TestWindow& first = Make("Bare", 7);
    TestWindow& second = Make("Plain", 4);
    TestWindow& third = Make("Bare", 4);
    for (TestWindow* w : {&first, &second, &third}) w->Open();
    third.Hide();  // no hide transition: hidden at once
    ASSERT_FALSE(third.IsShowing());
    EXPECT_EQ(manager->TopWindow(), &second);
    second.Hide();
    EXPECT_EQ(manager->TopWindow(), &first);
    first.Hide();
    EXPECT_EQ(manager->TopWindow(), &first) << "reached the first window";
}

TEST_F(WindowTest, RefashCoinReachesEveryWindowHiddenOnesToo) {
    TestWindow& shown = Make("Plain");
    TestWindow& hidden = Make("UpIn");
    TestWindow& bare = Make("Bare");
    for (TestWindow* w : {&shown, &hidden, &bare}) w->Open();
    hidden.Hide();
    Run(400);
    ASSERT_FALSE(hidden.IsShowing());

    IMessageResult* result = MsgSender::SendInt(MsgID::RefashCoin, 1500);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->AsInt(), 1);
    for (TestWindow* w : {&shown, &hidden}) {
        EXPECT_EQ(w->CoinBtn->title(), "1500");
    }
    // The icon grows to 1.8 in 0.1 s, then shrinks back to 1 in another 0.1 s.
    float peak[2] = {1, 1};
    int peakAtMs[2] = {0, 0};
    for (int t = 16; t <= 320; t += 16) {
        gui::Automation::UpdateFrame(0.016f);
        for (int i = 0; i < 2; ++i) {
            const float s = (i == 0 ? shown : hidden).CoinIcon->scaleX();
            if (s > peak[i]) {
                peak[i] = s;
                peakAtMs[i] = t;
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(peak[i], 1.7f);
        EXPECT_LE(peak[i], 1.8f);
        EXPECT_NEAR(peakAtMs[i], 100, 20);
    }
    for (TestWindow* w : {&shown, &hidden}) EXPECT_FLOAT_EQ(w->CoinIcon->scaleX(), 1.0f);
}

TEST_F(WindowTest, LanguageAndThemeBroadcastsAndTicksReachEveryLiveWindow) {
    TestWindow& a = Make("Plain");
    TestWindow& b = Make("Bare");
    a.Open();
    b.Open();
    EXPECT_EQ(a.textRefreshes, 1) << "OnOpen sets the texts";
    EXPECT_EQ(MsgSender::SendNil(MsgID::ChangeLge)->AsInt(), 1);
    EXPECT_EQ(a.textRefreshes, 2);
    EXPECT_EQ(b.textRefreshes, 2);
    EXPECT_EQ(MsgSender::SendNil(MsgID::ChangeTheme)->AsInt(), 1);
    manager->OnUpdate(32);
    EXPECT_EQ(a.tickedMs, 32);
    EXPECT_EQ(b.tickedMs, 32);
    b.CloseNow();
    MsgSender::SendNil(MsgID::ChangeLge);
    manager->OnUpdate(16);
    EXPECT_EQ(b.textRefreshes, 2) << "a closed window is out of the list";
    EXPECT_EQ(b.tickedMs, 32);
}

// A window whose tick closes another window and opens a third: the walk stays safe and sees the list
// as it was when it began.
class Juggler : public TestWindow {
  public:
    using TestWindow::TestWindow;
    void OnUpdate(int elapsedMs) override {
        TestWindow::OnUpdate(elapsedMs);
        if (victim && victim->IsAlive()) victim->CloseNow();
        if (newcomer && !newcomer->IsAlive()) newcomer->Open();
    }
    TestWindow* victim = nullptr;
    TestWindow* newcomer = nullptr;
};

TEST_F(WindowTest, TicksSurviveWindowsOpeningAndClosingDuringTheWalk) {
    Juggler juggler("Bare");
    TestWindow& victim = Make("Plain");
    TestWindow& newcomer = Make("Bare");
    juggler.victim = &victim;
    juggler.newcomer = &newcomer;
    juggler.Open();
    victim.Open();
    manager->OnUpdate(16);
    EXPECT_EQ(victim.tickedMs, 0) << "closed before its turn";
    EXPECT_EQ(newcomer.tickedMs, 0) << "opened during the walk: ticked from the next frame";
    manager->OnUpdate(16);
    EXPECT_EQ(newcomer.tickedMs, 16);
    juggler.CloseNow();
}

TEST_F(WindowTest, IdleNoticeAfterThirtySecondsWithoutATouch) {
    SentMessages sent;
    TestWindow& w = Make("Plain");
    w.Open();
    for (int i = 0; i < 29; ++i) manager->OnUpdate(1000);
    TapCentre(w.Frame.get());  // a touch anywhere in a window
    EXPECT_EQ(manager->idleMs(), 0);
    manager->OnUpdate(30000);
    EXPECT_EQ(sent.Count(MsgID::NoClicksForLongTime), 0) << "30000 ms is not yet enough";
    EXPECT_FALSE(manager->idleNoticeSent());
    manager->OnUpdate(16);
    EXPECT_EQ(sent.Count(MsgID::NoClicksForLongTime), 1);
    EXPECT_TRUE(manager->idleNoticeSent());
    // Repeated every 2.2 s until the next touch.
    for (int i = 0; i < 2200 / 16; ++i) manager->OnUpdate(16);
    EXPECT_EQ(sent.Count(MsgID::NoClicksForLongTime), 2);
    TapCentre(w.Frame.get());
    EXPECT_FALSE(manager->idleNoticeSent());
    for (int i = 0; i < 5; ++i) manager->OnUpdate(1000);
    EXPECT_EQ(sent.Count(MsgID::NoClicksForLongTime), 2);
}

TEST_F(WindowTest, ClicksInsideWindowsPlayTheClickSound) {
    SentMessages sent;
    TestWindow& w = Make("Plain");
    w.Open();
    TapCentre(w.GetView()->FindChild("_OK"));
    TapCentre(w.Frame.get());
    const auto sounds = sent.Of(MsgID::PlayClipSound);
    ASSERT_EQ(sounds.size(), 2u);
    for (const auto& s : sounds) EXPECT_EQ(s.text, "通用-点击（界面）");
}

TEST_F(WindowTest, LiveWindowsListsPackageNameAndState) {
    TestWindow& a = Make("Plain");
    TestWindow& b = Make("UpIn");
    a.Open();
    b.Open();
    b.Hide();
    Run(400);
    const std::vector<WindowInfo> live = manager->LiveWindows();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].pkg, "WinTest");
    EXPECT_EQ(live[0].name, "Plain");
    EXPECT_TRUE(live[0].showing);
    EXPECT_EQ(live[1].name, "UpIn");
    EXPECT_FALSE(live[1].showing);
}

TEST_F(WindowTest, AWindowDestroyedWithALiveViewLeavesTheManager) {
    {
        TestWindow w("Plain");
        w.Open();
        EXPECT_EQ(manager->Windows().size(), 1u);
    }
    EXPECT_TRUE(manager->Windows().empty());
    EXPECT_EQ(manager->WindowLayer()->numChildren(), 0);
}

}  // namespace
}  // namespace game::test
