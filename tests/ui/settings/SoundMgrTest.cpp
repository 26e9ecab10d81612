// The sound and music switches and what reaches the audio player.
#include "SettingsFixture.h"

namespace game::test {
namespace {

// Spells an event the way the audio trace does: player 2 with "stop" gives "loop 2 stop".
std::string Loop(int player, const std::string& what) {
    return "loop " + std::to_string(player) + " " + what;
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class SoundMgrTest : public SettingsTest {
  protected:
    // Moves the start-up events into startCalls, so a later TakeAudio returns only what the test
    // itself caused. Saved switches must be stored before this call, since InitMgr reads them.
    void Start() {
        sound.InitMgr();
        startCalls = TakeAudio();
    }
    SoundMgr sound;
    std::vector<std::string> startCalls;
};

TEST_F(SoundMgrTest, FirstStartHasSoundOnAndPlaysTheMusicSilently) {
    Start();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_SoundValue", -1), 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_BgSoundValue", -1), 0);
    const int music = sound.MusicPlayer();
    ASSERT_NE(music, 0);
    // The whole list is compared in order: the volume is set before play, so music that is
    // switched off never sounds, yet its player is already running.
    EXPECT_EQ(startCalls,
              (std::vector<std::string>{Loop(music, "create"), Loop(music, "clip Sound/通用-背景音乐"),
                                        Loop(music, "volume 0.0"), Loop(music, "play")}));
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetBgSoundStatus)->AsBool(), false);
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetSoundStatus)->AsBool(), true);
}

TEST_F(SoundMgrTest, MusicSwitchMakesTheRunningMusicAudibleWithoutRestartingIt) {
    Start();
    const int music = sound.MusicPlayer();
    MsgSender::SendInt(MsgID::SwitchBgSoundStatus, 1);
    // Exactly one event is allowed. A "clip" or "play" beside the volume change would mean the
    // music had started over.
    EXPECT_EQ(TakeAudio(), std::vector<std::string>{Loop(music, "volume 1.0")});
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_BgSoundValue", -1), 1);
    MsgSender::SendInt(MsgID::SwitchBgSoundStatus, 0);
    EXPECT_EQ(TakeAudio(), std::vector<std::string>{Loop(music, "volume 0.0")});
}

TEST_F(SoundMgrTest, SoundSwitchLeavesARunningLoopAndAppliesToTheNextClips) {
    Start();
    MsgSender::SendString(MsgID::PlayLoopSound, "通用-大转盘");
    const int loop = sound.LoopPlayer();
    ASSERT_NE(loop, 0);
    // The loop needs a player of its own, or starting and stopping it would cut off the music.
    ASSERT_NE(loop, sound.MusicPlayer());
    EXPECT_TRUE(Has(TakeAudio(), Loop(loop, "volume 1.0")));

    MsgSender::SendInt(MsgID::SwitchSoundStatus, 0);
    EXPECT_TRUE(TakeAudio().empty());  // the spinning wheel keeps its volume
    MsgSender::SendString(MsgID::PlayClipSound, "tick");
    // With sound off the clip is still sent to the player, at volume 0.0, rather than being
    // skipped.
    EXPECT_EQ(TakeAudio(), std::vector<std::string>{"play Sound/tick 0.0"});
    MsgSender::SendString(MsgID::PlayLoopSound, "通用-大转盘");
    auto next = TakeAudio();
    // The switch is applied when a loop is started, so the same player now gets volume 0.0
    // although the earlier loop kept 1.0.
    EXPECT_TRUE(Has(next, Loop(loop, "volume 0.0")));
    EXPECT_FALSE(Has(next, Loop(loop, "create")));  // one loop player for the whole run
    MsgSender::SendNil(MsgID::StopLoopSound);
    EXPECT_EQ(TakeAudio(), std::vector<std::string>{Loop(loop, "stop")});
}

TEST_F(SoundMgrTest, ValueTwoIsStoredAsItIsAndReadsAsOff) {
    Start();
    MsgSender::SendInt(MsgID::SwitchSoundStatus, 2);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_SoundValue", -1), 2);
    IMessageResult* status = MsgSender::SendNil(MsgID::GetSoundStatus);
    ASSERT_NE(status, nullptr);
    // The result carries the raw number, and its boolean reading is true for 1 but not for 2, so a
    // caller has to choose the right accessor.
    EXPECT_EQ(status->AsInt(), 2);
    EXPECT_FALSE(status->AsBool());
}

TEST_F(SoundMgrTest, SavedSwitchesAreReadAtStart) {
    // Both values are the reverse of the first-start defaults, so neither check can pass on a
    // default.
    PlayerPrefsMgr::SetInt("_SoundValue", 0);
    PlayerPrefsMgr::SetInt("_BgSoundValue", 1);
    Start();
    EXPECT_TRUE(Has(startCalls, Loop(sound.MusicPlayer(), "volume 1.0")));
    MsgSender::SendString(MsgID::PlayClipSound, "通用-金币");
    EXPECT_EQ(TakeAudio(), std::vector<std::string>{"play Sound/通用-金币 0.0"});
}

TEST_F(SoundMgrTest, UnknownNamesAndWrongPayloadsPlaySilenceWithOneLogLineEach) {
    Start();
    // Three requests for the same unknown name give one log line, so a repeated mistake does not
    // flood the log.
    for (int i = 0; i < 3; ++i) MsgSender::SendString(MsgID::PlayClipSound, "no such sound");
    EXPECT_TRUE(TakeAudio().empty());
    EXPECT_EQ(LogCount("no such sound"), 1);

    // A loop asked for a missing clip falls silent rather than keep the old clip going.
    MsgSender::SendString(MsgID::PlayLoopSound, "通用-大转盘");
    // Drops the events of the loop that did start, leaving just the reaction to the missing clip
    // for the next check.
    TakeAudio();
    MsgSender::SendString(MsgID::PlayLoopSound, "missing loop");
    EXPECT_EQ(TakeAudio(), std::vector<std::string>{Loop(sound.LoopPlayer(), "stop")});

    // Scripts can send any id with no payload or a number.
    MsgSender::SendNil(MsgID::PlayClipSound);
    MsgSender::SendInt(MsgID::PlayBgSound, 3);
    MsgSender::SendNil(MsgID::SwitchSoundStatus);
    EXPECT_TRUE(TakeAudio().empty());
    // A switch message without a payload must not be taken as 0, which would turn the sound off
    // and save that.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_SoundValue", -1), 1);
    // One line for each of the three mismatched messages above.
    EXPECT_EQ(LogCount("; the handler is skipped"), 3);
}

}  // namespace
}  // namespace game::test
