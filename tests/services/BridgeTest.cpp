// The desktop host behind SDKUtils.inst: the screen set-up from the notch answer, the OS level,
// the app-open counting of the splash, badges, and what the host opens or refuses.
#include "AdsFixture.h"

namespace game::test {
namespace {

// Drives the desktop host through its bridge calls and reads the results from three records: the
// values delivered to "GameMain", the last argument of each launcher call, and the log. SetUp adds
// both recorders after the base fixture is ready, and TearDown drops the launcher first because it
// captures this fixture. Tests that need an untouched start build their own DesktopUtils. Saved
// settings outlive such an object, so a second object in one test acts as the next run of the
// game.
class BridgeTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        platform::HostCalls::Register("main", "GameMain",
                                      [this](const std::string& v) { screens.push_back(v); });
        DesktopHost::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        DesktopHost::SetLauncher({});
        AdsTest::TearDown();
    }
    std::vector<std::string> screens, opened;
};

TEST_F(BridgeTest, TheNotchAnswerSetsTheScreenUpOnceWithItsThirdField) {
    struct Case {
        const char* answer;
        const char* fit;
    };
    // The third '|' field counts only when all of it is a number, blanks around it aside: "a|b| 40
    // |c" gives 40, while "x", "12px", "-5" and a missing field give 0. The first two fields may
    // be anything.
    for (Case c : {Case{"720|1280|88", "88"}, Case{"720|1280|x", "0"}, Case{"720|1280", "0"}, Case{"", "0"},
                   Case{"1|2|-5", "0"}, Case{"1|2|12px|4", "0"}, Case{"a|b| 40 |c", "40"}}) {
        SCOPED_TRACE(c.answer);
        DesktopUtils fresh;
        // The recorder is shared by all cases, so it is emptied for the size check below to count
        // this case alone.
        screens.clear();
        fresh.GetFitHeight(c.answer);
        fresh.InitScreen(0);  // the 0.1 s fallback comes later and changes nothing
        ASSERT_EQ(screens.size(), 1u);
        // Only the end of the value is compared, with its comma, so "88" cannot match a longer
        // number such as "188", and the fields before it stay free to vary.
        EXPECT_TRUE(screens[0].ends_with(std::string(",") + c.fit)) << screens[0];
        EXPECT_TRUE(fresh.isInitScreen);
    }
}

TEST_F(BridgeTest, TheOsLevelIsAWholeNumberOrStaysUnknown) {
    DesktopUtils fresh;
    EXPECT_EQ(fresh._VersionNum, -1);
    // Text that merely contains a number is refused as a whole: the level stays at -1 and one log
    // line tells why.
    fresh.ResultOsVersion("release 12");
    EXPECT_EQ(fresh._VersionNum, -1);
    EXPECT_EQ(LogCount("is not a number"), 1);
    fresh.ResultOsVersion("33");
    EXPECT_EQ(fresh._VersionNum, 33);
}

TEST_F(BridgeTest, AppOpenAdsStartWithTheFourthSplash) {
    for (int start = 1; start <= 4; ++start) {
        // The count lives in the saved settings, not in the object, so the four passes read 1, 2,
        // 3 and 4, and only the last turns the ad on.
        DesktopUtils fresh;  // a new run
        fresh.SetAbOpen(true);
        EXPECT_EQ(PlayerPrefsMgr::GetInt("OpenScreenNum", 0), start);
        EXPECT_EQ(fresh.appOpenEnabled(), start >= 4) << "start " << start;
        fresh.SetAbOpen(false);  // the splash goes: counted once, the host's own ad off again
        EXPECT_EQ(PlayerPrefsMgr::GetInt("OpenScreenNum", 0), start);
        EXPECT_FALSE(fresh.appOpenEnabled());
    }
    // Passes 1 to 3 must not even announce the ad, which leaves one line from pass 4.
    EXPECT_EQ(LogCount("host: SetAdOpen true"), 1);
}

TEST_F(BridgeTest, ShowOpenAdShowsNothingInTheFirstThreeStarts) {
    // Two starts are already saved, so the next SetAbOpen(true) makes three, one short of the
    // fourth.
    PlayerPrefsMgr::SetInt("OpenScreenNum", 2);
    host->SetAbOpen(true);  // third start
    StartWithConsent();
    host->ReLoadOpenAds();
    Run(2);
    // An ad is ready at this point, so the refusal that follows can only come from the start
    // count.
    ASSERT_TRUE(host->IsOpenAdAvailable());
    host->ShowOpenAd();
    EXPECT_FALSE(OverlayShowing());
    // A second SetAbOpen(true) on the same object counts again, from 3 to 4, with no new object
    // needed.
    host->SetAbOpen(true);  // fourth
    host->ShowOpenAd();
    EXPECT_TRUE(OverlayShowing());
    EXPECT_FALSE(host->IsOpenAdAvailable()) << "an app-open ad is shown once";
}

TEST_F(BridgeTest, ABadgeIsSentOncePerCountAndOnlyFromLevel24) {
    host->SetBadger(1);
    // The repeated count is dropped: two calls, one log line. A different count goes out again.
    host->SetBadger(1);
    EXPECT_EQ(LogCount("host: SetBadger 1"), 1);
    host->SetBadger(3);
    EXPECT_EQ(LogCount("host: SetBadger 3"), 1);
    DesktopUtils old;
    old._VersionNum = 23;
    old.SetBadger(2);
    EXPECT_EQ(LogCount("host: SetBadger 2"), 0);
    // Below level 24 nothing is sent, yet the count is still remembered.
    EXPECT_EQ(old._RedNum, 2);
}

TEST_F(BridgeTest, OnlyWebAddressesAndChannelIdsReachTheBrowser) {
    host->JumpAppStoreUrl("https://play.example/store?id=a&b=c");
    // Narrower than DesktopHost::IsOpenableURL, which accepts mail addresses: here only web
    // addresses get through.
    host->JumpAppStoreUrl("mailto:a@b.c");
    host->JumpAppStoreUrl("market://details?id=x");
    host->JumpAppStoreUrl("file:///etc/passwd");
    host->JumpYoutubeURL("UC_merge-Duo1");
    // The id becomes part of the channel's address, so one with '/' or a blank is refused before
    // an address is built from it.
    host->JumpYoutubeURL("x/../../y");
    host->JumpYoutubeURL("a b");
    host->JumpAppStore();
    // Comparing the whole list checks the order too, and that the five refused calls opened
    // nothing.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://play.example/store?id=a&b=c",
                                        "https://www.youtube.com/channel/UC_merge-Duo1",
                                        "https://play.google.com/store/apps/details?id=com.mergeduo.game"}));
}

TEST_F(BridgeTest, HostFactsComeFromSettingsTheLocaleAndTheFileSystem) {
    EXPECT_EQ(host->RequestSign(), "1|mergeduo-desktop|desktop");
    PlayerPrefsMgr::SetString(DesktopUtils::kAnalyticsKeyPref, "k123");
    PlayerPrefsMgr::SetString(DesktopUtils::kChannelPref, "bad|channel");
    // '|' separates the fields of the sign, so a channel holding one would add a fourth field; the
    // default "desktop" stands in for it.
    EXPECT_EQ(host->RequestSign(), "1|k123|desktop");

    PlayerPrefsMgr::SetString(DesktopUtils::kInstalledAppsPref, "com.a.one, com.b.two");
    EXPECT_TRUE(host->CheckAppInstalled("com.b.two"));
    // List entries are compared whole, after blanks are cut: "com.b" is only the beginning of
    // "com.b.two" and does not match.
    EXPECT_FALSE(host->CheckAppInstalled("com.b"));
    EXPECT_FALSE(host->CheckAppInstalled(""));

    const std::string id = host->GetDeviceID();
    EXPECT_EQ(id.size(), 32u);
    // A second object gives the same id, so the id must be kept outside the object that made it.
    EXPECT_EQ(DesktopUtils().GetDeviceID(), id) << "made once and kept";

    EXPECT_GT(host->GetFreeDiskSpace(), 0);
    // The country is what follows '_' up to a '.' or '@'. "C" has no '_' and "x_" has nothing
    // after it, so both give an empty text.
    for (auto [locale, country] : std::vector<std::pair<const char*, const char*>>{
             {"en_US.UTF-8", "US"}, {"pt_BR", "BR"}, {"C", ""}, {"de_DE@euro", "DE"}, {"x_", ""}})
        EXPECT_EQ(DesktopUtils::CountryOfLocale(locale), country) << locale;

    host->Clipboard("分享", "text to share");
    EXPECT_EQ(host->clipboardText(), "text to share");
}

TEST_F(BridgeTest, TheBridgeComponentInstallsTheHostAndAsksForItsAnswers) {
    // SetUp registered the same target already; the single entry expected below holds only if one
    // of the two handlers answers.
    platform::HostCalls::Register("main", "GameMain", [this](const std::string& v) { screens.push_back(v); });
    auto& main = platform::App::Instance().CreateObject("main");
    auto& bridge = main.AddComponent<SDKUtils>(main);
    ASSERT_NE(SDKUtils::inst, host.get());
    // Kept as a plain pointer, whose address alone is compared after Shutdown.
    ISDKUtils* installed = SDKUtils::inst;
    EXPECT_EQ(installed->_VersionNum, -1);
    // Asking and answering are separate steps: the level is still -1 until DeliverPosted hands the
    // answers over.
    bridge.Update();                       // the start: asks for the OS level
    platform::HostCalls::DeliverPosted();  // a frame later: notch, package and level arrive
    EXPECT_EQ(screens.size(), 1u);
    EXPECT_EQ(installed->_PackageName, "com.mergeduo.game");
    EXPECT_GE(installed->_VersionNum, 24);
    // Moves the clock to 0.2 s, past the 0.1 s fallback, so the next Update gives it the chance to
    // fire.
    platform::Time::BeginFrame(0.2, 0.2);
    bridge.Update();
    EXPECT_EQ(screens.size(), 1u) << "the 0.1 s fallback does nothing once the screen is set";
    platform::App::Instance().Shutdown();
    EXPECT_NE(SDKUtils::inst, installed) << "a detached host takes over when the bridge goes";
    // AddComponent had replaced the fixture's host, so it is put back before the base TearDown
    // runs.
    SDKUtils::inst = host.get();
}

}  // namespace
}  // namespace game::test
