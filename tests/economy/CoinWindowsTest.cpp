// The coin windows: rewards that come only after a watched video, the online box's clock, the piggy
// bank and the star chest.
#include "EconomyUiFixture.h"

namespace game::test {
namespace {

// Opens the coin windows, taps their buttons and follows the money from the video's answer to the
// balance. The probe plays the video service: it answers at once with success or failure, or keeps
// the callback so that a test can answer later. Run moves time on in milliseconds, which lets
// windows open, coins land and waits pass before the next check. Other tests build layouts from
// the package and measure them, so that amounts, stars and the meter's needle do not cover one
// another.
class CoinWindowsTest : public EconomyUiTest {};

TEST_F(CoinWindowsTest, ShopFreeEntryPaysAfterASuccessfulVideoOnlyAndRefreshesTheCoinButton) {
    MsgSender::SendNil(MsgID::OpenShop);
    Run(400);
    ShopWnd* shop = coins.Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(MsgSender::SendNil(MsgID::OpendShop)->AsBool());
    EXPECT_EQ(shop->tabBar(), nullptr);  // a popup

    // A failed video still counts as a request, so the test can tell an unpaid video from a tap
    // that missed the button.
    probe.videoSucceeds = false;
    TapCentre(shop->GetView()->GetChildByPath("_Panel._FreeBtn._Btn"));
    Run(3000);
    EXPECT_EQ(probe.videoRequests, 1);
    EXPECT_EQ(Coins(), 100);

    probe.videoSucceeds = true;
    TapCentre(shop->GetView()->GetChildByPath("_Panel._FreeBtn._Btn"));
    EXPECT_EQ(Coins(), 100);  // the coins count when they land
    Run(3000);
    EXPECT_EQ(Coins(), 200);
    EXPECT_TRUE(shop->CoinsReceived());
    EXPECT_EQ(CoinButtonText(*shop), "200");
    // No limit on the free entry.
    TapCentre(shop->GetView()->GetChildByPath("_Panel._FreeBtn._Btn"));
    Run(3000);
    EXPECT_EQ(Coins(), 300);
    // A video that ends after the shop went still pays.
    probe.answerVideos = false;
    TapCentre(shop->GetView()->GetChildByPath("_Panel._FreeBtn._Btn"));
    ASSERT_TRUE(probe.pendingVideo);
    shop->CloseNow();
    probe.pendingVideo(true);
    Run(3000);
    EXPECT_EQ(Coins(), 400);
}

TEST_F(CoinWindowsTest, ShopAsATabShowsTheTabBarAndGivesThePanelRoomForIt) {
    MsgSender::SendInt(MsgID::OpenShop, 0);  // any int asks for the tab
    Run(400);
    ShopWnd* shop = coins.Shop();
    ASSERT_NE(shop->tabBar(), nullptr);
    EXPECT_EQ(shop->tabBar()->CurrentTab(), MenuTab::STORE);
    gui::GObject* panel = shop->GetView()->GetChild("_Panel");
    // The panel gives up kTabPanelShrink of its 640 units to the tab bar; as a popup it gets them
    // back.
    EXPECT_FLOAT_EQ(panel->height(), 640 - ShopWnd::kTabPanelShrink);
    EXPECT_EQ(shop->GetView()->GetController("c1")->selectedIndex(), 0);
    EXPECT_FALSE(shop->CloseBtn->visible());
    // Reopened as a popup, the same window drops the bar and takes its full height again.
    MsgSender::SendNil(MsgID::OpenShop);
    // Checked without running any time: the switch to a popup happens within the message itself.
    // The shop and panel pointers are reused, so this also relies on the window object being kept.
    EXPECT_EQ(shop->tabBar(), nullptr);
    EXPECT_FLOAT_EQ(panel->height(), 640);
}

TEST_F(CoinWindowsTest, TheBackKeyClosesAPopupButNotTheShopTab) {
    const auto back = [] { gui::Automation::HandleInput({platform::InputEvent::Kind::Back, 0, 0}); };
    // The shop is open as a tab, so the back key must leave it alive. The same key closes it
    // further down, once it has been reopened as a popup.
    MsgSender::SendInt(MsgID::OpenShop, 1);
    Run(400);
    back();
    Run(600);
    EXPECT_TRUE(coins.Shop()->IsAlive());
    MsgSender::SendInt(MsgID::OpenFreeCoins, 0);
    Run(400);
    back();  // only the top window takes it
    Run(600);
    EXPECT_FALSE(coins.FreeCoins()->IsAlive());
    EXPECT_TRUE(coins.Shop()->IsAlive());
    MsgSender::SendNil(MsgID::OpenShop);
    Run(400);
    back();
    Run(600);
    EXPECT_FALSE(coins.Shop()->IsAlive());
}

TEST_F(CoinWindowsTest, FixedFreeCoinsPayAHundredAfterTheVideoAndClose) {
    // The value picks the window: 0 opens the fixed reward, 1 opens the one with the meter.
    MsgSender::SendInt(MsgID::OpenFreeCoins, 0);
    Run(400);
    FreeCoinsWnd* w = coins.FreeCoins();
    ASSERT_NE(w, nullptr);
    probe.videoSucceeds = false;
    Click(*w, "_LookAdsBtn");
    Run(2000);
    EXPECT_EQ(Coins(), 100);
    // After a failed video the window stays open, so the player can try again.
    EXPECT_TRUE(w->IsAlive());
    probe.videoSucceeds = true;
    Click(*w, "_LookAdsBtn");
    Run(3000);
    EXPECT_EQ(Coins(), 200);
    // The manager still holds the closed window, which is why it can be asked whether it is alive.
    EXPECT_FALSE(w->IsAlive());
}

TEST_F(CoinWindowsTest, MeterPaysTheValueShownWhenTheVideoEndsNotWhenItWasAsked) {
    MsgSender::SendInt(MsgID::OpenFreeCoins, 1);
    Run(300);
    FreeCoinsWndA* w = coins.FreeCoinsMeter();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->meter(), nullptr);
    EXPECT_TRUE(w->meter()->Running());
    probe.answerVideos = false;
    Click(*w, "_LookAdsBtn");
    ASSERT_TRUE(probe.pendingVideo);
    Run(700);  // the needle keeps swinging while the video plays
    // Read right before the callback runs, with no time passing in between, so it is the value on
    // which the meter stops.
    const int shown = w->meter()->Value();
    probe.pendingVideo(true);
    EXPECT_FALSE(w->meter()->Running());
    Run(3000);
    EXPECT_EQ(Coins(), 100 + shown);
    EXPECT_FALSE(w->IsAlive());
}

// The box a child covers on screen, turned and scaled as it is drawn.
gui::Rect RootBox(const gui::GObject& o) {
    // The bounds start inverted, so the first corner replaces all four. Every corner is needed
    // because a turn can make any of them the outermost: a 100 by 20 box turned by 90 degrees
    // covers 20 by 100.
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (gui::Vec2 corner : {gui::Vec2{0, 0}, gui::Vec2{o.width(), 0}, gui::Vec2{0, o.height()},
                             gui::Vec2{o.width(), o.height()}}) {
        const gui::Vec2 p = o.LocalToRoot(corner);
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

// The dial sits inside the frame with its rim whole, and the needle stops just under the sector it
// lights: the value it pays stays in view.
TEST_F(CoinWindowsTest, MeterNeedlePointsAtTheLitSectorWithoutCoveringItsValue) {
    MsgSender::SendInt(MsgID::OpenFreeCoins, 1);
    Run(600);
    FreeCoinsWndA* w = coins.FreeCoinsMeter();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->meter(), nullptr);
    // Stopped first, or the swing could move the needle away from the angles set below.
    w->meter()->Stop();
    gui::GComponent* view = w->GetView();
    gui::GObject* panel = view->GetChild("_BtmPanel");
    gui::GObject* dial = view->FindChildByPath("_Content.zhuanpan.dial");
    gui::GObject* needle = view->FindChildByPath("_Content.zhuanpan._TopBtn");
    ASSERT_TRUE(panel && dial && needle);
    const gui::Rect frame = RootBox(*panel), face = RootBox(*dial);
    EXPECT_GE(face.x, frame.x + 8);
    EXPECT_LE(face.x + face.w, frame.x + frame.w - 8);
    for (size_t i = 0; i < RewardMeter::kSectors.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& sector = RewardMeter::kSectors[i];
        // The middle of a sector is clear of its borders, so the value shown can belong to that
        // sector alone.
        needle->SetRotation((sector.lowerDeg + sector.upperDeg) / 2);
        w->meter()->Show(needle->rotation());
        ASSERT_EQ(w->meter()->Value(), sector.coins);
        gui::GObject* item = view->FindChildByPath("_Content.zhuanpan.item" + std::to_string(i));
        ASSERT_NE(item, nullptr);
        const gui::Rect label = RootBox(*item);
        // The tip is the middle of the needle's top edge, carried through its rotation to screen
        // coordinates.
        const gui::Vec2 tip = needle->LocalToRoot({needle->width() / 2, 0});
        EXPECT_GT(tip.x, label.x);
        EXPECT_LT(tip.x, label.x + label.w);
        // Y grows downwards, so a larger y than the label's bottom edge puts the tip below the
        // value.
        EXPECT_GT(tip.y, label.y + label.h) << "the needle's tip is over the value";
    }
}

// The reward windows' amount: the coin and the number centred as a pair on their pill, a short number
// and a long one alike; one too long for the pill shrinks inside it.
TEST_F(CoinWindowsTest, AmountPillsCentreTheCoinAndTheNumberAsAPair) {
    for (const char* window : {"BoxWnd", "StarClaimWnd"}) {
        auto made = gui::UIPackage::CreateObject("Game", window);
        auto* view = made ? made->As<gui::GComponent>() : nullptr;
        ASSERT_NE(view, nullptr) << window;
        // The amounts run from two digits to nine, to cover both a loose fit and a number too long
        // for the pill.
        for (int coins : {50, 100, 1500, 123456789}) {
            SCOPED_TRACE(std::string(window) + " " + std::to_string(coins));
            economy::ShowAmount(view, coins);
            gui::GObject* pill = economy::Find(view, "coinBg");
            gui::GObject* icon = economy::Find(view, "coinIcon");
            auto* amount = dynamic_cast<gui::GTextField*>(economy::Find(view, "_Coin"));
            ASSERT_TRUE(pill && icon && amount);
            EXPECT_EQ(amount->text(), std::to_string(coins));
            // A number wider than its field is shrunk to fit, so the drawn width is the smaller of
            // the two.
            const float drawn = std::min(amount->textWidth(), amount->width());
            const float left = icon->x(), right = amount->x() + drawn;
            // The pair is measured from the icon's left edge to the end of the drawn digits. The
            // middle of that span may differ from the pill's middle by at most one unit.
            EXPECT_NEAR((left + right) / 2, pill->x() + pill->width() / 2, 1);
            EXPECT_GE(left, pill->x() + 8);
            EXPECT_LE(right, pill->x() + pill->width() - 8);
            EXPECT_LE(icon->x() + icon->width(), amount->x());
        }
    }
}

// The run's end: the star the chest bar fills from stands clear of the bar's start.
TEST_F(CoinWindowsTest, TheRunEndsStarStandsClearOfTheChestBar) {
    // The layout is measured as it comes from the package, without opening the window or running
    // its animation.
    auto made = gui::UIPackage::CreateObject("Game", "ExpWnd");
    auto* view = made ? made->As<gui::GComponent>() : nullptr;
    ASSERT_NE(view, nullptr);
    gui::GObject* star = view->GetChild("_StarMin");
    gui::GObject* bar = view->GetChild("_Bar");
    gui::GObject* panel = view->GetChild("_BtmPanel");
    ASSERT_TRUE(star && bar && panel);
    // At least 8 units must lie between the star's right edge and the bar, and the same between
    // the panel's edge and the star.
    EXPECT_LE(star->x() + star->width(), bar->x() - 8);
    EXPECT_GE(star->x(), panel->x() + 8);
}

TEST(RewardMeterTest, SectorsCoverTheSwingAndTheFirstMatchWinsOnABorder) {
    struct Case {
        float deg;
        int sector;
    };
    // Angles outside the sectors give -1. The range is not symmetric: -26 still belongs to the
    // first sector, while 26 is already past the last one.
    for (const Case& c : {Case{-26.0f, 0}, Case{-15.1f, 0}, Case{-15.0f, 1}, Case{0, 2}, Case{5.1f, 2},
                          Case{15.2f, 3}, Case{25.5f, 4}, Case{-26.5f, -1}, Case{26, -1}})
        EXPECT_EQ(RewardMeter::SectorAt(c.deg), c.sector) << c.deg;
}

TEST_F(CoinWindowsTest, OnlineBoxOpensOnlyAfterTenMinutesAndPaysFiftyOrThreeTimesThatWithAVideo) {
    MsgSender::SendNil(MsgID::OpenOnlineWnd);
    // Before the wait is over the message does not even create the window.
    EXPECT_EQ(coins.OnlineBox(), nullptr);
    Run(600000);
    int closed = 0;
    // The callback is given to this opening alone, and the count of closings at the end shows that
    // it is not run again for a later one.
    MsgSender::SendInt2Cb(MsgID::OpenOnlineWnd, 0, 0, [&] { ++closed; });
    Run(400);
    OnlineBoxWnd* box = coins.OnlineBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsAlive());
    Click(*box, "_Claim");
    Run(3000);
    EXPECT_EQ(Coins(), 150);
    EXPECT_FALSE(box->IsAlive());
    EXPECT_EQ(closed, 1);

    // The next one waits another 600 s, then a video triples it.
    MsgSender::SendNil(MsgID::OpenOnlineWnd);
    Run(400);
    // The claim restarted the wait, so the existing window stays closed until another 600000
    // milliseconds have passed.
    EXPECT_FALSE(box->IsAlive());
    Run(600000);
    MsgSender::SendNil(MsgID::OpenOnlineWnd);
    Run(400);
    ASSERT_TRUE(box->IsAlive());
    probe.videoSucceeds = false;
    Click(*box, "_LookAds");
    Run(1200);
    EXPECT_EQ(Coins(), 150);
    probe.videoSucceeds = true;
    Click(*box, "_LookAds");
    Run(3000);
    // The earlier 150 plus three times 50 makes 300; the failed video before it added nothing.
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(closed, 1);  // the callback belonged to the first opening
}

TEST_F(CoinWindowsTest, AFullPiggyBankPaysEightHundredAfterThreeVideosAndStartsAgainEmpty) {
    MsgSender::SendInt(MsgID::AddPig, 800);
    // Two videos are already on record, so a single click supplies the third and pays out: 100 +
    // 800 = 900 coins. The watch count and the bank then both go back to zero.
    PlayerPrefsMgr::SetInt("_WatchCount", 2);
    MsgSender::SendNil(MsgID::OpenPigWnd);
    Run(400);
    PigWnd* pig = coins.PigWindow();
    ASSERT_NE(pig, nullptr);
    Click(*pig, "_LookAdsBtn");
    Run(3000);
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_WatchCount", -1), 0);
    EXPECT_EQ(coins.Pig(), 0);
    EXPECT_EQ(probe.TasksOf(TaskType::OpenPig), (std::vector<TaskEvent>{{TaskType::OpenPig, 1, true}}));
    // Not full: the button asks for no video.
    auto* button = dynamic_cast<gui::GButton*>(economy::Find(pig->GetView(), "_LookAdsBtn"));
    EXPECT_FALSE(button->enabled());
    // The number of requests is noted before the click, so the check holds however many videos
    // were asked for earlier.
    const int asked = probe.videoRequests;
    Click(*pig, "_LookAdsBtn");
    EXPECT_EQ(probe.videoRequests, asked);
}

TEST_F(CoinWindowsTest, StarClaimPaysTheChestOnceDoubledByAVideoAndEmptiesIt) {
    struct Case {
        const char* button;
        int paid;
    };
    for (const Case& c : {Case{"_Claim", 100}, Case{"_LookAds", 200}}) {
        // Five stars fill the chest. It is filled again for each case because a claim empties it.
        StarChest::Set(5);
        EXPECT_TRUE(StarChest::IsFull());
        const int before = Coins();
        // Declared before the window, so the flag outlives the window and the callback that refers
        // to it.
        bool called = false;
        StarClaimWnd w;
        w.SetCallback([&](bool ok) { called = ok; });
        w.Open();
        Run(400);
        Click(w, c.button);
        Run(100);
        EXPECT_FALSE(w.IsInputUnblocked()) << c.button;  // no second claim during the flight
        // The chest is emptied as soon as the claim is made, before the coins land, so the same
        // stars cannot pay twice.
        EXPECT_EQ(StarChest::Count(), 0);
        Run(3000);
        EXPECT_EQ(Coins() - before, c.paid) << c.button;
        EXPECT_FALSE(w.IsAlive());
        EXPECT_TRUE(called);
    }
    EXPECT_EQ(PlayerPrefsMgr::GetInt("CUR_STAR", -1), 0);  // what the menu reads
}

TEST_F(CoinWindowsTest, StarWindowExplainsTheChestAndContinueCloses) {
    // Three of five stars leave the chest partly filled, so the bar shows 3 while the text names
    // the full size.
    StarChest::Set(3);
    bool called = false;
    StarWnd w;
    w.SetCallback([&](bool ok) { called = ok; });
    w.Open();
    Run(400);
    auto* bar = dynamic_cast<gui::GProgressBar*>(economy::Find(w.GetView(), "_Bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 3);
    // The spaces around the 5 make sure that it stands as a number of its own and not as a digit
    // of a longer one.
    EXPECT_NE(economy::Find(w.GetView(), "_DescLab")->text().find(" 5 "), std::string::npos);
    Click(w, "_Continue");
    Run(600);
    EXPECT_FALSE(w.IsAlive());
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace game::test
