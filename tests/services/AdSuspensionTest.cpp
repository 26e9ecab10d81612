// A full-screen ad suspends the game as a phone suspends an app behind an ad activity: the frame
// loop stands still (a continue countdown cannot run out under a video), focus goes and comes
// back, game sounds are muted, and only the ad itself moves on.
#include "AdsFixture.h"

namespace game::test {
namespace {

// Records what the engine delivers to an ordinary game component. It appends to a vector that
// belongs to the fixture, so the component must be gone before the fixture is; the base TearDown
// shuts the app down while that vector still exists.
class FocusJournal : public platform::Behaviour {
  public:
    explicit FocusJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void Update() override { ++updates; }
    void OnApplicationFocus(bool focused) override { journal_.push_back(focused ? "focus" : "blur"); }
    int updates = 0;

  private:
    std::vector<std::string>& journal_;
};

class AdSuspensionTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        platform::AppConfig config;
        config.headless = true;
        // The base SetUp must have run first, because it resets the network that the driver is
        // attached to below.
        ASSERT_TRUE(platform::App::Instance().Start(config));
        auto& main = platform::App::Instance().CreateObject("main");
        main.AddComponent<TimeMgr>();
        game = &main.AddComponent<FocusJournal>(journal);
        // Frames() calls nothing but RunFrame, so the simulated network gets its time through this
        // driver.
        SimAdNetwork::Instance().AttachDriver();
        gui::Audio::Instance().SetTrace([this](const std::string& e) { audio.push_back(e); });
    }
    void TearDown() override {
        gui::Audio::Instance().SetTrace({});
        AdsTest::TearDown();
    }
    // The product is cut to a whole number: 2 s gives 120 frames, while 1.01 s gives 60.6 and runs
    // 60.
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) platform::App::Instance().RunFrame();
    }
    // Loads for 120 frames and records the ad's events in the shared list. A failed load marks the
    // test as failed but still returns the ad, and a second call appends to the same events.
    std::shared_ptr<SimAd> LoadedVideo() {
        auto ad = SimAdNetwork::Instance().Create(AdSource::Main, AdFormat::Rewarded,
                                                  [this](AdEvent e) { events.push_back(AdEventName(e)); });
        ad->Load("video");
        Frames(2);
        EXPECT_TRUE(ad->loaded());
        return ad;
    }

    FocusJournal* game = nullptr;
    std::vector<std::string> journal, audio, events;
};

TEST_F(AdSuspensionTest, TheGameStandsStillUnderAVideoAndResumesWhenItCloses) {
    auto video = LoadedVideo();
    bool countdownDone = false;
    TimeMgr::AddTimer([&](int, float) { countdownDone = true; }, 3000, 1);  // a continue window's 3 s
    video->Show();
    ASSERT_TRUE(OverlayShowing());
    EXPECT_TRUE(platform::App::Instance().Suspended());
    EXPECT_EQ(journal, std::vector<std::string>{"blur"});
    EXPECT_TRUE(gui::Audio::Instance().muted());
    // Taken after Show, so an update that ran before the suspension cannot blur the comparison.
    const int updatesBefore = game->updates;
    Frames(20);  // the whole video and more
    EXPECT_EQ(game->updates, updatesBefore) << "the frame loop must stand still";
    EXPECT_FALSE(countdownDone);
    // The ad itself went on: impression and reward, and its close button works.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "impression", "reward"}));
    // The trace still notes a sound asked for while muted, which lets the audio check below place
    // it between "mute on" and "mute off".
    gui::Audio::Instance().PlayOneShot("Sound/click");
    ASSERT_TRUE(ClickClose());
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "focus"}));
    EXPECT_FALSE(gui::Audio::Instance().muted());
    EXPECT_EQ(audio, (std::vector<std::string>{"mute on", "play Sound/click 1.0", "mute off"}));
    // One second after the close is short of the timer's 3 s. Had the 20 s under the video
    // counted, the timer would fire here; three more seconds bring it to 4 s of play.
    Frames(1);
    EXPECT_GT(game->updates, updatesBefore);
    EXPECT_FALSE(countdownDone);
    Frames(3);
    EXPECT_TRUE(countdownDone);
}

TEST_F(AdSuspensionTest, AdsAskedForTogetherShowOneAfterTheOtherUnderOneSuspension) {
    auto first = LoadedVideo();
    auto second = LoadedVideo();
    first->Show();
    // Asked for while the first ad is up, so it has to wait. The single blur and focus pair at the
    // end proves that the game was not resumed between the two ads.
    second->Show();
    Frames(16);
    ASSERT_TRUE(ClickClose());
    EXPECT_TRUE(OverlayShowing()) << "the second ad follows";
    EXPECT_TRUE(platform::App::Instance().Suspended());
    Frames(16);
    ASSERT_TRUE(ClickClose());
    EXPECT_FALSE(platform::App::Instance().Suspended());
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "focus"}));
}

TEST_F(AdSuspensionTest, AnInterstitialClosesOnlyAfterItsCountdownAndTheBackKeyIsTheAds) {
    auto inter = SimAdNetwork::Instance().Create(AdSource::Main, AdFormat::Interstitial, nullptr);
    inter->Load("inter");
    Frames(2);
    inter->Show();
    std::string error;
    gui::GObject* close = gui::Automation::FindByPath("AdOverlay/_TopBar/_CloseBtn", error);
    ASSERT_NE(close, nullptr) << error;
    EXPECT_FALSE(close->visible());
    // Fails only if the key was taken and the overlay also went away; either return value is
    // accepted while the ad stays up.
    EXPECT_FALSE(SimAdNetwork::Instance().HandleBackKey() && !OverlayShowing());
    EXPECT_TRUE(OverlayShowing());
    Frames(5.1);
    EXPECT_TRUE(close->visible());
    // The same key that left the ad up at the start closes it now that the button is visible.
    EXPECT_TRUE(SimAdNetwork::Instance().HandleBackKey());
    EXPECT_FALSE(OverlayShowing());
}

}  // namespace
}  // namespace game::test
