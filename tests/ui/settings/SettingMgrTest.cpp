// The vibration switch and the settings' links.
#include "SettingsFixture.h"

namespace game::test {
namespace {

// Vibration tests work on the log: a request that gets through leaves a line starting "vibrate ",
// so counting lines tells whether the host was reached.
class VibratorTest : public SettingsTest {
  protected:
    int Vibrations() const { return LogCount("vibrate "); }
    // Each test calls InitMgr itself, because the saved switch is read there and a test may have
    // to store its value first.
    VibratorMgr vibrator;
};

TEST_F(VibratorTest, OffReachesNoHostAndOnAgainTakesEffectForTheNextRequest) {
    vibrator.InitMgr();
    EXPECT_EQ(MsgSender::SendNil(MsgID::VibratorStatus)->AsInt(), 1);  // on by default
    MsgSender::SendInt2(MsgID::SetVibrator, VibratorMgr::kTickMs, VibratorMgr::kAmplitude);
    EXPECT_EQ(LogCount("vibrate 15 ms, amplitude 170"), 1);

    MsgSender::SendInt(MsgID::OpenVibrator, 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("OpenVibrator", -1), 0);
    EXPECT_EQ(MsgSender::SendNil(MsgID::VibratorStatus)->AsInt(), 0);
    MsgSender::SendInt2(MsgID::SetVibrator, VibratorMgr::kThumpMs, VibratorMgr::kAmplitude);
    // The total stays at the one line from before the switch went off, so the 150 ms request left
    // no trace.
    EXPECT_EQ(Vibrations(), 1);

    MsgSender::SendInt(MsgID::OpenVibrator, 1);
    MsgSender::SendInt2(MsgID::SetVibrator, VibratorMgr::kThumpMs, VibratorMgr::kAmplitude);
    EXPECT_EQ(LogCount("vibrate 150 ms, amplitude 170"), 1);
}

TEST_F(VibratorTest, SavedSwitchIsReadAtStartAndOnlyOneMeansOn) {
    // Any nonzero test would take 2 for on; it must read as off, since 1 alone enables the motor.
    PlayerPrefsMgr::SetInt("OpenVibrator", 2);
    vibrator.InitMgr();
    EXPECT_FALSE(vibrator.Enabled());
    MsgSender::SendInt2(MsgID::SetVibrator, 15, 170);
    EXPECT_EQ(Vibrations(), 0);
}

TEST_F(VibratorTest, BadRequestsAreRefusedOrHeldToTheMotorsRange) {
    vibrator.InitMgr();
    // Durations of -5 and 0 and a message with no payload are dropped entirely, leaving no line at
    // all.
    MsgSender::SendInt2(MsgID::SetVibrator, -5, 170);
    MsgSender::SendInt2(MsgID::SetVibrator, 0, 170);
    MsgSender::SendNil(MsgID::SetVibrator);
    EXPECT_EQ(Vibrations(), 0);
    // With a valid duration the amplitude is clamped instead of refused: 9999 becomes 255 and -3
    // becomes 1.
    MsgSender::SendInt2(MsgID::SetVibrator, 20, 9999);
    MsgSender::SendInt2(MsgID::SetVibrator, 20, -3);
    EXPECT_EQ(LogCount("vibrate 20 ms, amplitude 255"), 1);
    EXPECT_EQ(LogCount("vibrate 20 ms, amplitude 1"), 1);
}

class SettingLinksTest : public SettingsTest {
  protected:
    // InitMgr can overwrite the two static addresses with saved ones, so they are copied here and
    // put back in TearDown; otherwise a later test would start with this one's addresses.
    void SetUp() override {
        SettingsTest::SetUp();
        savedPrivacy_ = AppParam::_PrivacyURL;
        savedEmail_ = AppParam::_SupportEmail;
    }
    void TearDown() override {
        AppParam::_PrivacyURL = savedPrivacy_;
        AppParam::_SupportEmail = savedEmail_;
        SettingsTest::TearDown();
    }
    SettingMgr settings;

  private:
    std::string savedPrivacy_, savedEmail_;
};

TEST_F(SettingLinksTest, SupportMailIsAddressedWithTheLocalisedSubjectAndTheMarkedBody) {
    LanguageMgr::SetDeviceLanguageOverride("German");
    settings.InitMgr();
    MsgSender::SendNil(MsgID::SendEmail);
    ASSERT_EQ(launched.size(), 1u);
    // Five line breaks leave the player room to write above the 51 dashes. The launcher records
    // whole argument lists, and the URL is the argument at index 1.
    const std::string expected =
        DesktopHost::MailtoURL(AppParam::_SupportEmail, "Feedback",
                               "\n\n\n\n\n" + std::string(51, '-') +
                                   "\nMerge Duo\nBitte ändere den Text unter der Linie nicht. Danke!");
    EXPECT_EQ(launched[0].at(1), expected);
}

TEST_F(SettingLinksTest, PrivacyPageAndSupportAddressComeFromTheSavedSettingsWhenWellFormed) {
    PlayerPrefsMgr::SetString("_PrivacyURL", "https://privacy.example.org/game");
    PlayerPrefsMgr::SetString("_SupportEmail", "team@example.org");
    settings.InitMgr();
    MsgSender::SendNil(MsgID::OpenPrivacyURL);
    MsgSender::SendNil(MsgID::SendEmail);
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0].at(1), "https://privacy.example.org/game");
    EXPECT_TRUE(launched[1].at(1).starts_with("mailto:team@example.org?subject="));
}

TEST_F(SettingLinksTest, ForgedSavedAddressesAreLoggedAndTheBuildsOnesKept) {
    // These must be copies taken before InitMgr, or the comparisons below could not show a change.
    const std::string privacy = AppParam::_PrivacyURL, email = AppParam::_SupportEmail;
    PlayerPrefsMgr::SetString("_PrivacyURL", "file:///home/user/.ssh/id_rsa");
    // In a mailto URL a "?" ends the address and begins the header fields, so this value would add
    // a bcc recipient.
    PlayerPrefsMgr::SetString("_SupportEmail", "x@y.z?bcc=everyone@example.org");
    settings.InitMgr();
    EXPECT_EQ(AppParam::_PrivacyURL, privacy);
    EXPECT_EQ(AppParam::_SupportEmail, email);
    EXPECT_EQ(LogCount("ignoring the saved"), 2);
}

TEST_F(SettingLinksTest, HelpOpensTheGuideAndClosingAWindowNeverOpenedDoesNothing) {
    settings.InitMgr();
    std::vector<std::pair<int, int>> guides;
    // The tracer sees every kind of message, so the cast picks out those carrying two integers
    // before the id is compared.
    MessageBus::SetTracer([&](const IMessage& m) {
        if (auto* g = dynamic_cast<const MsgInt2*>(&m); g && m.GetId() == MsgID::OpenGuide)
            guides.emplace_back(g->Value1, g->Value2);
    });
    MsgSender::SendNil(MsgID::OpenHelpWnd);
    MsgSender::SendInt(MsgID::OpenSettingWnd, 0);
    // The tracer holds a reference to the local list, so it has to be removed before the test
    // returns.
    MessageBus::SetTracer(nullptr);
    EXPECT_EQ(guides, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(settings.Settings(), nullptr);
}

}  // namespace
}  // namespace game::test
