// The looks: the picker's items and what they sell, buying with coins or a video, the block set
// reaching the hexa board only when the picker closes, the single offer and the merge-block show.
#include <gtest/gtest.h>

#include <cmath>

#include "EconomyUiFixture.h"
#include "services/AdBannerView.h"

namespace game::test {
namespace {

// Counts what the looks tell the rest of the game.
class ThemeProbe : public MessageReceiver {
  public:
    ThemeProbe() {
        RegisterHandler(MsgID::ChangeTheme, [this](IMessage&) -> IMessageResult* {
            ++changeTheme;
            return nullptr;
        });
        RegisterHandler(MsgID::HexaBlockTheme, [this](IMessage&) -> IMessageResult* {
            ++hexaBlockTheme;
            return nullptr;
        });
        RegisterHandler(MsgID::OpenShop, [this](IMessage&) -> IMessageResult* {
            ++openShop;
            return nullptr;
        });
    }
    int changeTheme = 0;
    int hexaBlockTheme = 0;
    int openShop = 0;
};

class ThemeTest : public EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        themes.InitMgr();
    }
    ThemeWnd& OpenPicker(bool tab = false) {
        if (tab)
            MsgSender::SendInt(MsgID::OpenTheme, 1);
        else
            MsgSender::SendNil(MsgID::OpenTheme);
        Run(400);
        return *themes.themeWnd();
    }
    static gui::GComponent* Item(ThemeWnd& w, int tab, int index) {
        auto* panel = economy::Part<gui::GComponent>(w.GetView(), "_Panel");
        auto* list = panel ? dynamic_cast<gui::GList*>(
                                 panel->FindChild(tab == ThemeWnd::kBlockTab ? "_ListBlock" : "_ListBg"))
                           : nullptr;
        return list ? dynamic_cast<gui::GComponent*>(list->GetChildAt(index)) : nullptr;
    }
    static int ModeOf(ThemeWnd& w, int tab, int index) {
        gui::GComponent* item = Item(w, tab, index);
        gui::Controller* mode = item ? item->FindController("_Mode") : nullptr;
        return mode ? mode->selectedIndex() : -1;
    }
    static int Pref(const std::string& key) { return PlayerPrefsMgr::GetInt(key, 0); }

    ThemeProbe looks;
    ThemeMgr themes;
};

constexpr int kChoose = 0, kVideo = 1, kCoins = 2, kInUse = 3;

TEST_F(ThemeTest, FreshPickerShowsTheFirstLooksInUseAndSellsTheOthersAsTheTableSays) {
    ThemeWnd& w = OpenPicker();
    ASSERT_TRUE(w.IsShowing());
    EXPECT_EQ(w.GetTab(), ThemeWnd::kBackgroundTab);
    // Backgrounds: free in use, then video, coins, video, coins... as in cfg/theme.
    const int backgrounds[] = {kInUse, kVideo, kCoins, kVideo, kCoins, kVideo,
                               kCoins, kVideo, kCoins, kVideo, kCoins};
    for (int i = 0; i < ThemeData::kBackgroundCount; ++i) EXPECT_EQ(ModeOf(w, 0, i), backgrounds[i]) << i;
    EXPECT_EQ(Item(w, 0, 10)->FindChild("_UseCoin")->text(), "1500");
    EXPECT_EQ(Item(w, 0, 0)->FindChild("title")->text(), "In use");

    w.ShowTab(ThemeWnd::kBlockTab);
    const int blocks[] = {kInUse, kVideo, kCoins, kVideo, kCoins, kCoins};
    for (int i = 0; i < ThemeData::kHexaBlockCount; ++i) EXPECT_EQ(ModeOf(w, 1, i), blocks[i]) << i;
    EXPECT_EQ(Item(w, 1, 2)->FindChild("_UseCoin")->text(), "400");
    // Each set shows the numbers 1..6 drawn in its own picture.
    auto* sample = dynamic_cast<gui::GLoader*>(
        dynamic_cast<gui::GComponent*>(Item(w, 1, 3)->FindChild("_Hexa5"))->FindChild("_Image"));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->url(), "ui://Game/liubianxing4");
    EXPECT_EQ(dynamic_cast<gui::GComponent*>(Item(w, 1, 3)->FindChild("_Hexa5"))->FindChild("title")->text(),
              "6");
}

TEST_F(ThemeTest, CoinsBuyABackgroundOnlyWhenThereAreEnoughAndTheBuySelectsIt) {
    MsgSender::InCome(199);  // 299
    ThemeWnd& w = OpenPicker();
    TapCentre(Item(w, 0, 2)->FindChild("_UseCoin"));
    Run(100);
    EXPECT_EQ(looks.openShop, 1);
    EXPECT_EQ(Coins(), 299);
    EXPECT_FALSE(ThemeData::IsUnlocked(2));
    EXPECT_EQ(looks.changeTheme, 0);

    coins.Shop()->CloseNow();
    MsgSender::InCome(1);
    TapCentre(Item(w, 0, 2)->FindChild("_UseCoin"));
    Run(100);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Pref("_KEY_B"), 2);
    EXPECT_EQ(Pref("THEME_DATA2"), 1);
    EXPECT_EQ(looks.changeTheme, 1);
    EXPECT_EQ(ModeOf(w, 0, 2), kInUse);
    EXPECT_EQ(ModeOf(w, 0, 0), kChoose);
    // The picker's own header cross-fades to the new background.
    Run(1000);
    auto* header = dynamic_cast<gui::GLoader*>(w.Frame->FindChild("_Theme"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->url(), "ui://Background3/beijing3");
    // Choosing the first one again costs nothing.
    TapCentre(Item(w, 0, 0)->FindChild("_Choose"));
    EXPECT_EQ(Pref("_KEY_B"), 0);
    EXPECT_EQ(ModeOf(w, 0, 2), kChoose);
    EXPECT_EQ(looks.changeTheme, 2);
}

TEST_F(ThemeTest, AVideoUnlocksOnlyWhenItSucceedsAndOnlyOnce) {
    ThemeWnd& w = OpenPicker();
    probe.videoSucceeds = false;
    TapCentre(Item(w, 0, 1)->FindChild("_LookAds"));
    EXPECT_EQ(probe.videoRequests, 1);
    EXPECT_FALSE(ThemeData::IsUnlocked(1));
    EXPECT_EQ(ModeOf(w, 0, 1), kVideo);

    probe.answerVideos = false;
    TapCentre(Item(w, 0, 1)->FindChild("_LookAds"));
    ASSERT_TRUE(probe.pendingVideo);
    MsgCallbackBool answer = probe.pendingVideo;
    answer(true);
    answer(true);  // a second answer buys nothing more
    EXPECT_EQ(Pref("THEME_DATA1"), 1);
    EXPECT_EQ(Pref("_KEY_B"), 1);
    EXPECT_EQ(ModeOf(w, 0, 1), kInUse);

    // An answer that comes after the picker closed still unlocks, touching no view.
    w.OnBuyClicked(ThemeWnd::kBackgroundTab, 3);  // below the list's visible part
    answer = probe.pendingVideo;
    w.CloseNow();
    answer(true);
    EXPECT_EQ(Pref("THEME_DATA3"), 1);
    EXPECT_EQ(Pref("_KEY_B"), 3);
}

TEST_F(ThemeTest, ABlockSetReachesTheBoardOnlyWhenThePickerCloses) {
    MsgSender::InCome(300);  // 400
    ThemeWnd& w = OpenPicker();
    w.ShowTab(ThemeWnd::kBlockTab);
    TapCentre(Item(w, 1, 2)->FindChild("_UseCoin"));
    Run(100);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Pref("_HexaBlockID"), 2);
    EXPECT_EQ(Pref("THEME_DATA10002"), 1);
    EXPECT_EQ(ModeOf(w, 1, 2), kInUse);
    TapCentre(Item(w, 1, 0)->FindChild("_Choose"));
    TapCentre(Item(w, 1, 2)->FindChild("_Choose"));
    EXPECT_EQ(looks.hexaBlockTheme, 0);
    EXPECT_EQ(looks.changeTheme, 0);

    w.Close();
    Run(600);
    EXPECT_FALSE(w.IsAlive());
    EXPECT_EQ(looks.hexaBlockTheme, 1);
    EXPECT_EQ(ThemeData::HexaBlockImage(ThemeData::GetHexaBlock()), "liubianxing3");
}

TEST_F(ThemeTest, TabModeSitsOverTheTabBarAndPopupModeRisesWithAClose) {
    ThemeWnd& tab = OpenPicker(true);
    ASSERT_NE(tab.tabBar(), nullptr);
    EXPECT_EQ(tab.tabBar()->CurrentTab(), MenuTab::THEME);
    auto* panel = economy::Part<gui::GComponent>(tab.GetView(), "_Panel");
    const float tabHeight = panel->height();
    EXPECT_EQ(tab.GetView()->FindController("c1")->selectedIndex(), 0);
    EXPECT_FALSE(tab.CloseBtn->visible());
    const auto back = [] { gui::Automation::HandleInput({platform::InputEvent::Kind::Back, 0, 0}); };
    back();  // a tab has nothing to go back to
    Run(600);
    EXPECT_TRUE(tab.IsShowing());
    tab.CloseNow();
    EXPECT_EQ(looks.hexaBlockTheme, 1);

    ThemeWnd& popup = OpenPicker(false);
    EXPECT_EQ(popup.tabBar(), nullptr);
    panel = economy::Part<gui::GComponent>(popup.GetView(), "_Panel");
    // No bar under the popup, but the bottom banner: the frame ends just above the banner's strip.
    EXPECT_GT(panel->height(), tabHeight);
    EXPECT_FLOAT_EQ(popup.Frame->LocalToRoot({0, popup.Frame->height()}).y,
                    gui::GRoot::inst().height() - AdBannerView::kBannerHeight - MenuTabMode::kBannerGap);
    EXPECT_EQ(popup.GetView()->FindController("c1")->selectedIndex(), 1);
    EXPECT_TRUE(popup.CloseBtn->visible());
    back();
    Run(600);
    EXPECT_FALSE(popup.IsAlive());
    EXPECT_EQ(looks.hexaBlockTheme, 2);
}

TEST_F(ThemeTest, ChoicesAndUnlocksSurviveARestart) {
    MsgSender::InCome(200);
    ThemeWnd& w = OpenPicker();
    TapCentre(Item(w, 0, 2)->FindChild("_UseCoin"));
    w.ShowTab(ThemeWnd::kBlockTab);
    TapCentre(Item(w, 1, 1)->FindChild("_LookAd"));
    w.CloseNow();
    Restart();
    EXPECT_EQ(ThemeData::GetBackground(), 2);
    EXPECT_EQ(ThemeData::GetHexaBlock(), 1);
    EXPECT_TRUE(ThemeData::IsUnlocked(2));
    EXPECT_TRUE(ThemeData::IsUnlocked(10001));
    EXPECT_FALSE(ThemeData::IsUnlocked(4));
}

class ThemeSaleTest : public ThemeTest {
  protected:
    ThemeSaleWnd* Offer(int key, int* unlocked) {
        MsgSender::SendInt2Cb(MsgID::ThemeSaleWnd, key, 0, [unlocked] { ++*unlocked; });
        Run(400);
        return themes.saleWnd();
    }
};

TEST_F(ThemeSaleTest, CoinsOrAVideoUnlockTheLookAndCallBackOnceAsTheOfferCloses) {
    MsgSender::InCome(200);
    int unlocked = 0;
    ThemeSaleWnd* sale = Offer(2, &unlocked);
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(sale->IsShowing());
    EXPECT_EQ(sale->price(), 300);
    EXPECT_NE(economy::Find(sale->GetView(), "_DescLab")->text().find("[color=#FFCC00]300[/color]"),
              std::string::npos);
    Click(*sale, "_UseCoin");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(unlocked, 0);  // the callback waits for the close
    Run(600);
    EXPECT_FALSE(sale->IsAlive());
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Pref("THEME_DATA2"), 1);
    EXPECT_EQ(Pref("_KEY_B"), 0);  // an offer unlocks, it does not select

    // A failed video: nothing; a good one: the unlock and one callback.
    unlocked = 0;
    sale = Offer(10004, &unlocked);
    probe.videoSucceeds = false;
    Click(*sale, "_LookAds");
    Run(600);
    EXPECT_TRUE(sale->IsShowing());
    probe.videoSucceeds = true;
    Click(*sale, "_LookAds");
    Run(600);
    EXPECT_FALSE(sale->IsAlive());
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Pref("THEME_DATA10004"), 1);

    // A video that answers after the offer was closed still unlocks and calls back, once.
    unlocked = 0;
    sale = Offer(10005, &unlocked);
    probe.answerVideos = false;
    Click(*sale, "_LookAds");
    MsgCallbackBool answer = probe.pendingVideo;
    ASSERT_TRUE(answer);
    sale->CloseNow();
    EXPECT_EQ(unlocked, 0);
    answer(true);
    answer(true);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Pref("THEME_DATA10005"), 1);
}

TEST_F(ThemeSaleTest, AVideoOnlyLookHasNoCoinButtonAndTooFewCoinsOpenTheShop) {
    int unlocked = 0;
    ThemeSaleWnd* sale = Offer(3, &unlocked);
    gui::GObject* coinsBtn = economy::Find(sale->GetView(), "_UseCoin");
    ASSERT_NE(coinsBtn, nullptr);
    EXPECT_FALSE(coinsBtn->visible());
    sale->OnCoinsClicked();  // even when reached: no price, no sale
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(ThemeData::IsUnlocked(3));
    EXPECT_EQ(economy::Find(sale->GetView(), "_DescLab")->text(), "Unlock by watching an ad!");
    sale->CloseNow();
    EXPECT_EQ(unlocked, 0);

    sale = Offer(2, &unlocked);
    EXPECT_TRUE(economy::Find(sale->GetView(), "_UseCoin")->visible());
    Click(*sale, "_UseCoin");
    EXPECT_EQ(looks.openShop, 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(sale->IsShowing());
    // Closed without paying: no callback.
    sale->Close();
    Run(600);
    EXPECT_EQ(unlocked, 0);
    EXPECT_FALSE(ThemeData::IsUnlocked(2));
}

// The video button's title begins after its play icon, beside the coin button and alone (wider).
TEST_F(ThemeSaleTest, TheVideoButtonsTitleKeepsClearOfItsPlayIcon) {
    int unlocked = 0;
    for (int key : {2, 3}) {
        SCOPED_TRACE(key);
        ThemeSaleWnd* sale = Offer(key, &unlocked);
        ASSERT_NE(sale, nullptr);
        auto* button = dynamic_cast<gui::GComponent*>(economy::Find(sale->GetView(), "_LookAds"));
        ASSERT_NE(button, nullptr);
        gui::GObject* title = button->GetChild("title");
        gui::GObject* icon = button->GetChild("video");
        ASSERT_TRUE(title && icon);
        EXPECT_GE(title->x(), icon->x() + icon->width() + 6);
        EXPECT_LE(title->x() + title->width(), button->width() - 10);
        sale->CloseNow();
    }
}

TEST_F(ThemeSaleTest, AKeyWithoutARecordOpensNothingWithOneLogLine) {
    MsgSender::SendInt2(MsgID::ThemeSaleWnd, 42, 0);
    Run(100);
    EXPECT_EQ(themes.saleWnd(), nullptr);
    EXPECT_EQ(LogCount("no theme record for key 42"), 1);
    // Two ints, as a script sends them, open the offer of a real key.
    MsgSender::SendInt2(MsgID::ThemeSaleWnd, 5, 0);
    Run(400);
    ASSERT_NE(themes.saleWnd(), nullptr);
    EXPECT_TRUE(themes.saleWnd()->IsShowing());
}

TEST_F(ThemeTest, BoughtMergeBlockSpinsUpAlongItsPathThenReturnsAndCloses) {
    MessageBus::Send(MsgInt2Vec2::Get(MsgID::Ziroz2048BlockBuyWnd, 40, 0, Vector2{200, 1100}));
    BlockBuyWnd* show = themes.blockBuyWnd();
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->IsShowing());
    gui::GObject* item = economy::Find(show->GetView(), "_Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->icon(), "ui://Game/yxjm_fk1_20");
    EXPECT_EQ(item->text(), "40");
    ASSERT_EQ(show->path().size(), 10u);
    EXPECT_FLOAT_EQ(show->path().back().x, 360);
    EXPECT_FLOAT_EQ(show->path().back().y, 540);
    EXPECT_FLOAT_EQ(item->scaleX(), 0.5f);

    Run(1000);  // the spin: scale 1.5, five turns, at the path's end
    EXPECT_NEAR(item->scaleX(), 1.5f, 0.01f);
    EXPECT_NEAR(item->rotation(), 1800, 1);
    EXPECT_EQ(show->pathIndex(), 10);
    // A point counts as reached within 2 units on both axes.
    EXPECT_NEAR(item->x(), 360, BlockBuyWnd::kArriveUnits);
    EXPECT_NEAR(item->y(), 540, BlockBuyWnd::kArriveUnits);

    Run(800);  // the light comes up, a wait
    EXPECT_NEAR(economy::Find(show->GetView(), "_Blank")->alpha(), 1, 0.01f);
    Run(200);
    Run(400);  // back to where it was bought, the light going with it
    EXPECT_NEAR(item->x(), 200, 40);
    EXPECT_NEAR(item->y(), 1100, 60);
    EXPECT_LT(economy::Find(show->GetView(), "_Blank")->alpha(), 0.3f);
    Run(500);
    EXPECT_FALSE(show->IsAlive());
}

}  // namespace
}  // namespace game::test
