// The main menu, its tab bar and its manager, on the real "Game" package.
#include <algorithm>

#include "MenuFixture.h"

namespace game::test {
namespace {

class MenuWindowTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        menu.InitMgr();
    }
    MenuWindow* Open() {
        MsgSender::SendNil(MsgID::OpenMenuWnd);
        Run(400);  // past the show transition
        return menu.window();
    }
    // Looks the view up afresh on each call, since windows are closed and rebuilt within one test.
    // Gives null when no menu is open, so a caller that dereferences the result must first have
    // checked that Open worked.
    gui::GObject* Child(const std::string& path) {
        gui::GComponent* view = menu.window() ? menu.window()->GetView() : nullptr;
        return view ? view->FindChildByPath(path) : nullptr;
    }
    MenuMgr menu;
};

TEST_F(MenuWindowTest, EveryOtherTabClosesTheMenuAtOnceBeforeAskingForItsWindow) {
    struct Case {
        const char* button;
        MsgID id;
    };
    // _Home is left out because it is the menu's own tab; tapping it is covered by the next test.
    for (Case c : {Case{"_Shop", MsgID::OpenShop}, Case{"_Reward", MsgID::OpenReward},
                   Case{"_Theme", MsgID::OpenTheme}, Case{"_Task", MsgID::OpenTaskWnd}}) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(Open(), nullptr);
        bool menuGoneFirst = false;
        Probe tabWindow;
        tabWindow.Answer(c.id, [&](IMessage&) {
            menuGoneFirst = !Live("MenuWnd");
            return MsgRstInt::Done();
        });
        sent.clear();
        TapCentre(Child(std::string("_Menu/") + c.button));
        ASSERT_EQ(Count(c.id), 1);
        EXPECT_EQ(Of(c.id)[0].value, 1);
        EXPECT_TRUE(menuGoneFirst) << "the menu was still there when the next tab was asked for";
    }
}

TEST_F(MenuWindowTest, TheCurrentTabDoesNothing) {
    ASSERT_NE(Open(), nullptr);
    sent.clear();
    TapCentre(Child("_Menu/_Home"));
    Run(100);
    EXPECT_TRUE(Live("MenuWnd"));
    EXPECT_EQ(Count(MsgID::OpenMenuWnd), 0);
    EXPECT_EQ(Child("_Menu")->As<gui::GComponent>()->GetController("_Switch")->selectedIndex(),
              static_cast<int>(MenuTab::MENU));
}

TEST_F(MenuWindowTest, TaskRedDotIsAskedAtMostEveryFifthOfASecond) {
    int red = 0;
    Probe tasks;
    // The answer captures red by reference, so changing the variable later changes what the next
    // ask receives.
    tasks.Answer(MsgID::GetTaskRed, [&](IMessage&) { return MsgRstInt::Get(red); });
    ASSERT_NE(Open(), nullptr);
    sent.clear();
    Run(1000);
    const int asks = Count(MsgID::GetTaskRed);
    // One ask per 200 ms makes five in 1000 ms. Four is accepted too, because the first may fall
    // anywhere in the interval and frames need not land exactly on the limit.
    EXPECT_GE(asks, 4);
    EXPECT_LE(asks, 5);
    auto* dot = Child("_Menu/_Task")->As<gui::GComponent>()->GetController("_Mode");
    EXPECT_EQ(dot->selectedIndex(), 0);
    red = 2;
    // One full interval of 200 ms and 8 ms to spare, so an ask made just before red changed is
    // followed by another that sees the 2.
    Run(208);
    EXPECT_EQ(dot->selectedIndex(), 1);
}

TEST_F(MenuWindowTest, ModeButtonsStartTheirModeAndTheMenuLeaves) {
    struct Case {
        const char* button;
        MsgID id;
    };
    for (Case c : {Case{"_Start", MsgID::OpenHexaBlock}, Case{"_DiceBtn", MsgID::OpenDiceWnd}}) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(Open(), nullptr);
        sent.clear();
        TapCentre(Child(c.button));
        EXPECT_EQ(Count(c.id), 1);
        // Unlike a tab, a mode button lets the menu play out: it is marked as closing straight
        // after the tap and is gone only once more time has run.
        EXPECT_TRUE(menu.window()->Closing);
        Run(400);
        EXPECT_FALSE(Live("MenuWnd"));
    }
}

TEST_F(MenuWindowTest, StarBarFillsToTheSavedStarsAndTheChestOpensWhenFull) {
    // The chest needs more than 4 stars, which means the full bar of 5: 4 is the last value that
    // leaves it on page 0, and 5 gives page 1.
    for (int stars : {0, 3, 4, 5}) {
        SCOPED_TRACE(stars);
        PlayerPrefsMgr::SetInt("CUR_STAR", stars);
        ASSERT_NE(Open(), nullptr);
        auto* bar = Child("_Bar")->As<gui::GProgressBar>();
        auto* chest = Child("_Bar/_Box")->As<gui::GComponent>()->GetController("_Mode");
        EXPECT_EQ(bar->max(), 5);
        Run(700);
        Run(400);
        EXPECT_FLOAT_EQ(bar->shownValue(), static_cast<float>(stars));
        EXPECT_EQ(chest->selectedIndex(), stars > 4 ? 1 : 0);
        menu.window()->CloseNow();
    }
}

TEST_F(MenuWindowTest, LevelComesFromTheExperienceManagerAndStartsAtOne) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Child("_LvBtn")->text(), "1");
    menu.window()->CloseNow();
    Probe exp;
    exp.Answer(MsgID::GetLv, [](IMessage&) { return MsgRstInt::Get(12); });
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Child("_LvBtn")->text(), "12");
}

TEST_F(MenuWindowTest, BackKeyAsksToQuitOnlyWhileTheMenuIsOnTop) {
    ASSERT_NE(Open(), nullptr);
    sent.clear();
    BackKey();
    EXPECT_EQ(Count(MsgID::OpenExitWnd), 1);

    ExitWndMgr exit;
    exit.InitMgr();
    MsgSender::SendNil(MsgID::OpenExitWnd);
    Run(400);
    // The test's own OpenExitWnd was recorded as well and must not be taken for one from the back
    // key.
    sent.clear();
    BackKey();  // closes the exit window, which is on top
    EXPECT_EQ(Count(MsgID::OpenExitWnd), 0);
    EXPECT_TRUE(exit.window()->Closing);
    Run(400);
    BackKey();
    // The count has run since the last clear: the key that closed the exit window added 0 and this
    // one, with the menu on top again, adds 1.
    EXPECT_EQ(Count(MsgID::OpenExitWnd), 1);
}

TEST_F(MenuWindowTest, CloseMenuForgetsTheWindowAndTheNextOpenBuildsAFreshOne) {
    MenuWindow* first = Open();
    ASSERT_NE(first, nullptr);
    MsgSender::SendNil(MsgID::CloseMenu);
    // The manager lets go at once while the window lives on until its hide transition ends, which
    // is why the checks on it go by name from here. The pointer in first is not to be used after
    // this.
    EXPECT_EQ(menu.window(), nullptr);
    EXPECT_EQ(menu.GetStatus(), GameCoreStatus::OVER);
    EXPECT_TRUE(Live("MenuWnd")) << "the closing menu should play its hide transition";
    Run(400);
    EXPECT_FALSE(Live("MenuWnd"));
    MenuWindow* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsShowing());
    EXPECT_EQ(windows->LiveWindows().size(), 1u);
}

TEST_F(MenuWindowTest, TabTextsFollowTheLanguage) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Child("_Menu/_Shop")->text(), "Shop");
    EXPECT_EQ(Child("_DiceBtn")->text(), "Dice Merge");
    LanguageMgr::SetLanguage("Russian");
    EXPECT_EQ(Child("_Menu/_Home")->text(), "Главная");
    EXPECT_EQ(Child("_Start")->text(), "Гекса-слияние");
}

// Every language's tab labels are drawn at the smallest text size or larger, on one line or, when one
// does not fit, all on two, and never over their icons; languages whose labels fit keep one line.
TEST_F(MenuWindowTest, TabLabelsStayReadableAndClearOfTheirIconsInEveryLanguage) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* language;
        int lines;  // the page of "_Lines" + 1
    };
    // English comes again after Vietnamese, the one language here on two lines, to check that the
    // buttons return to one line.
    for (Case c : {Case{"English", 1}, Case{"ChineseSimplified", 1}, Case{"ChineseTraditional", 1},
                   Case{"Russian", 1}, Case{"French", 1}, Case{"Spanish", 1}, Case{"Japanese", 1},
                   Case{"Arabic", 1}, Case{"Korean", 1}, Case{"Portuguese", 1}, Case{"German", 1},
                   Case{"Indonesian", 1}, Case{"Vietnamese", 2}, Case{"English", 1}}) {
        SCOPED_TRACE(c.language);
        LanguageMgr::SetLanguage(c.language);
        Run(100);
        for (const char* name : {"_Shop", "_Reward", "_Home", "_Theme", "_Task"}) {
            SCOPED_TRACE(name);
            auto* button = dynamic_cast<gui::GButton*>(Child(std::string("_Menu/") + name));
            ASSERT_NE(button, nullptr);
            auto* title = dynamic_cast<gui::GTextField*>(button->GetChild("title"));
            gui::GObject* icon = button->GetChild("icon");
            ASSERT_NE(title, nullptr);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(button->GetController("_Lines")->selectedIndex() + 1, c.lines);
            // The factor by which the text must shrink to fit its box, held at 1 when it fits
            // already. A text 120 wide in a title 90 wide, with height to spare, gives 0.75, so a
            // style size of 24 is drawn at 18.
            const float shrink =
                std::min({1.0f, title->width() / title->textWidth(), title->height() / title->textHeight()});
            EXPECT_GE(title->style().size * shrink, MenuTabBar::kSmallestLabelSize - 0.01f) << title->text();
            EXPECT_LE(title->textHeight() * shrink, title->height() + 0.5f);
            // Bottom edge of the icon against top edge of the title, both taken to root
            // coordinates so that they can be compared; half a unit of overlap is tolerated.
            EXPECT_LE(icon->LocalToRoot({0, icon->height()}).y, title->LocalToRoot({0, 0}).y + 0.5f);
        }
    }
}

// The more-games button: the number of promoted games left to install, while the promotion can open.
TEST(MoreGameButtonTest, ShowsWhatIsLeftToInstallAndEndsAdsForPlayersWhoInstalledEverything) {
    // These tests run without the menu fixture, so they bring their own bus. It is declared first
    // so that it is there before the probe and outlives it.
    MessageBus bus;
    bool canOpen = true;
    Probe promotion;
    promotion.Answer(MsgID::MoreGameCanOpen, [&](IMessage&) { return MsgRstBool::Get(canOpen); });
    struct Case {
        int ready, installed;
        bool canOpen;
        bool visible;
        const char* title;
        bool removeAds;
    };
    // The title is ready minus installed: 10 - 4 gives 6 and 100 - 95 gives 5. Ads end only when
    // nothing is left and the list is long enough: 95 of 95 does it, 90 of 90 does not, and
    // neither does 95 of 100.
    for (Case c : {Case{10, 10, true, false, "", false}, Case{10, 4, true, true, "6", false},
                   Case{10, 4, false, false, "", false}, Case{95, 95, true, false, "", true},
                   Case{100, 95, true, true, "5", false}, Case{90, 90, true, false, "", false}}) {
        SCOPED_TRACE(std::to_string(c.ready) + " ready, " + std::to_string(c.installed) + " installed");
        auto button = std::make_unique<gui::GButton>();
        button->SetVisible(false);
        MoreGameButton more(button.get());
        canOpen = c.canOpen;
        bool removeAds = false;
        more.Refresh(false, c.ready, c.installed, removeAds);
        EXPECT_EQ(button->visible(), c.visible);
        if (c.visible) {
            EXPECT_EQ(button->title(), c.title);
        }
        EXPECT_EQ(removeAds, c.removeAds);
    }
}

TEST(MoreGameButtonTest, TitleIsRewrittenOnlyWhenForcedOrJustShown) {
    MessageBus bus;
    Probe promotion;
    promotion.Answer(MsgID::MoreGameCanOpen, [](IMessage&) { return MsgRstBool::Get(true); });
    auto button = std::make_unique<gui::GButton>();
    MoreGameButton more(button.get());
    bool removeAds = false;
    more.Refresh(false, 10, 4, removeAds);
    EXPECT_EQ(button->title(), "6");
    // Five are left now, but the button was already showing and nothing forces it, so it keeps the
    // old 6 until the forced call.
    more.Refresh(false, 10, 5, removeAds);
    EXPECT_EQ(button->title(), "6");
    more.Refresh(true, 10, 5, removeAds);
    EXPECT_EQ(button->title(), "5");
    more.Refresh(false, 10, 10, removeAds);  // hidden
    more.Refresh(false, 10, 7, removeAds);   // shown again
    // With 10 - 10 the button was hidden, so coming back counts as just shown and 10 - 7 is
    // written without force.
    EXPECT_EQ(button->title(), "3");
}

}  // namespace
}  // namespace game::test
