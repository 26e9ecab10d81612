// A window's life: creation from its package, show and hide transitions, closing, the cover, the
// frame, the coin button and the theme header.
#include "WindowFixture.h"

namespace game::test {
namespace {

// UpIn and LeftIn each carry both hide transitions, so the right one must be picked by how the
// window came in: up_in pairs with down_out, left_in with right_out.
TEST_F(WindowTest, ShowAndHideTransitionsFollowWhatTheViewHas) {
    struct Case {
        const char* wnd;
        const char* show;  // "" = none
        const char* hide;
    };
    const Case cases[] = {
        {"UpIn", "up_in", "down_out"}, {"LeftIn", "left_in", "right_out"}, {"Plain", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wnd);
        TestWindow& w = Make(c.wnd);
        for (int round = 0; round < 6; ++round) {
            w.Open();
            ASSERT_TRUE(w.IsShowing());
            EXPECT_EQ(w.PlayingName(), c.show);
            // The fixture's transitions last 0.25 s, so 300 ms sees each one through to its end.
            Run(300);
            w.Close();
            if (*c.hide == '\0') {
                EXPECT_FALSE(w.IsAlive()) << "no hide transition: destroyed at once";
                continue;
            }
            EXPECT_EQ(w.PlayingName(), c.hide);
            EXPECT_TRUE(w.IsAlive());
            Run(300);
            EXPECT_FALSE(w.IsAlive());
        }
        // One window object went through six full lives: each Open after a finished close builds a
        // new view and calls OnOpen again.
        EXPECT_EQ(w.opened, 6);
        EXPECT_EQ(w.closed, 6);
    }
}

TEST_F(WindowTest, AWindowWithBothShowTransitionsLeavesTheWayItCame) {
    TestWindow& w = Make("Both");
    bool sawUp = false, sawLeft = false;
    // The show transition varies from one opening to the next. If both are equally likely, 40
    // rounds miss one of them with a chance of about 2 in 2^40.
    for (int round = 0; round < 40; ++round) {
        w.Open();
        // The name has to be read before Run, because afterwards nothing is playing and there
        // would be nothing to compare the hide with.
        const std::string show = w.PlayingName();
        Run(300);
        w.Close();
        EXPECT_EQ(w.PlayingName(), show == "up_in" ? "down_out" : "right_out") << show;
        sawUp |= show == "up_in";
        sawLeft |= show == "left_in";
        Run(300);
    }
    EXPECT_TRUE(sawUp && sawLeft) << "both show transitions are chosen";
}

TEST_F(WindowTest, OpenBuildsTheViewOnceAndBringsItToTheFront) {
    TestWindow& a = Make("Plain");
    TestWindow& b = Make("Bare");
    a.Open();
    b.Open();
    gui::GComponent* layer = manager->WindowLayer();
    ASSERT_NE(layer, nullptr);
    // With two views in the layer, index 1 is the front one. It is b here and becomes a after the
    // second Open below.
    EXPECT_EQ(layer->GetChildAt(1), b.GetView());
    // The view fills the screen with its centre on AppParam::offxy.
    EXPECT_EQ(a.GetView()->size(), (gui::Vec2{720, 1280}));
    EXPECT_EQ(a.GetView()->LocalToRoot({0, 0}), (gui::Vec2{0, 0}));

    gui::GComponent* firstView = a.GetView();
    a.Open();
    EXPECT_EQ(a.GetView(), firstView) << "not rebuilt";
    // Opening a window that is already open skips OnOpen but still calls OnShown, so work for each
    // showing belongs in OnShown.
    EXPECT_EQ(a.opened, 1);
    EXPECT_EQ(a.shown, 2);
    EXPECT_EQ(layer->GetChildAt(1), a.GetView());
    // The list keeps creation order even though a is on top now.
    ASSERT_EQ(manager->Windows().size(), 2u);
    EXPECT_EQ(manager->Windows()[0], &a);
}

TEST_F(WindowTest, CloseWithoutAViewOnlyMarksClosingAndOpenStartsAfresh) {
    TestWindow& w = Make("Plain");
    w.Close();
    EXPECT_TRUE(w.Closing);
    EXPECT_FALSE(w.IsAlive());
    // TestWindow counts a close only while a view exists, so this stays 0 even if OnClose was
    // called.
    EXPECT_EQ(w.closed, 0);
    EXPECT_TRUE(manager->Windows().empty());
    w.Open();
    EXPECT_FALSE(w.Closing);
    EXPECT_TRUE(w.IsShowing());
    EXPECT_EQ(w.opened, 1);
    // A second Close while closing is ignored; after it finished, Open rebuilds and calls OnOpen again.
    w.CloseNow();
    w.CloseNow();
    EXPECT_EQ(w.closed, 1);
    w.Open();
    EXPECT_EQ(w.opened, 2);
}

TEST_F(WindowTest, TwoCloseClicksWithinTheDelayCloseOnce) {
    TestWindow& w = Make("Plain");
    w.Open();
    ASSERT_TRUE(w.CloseBtn);
    w.CloseBtn->FireClick();
    EXPECT_TRUE(w.Occluder) << "the cover blocks input at once";
    Run(100);
    w.CloseBtn->FireClick();
    EXPECT_TRUE(w.IsAlive()) << "closes only after 0.2 s";
    // This is 250 ms after the first click. Had the second click restarted the 0.2 s delay, the
    // window would live until 300 ms and the next check would fail.
    Run(150);
    EXPECT_FALSE(w.IsAlive());
    // Leaves time for a close queued by the second click to run, which would show up in the count.
    Run(300);
    EXPECT_EQ(w.closed, 1);

    // Reopened, a real tap on the close button works again, and the cover stops a second tap.
    w.Open();
    TapCentre(w.CloseBtn.get());
    EXPECT_TRUE(w.closePending());
    TapCentre(w.CloseBtn.get());
    Run(250);
    EXPECT_FALSE(w.IsAlive());
    EXPECT_EQ(w.closed, 2);
}

TEST_F(WindowTest, ClosingCoversTheWindowSoTapsDoNotReachIt) {
    TestWindow& w = Make("UpIn");
    w.Open();
    Run(300);
    int okClicks = 0;
    auto* ok = dynamic_cast<gui::GButton*>(w.GetView()->FindChild("_OK"));
    ASSERT_NE(ok, nullptr);
    ok->onClick().Add([&](gui::EventContext&) { ++okClicks; });
    EXPECT_TRUE(w.IsInputUnblocked()) << "asking does not put up a blocking cover";
    TapCentre(ok);
    EXPECT_EQ(okClicks, 1);
    w.BlockInput();
    TapCentre(ok);
    EXPECT_EQ(okClicks, 1);
    w.UnblockInput();
    TapCentre(ok);
    EXPECT_EQ(okClicks, 2);
    // UpIn has a hide transition, so its view, and with it ok, outlives this call. In a window
    // without one, Close destroys the view at once and ok would dangle in the tap below.
    w.Close();
    EXPECT_FALSE(w.IsInputUnblocked());
    TapCentre(ok);
    EXPECT_EQ(okClicks, 2);
}

TEST_F(WindowTest, OpeningAgainWhileClosingOrHidingKeepsTheWindow) {
    TestWindow& w = Make("UpIn");
    w.Open();
    Run(300);
    w.Close();
    // 100 ms falls inside the 0.25 s hide, so Open has to interrupt it.
    Run(100);
    w.Open();
    // Runs well past the moment when the interrupted hide would have ended, so a completion left
    // over from it would have destroyed the window by now.
    Run(500);
    EXPECT_TRUE(w.IsShowing()) << "the interrupted hide must not destroy the reopened window";
    EXPECT_FALSE(w.Closing);
    EXPECT_TRUE(w.IsInputUnblocked());

    w.Hide();
    Run(100);
    w.Open();
    Run(500);
    EXPECT_TRUE(w.IsShowing());
    // Neither the close nor the hide was completed, so the view was never rebuilt and OnOpen ran
    // only the first time.
    EXPECT_EQ(w.opened, 1);
}

TEST_F(WindowTest, HideKeepsTheViewAndOpenShowsItAgain) {
    TestWindow& w = Make("UpIn");
    w.Open();
    Run(300);
    w.Hide();
    EXPECT_TRUE(w.Occluder);
    Run(300);
    EXPECT_TRUE(w.IsAlive());
    EXPECT_FALSE(w.IsShowing());
    EXPECT_FALSE(w.Occluder) << "OnHidden drops the cover";
    // A hidden window still counts as live; only its showing flag tells it from a visible one.
    ASSERT_EQ(manager->LiveWindows().size(), 1u);
    EXPECT_FALSE(manager->LiveWindows()[0].showing);
    w.Open();
    EXPECT_TRUE(w.IsShowing());
    EXPECT_EQ(w.opened, 1);
}

TEST_F(WindowTest, AMissingComponentLeavesTheWindowWithoutAViewAndOneLogLine) {
    std::vector<std::string> log;
    auto sub = platform::Log::Subscribe(
        [&](const std::string& text, const std::string&, platform::LogType) { log.push_back(text); });
    // Three ways to fail: a name that is not in the package, an item that is an image instead of a
    // component, and a package that does not exist.
    for (const char* wnd : {"Nope", "notAWindow", "Plain"}) {
        SCOPED_TRACE(wnd);
        log.clear();
        TestWindow& w = Make(wnd);
        // The package name must be changed before the first Open, which is when it is needed to
        // build the view.
        if (std::string(wnd) == "Plain") w.pkg = "NoSuchPackage";
        for (int i = 0; i < 3; ++i) {
            w.Open();
            EXPECT_FALSE(w.IsAlive());
            w.Hide();
            w.OnCoinsChanged(5);
            w.ChangeTheme(true);
            w.BlockInput();
            // With no view there is nothing to cover, so BlockInput must not leave the window
            // marked as blocked.
            EXPECT_TRUE(w.IsInputUnblocked());
            w.SetTitle("x");
            w.Close();
        }
        // Three failed openings give one line per window, so a window that is opened again and
        // again does not flood the log.
        EXPECT_EQ(log.size(), 1u);
        EXPECT_EQ(w.opened, 0);
    }
    EXPECT_TRUE(manager->Windows().empty());
}

TEST_F(WindowTest, FrameAndCoinButtonAreBound) {
    SentMessages sent;
    TestWindow& w = Make("Plain");
    w.Open();
    ASSERT_TRUE(w.Frame);
    EXPECT_EQ(w.Frame->name(), "_BtmPanel");
    ASSERT_TRUE(w.CloseBtn);
    ASSERT_TRUE(w.CoinBtn);
    ASSERT_TRUE(w.CoinIcon);
    EXPECT_EQ(w.CoinBtn->title(), "0") << "no coin manager answers GetCoin yet";
    EXPECT_EQ(sent.Count(MsgID::GetCoin), 1);
    // CoinIconPos holds the icon's local point (1, 1) in global coordinates, so it is compared
    // with the same conversion done here.
    const gui::Vec2 iconAt = w.CoinIcon->LocalToGlobal({1, 1});
    EXPECT_FLOAT_EQ(w.CoinIconPos.x, iconAt.x);
    EXPECT_FLOAT_EQ(w.CoinIconPos.y, iconAt.y);
    // The text is set in TestWindow::OnOpen, so a title given that early already reaches the
    // frame.
    EXPECT_EQ(w.Frame->FindChild("title")->text(), "设置");
    w.CoinBtn->FireClick();
    EXPECT_EQ(sent.Count(MsgID::OpenShop), 1);

    // Bare has only a background graph, so each optional part must stay empty without stopping the
    // window from opening.
    TestWindow& bare = Make("Bare");
    bare.Open();
    EXPECT_FALSE(bare.Frame);
    EXPECT_FALSE(bare.CloseBtn);
    EXPECT_FALSE(bare.CoinBtn);
    bare.OnCoinsChanged(3);  // nothing to show it on
}

TEST_F(WindowTest, ThemeHeaderFollowsTheBackgroundWithACrossFade) {
    // Two open windows get the same broadcast, but only the one whose FollowsTheme returns true
    // may change its header.
    TestWindow& themed = Make("Plain", WindowBase::kDefaultBannerMode, true);
    TestWindow& plain = Make("UpIn");
    themed.Open();
    plain.Open();
    auto* theme = themed.Frame->FindChild("_Theme");
    auto* gradient = themed.Frame->FindChild("_Gradient");
    EXPECT_EQ(theme->icon(), "ui://Game/beijing1");
    EXPECT_FALSE(gradient->visible());
    const std::string plainIcon = plain.Frame->FindChild("_Theme")->icon();

    ThemeData::SetBackground(3);  // broadcasts ChangeTheme
    // The new image fades in on _Gradient while _Theme keeps the old one. When the fade ends,
    // _Theme takes the new image and _Gradient is hidden again.
    EXPECT_TRUE(gradient->visible());
    EXPECT_EQ(gradient->icon(), "ui://Background4/beijing4");
    EXPECT_EQ(theme->icon(), "ui://Game/beijing1") << "the old image stays under the fade";
    Run(600);
    EXPECT_FALSE(gradient->visible());
    EXPECT_EQ(theme->icon(), "ui://Background4/beijing4");
    // SetUp does not load this package, so the theme change had to bring it in for the image to
    // resolve.
    EXPECT_NE(gui::UIPackage::GetByName("Background4"), nullptr);
    EXPECT_EQ(plain.Frame->FindChild("_Theme")->icon(), plainIcon) << "not following the theme";

    // A window opened later shows the current background at once.
    themed.CloseNow();
    themed.Open();
    EXPECT_EQ(themed.Frame->FindChild("_Theme")->icon(), "ui://Background4/beijing4");
    EXPECT_FALSE(themed.Frame->FindChild("_Gradient")->visible());
}

TEST_F(WindowTest, OpeningAndClosingAHundredTimesLeavesNothingBehind) {
    TestWindow& w = Make("Both");
    TestWindow& plain = Make("Plain");
    // Warm up: packages, textures and pools made by the first use stay.
    for (TestWindow* win : {&w, &plain}) {
        win->Open();
        Run(300);
        win->CloseBtn->FireClick();
        // A click closes after 0.2 s and the hide takes 0.25 s, about 450 ms together, so 600 ms
        // covers both.
        Run(600);
        win->OnCoinsChanged(1);
    }
    Run(300);
    // The baseline is taken after both windows have been through one full life; taken earlier, it
    // would count what the first use keeps as a leak.
    const gui::Automation::LiveCounts before = gui::Automation::CurrentLiveCounts();
    for (int i = 0; i < 100; ++i) {
        w.Open();
        w.OnCoinsChanged(i);
        // 48 ms is far short of the 0.25 s show transition, so each close also interrupts a
        // running show.
        Run(48);
        // Even rounds take the delayed path through the button and odd rounds close directly, so
        // both paths are checked for leftovers.
        if (i % 2 == 0) {
            w.CloseBtn->FireClick();
        } else {
            w.Close();
        }
        Run(600);
        plain.Open();
        plain.CloseNow();
    }
    Run(300);
    EXPECT_EQ(gui::Automation::ToString(gui::Automation::CurrentLiveCounts()),
              gui::Automation::ToString(before));
    EXPECT_TRUE(manager->Windows().empty());
    // 100 rounds and the one warm-up.
    EXPECT_EQ(w.closed, 101);
}

}  // namespace
}  // namespace game::test
