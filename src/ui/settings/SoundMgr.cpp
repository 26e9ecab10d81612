#include "ui/settings/SoundMgr.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "gui/Gui.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr const char* kSoundKey = "_SoundValue";
constexpr const char* kMusicKey = "_BgSoundValue";

// A switch's value as a volume: 1 is full, 0 silent; other values are held to that range.
float Volume(int value) {
    return value <= 0 ? 0.0f : 1.0f;
}

}  // namespace

void SoundMgr::InitMgr() {
    soundValue_ = PlayerPrefsMgr::GetInt(kSoundKey, 1);
    PlayerPrefsMgr::SetInt(kSoundKey, soundValue_);
    musicValue_ = PlayerPrefsMgr::GetInt(kMusicKey, 0);
    PlayerPrefsMgr::SetInt(kMusicKey, musicValue_);

    RegisterHandler<MsgString>(MsgID::PlayClipSound, [this](MsgString& name) -> IMessageResult* {
        const std::string& clip = ClipOf(name.Text);
        if (!clip.empty()) gui::Audio::Instance().PlayOneShot(clip, Volume(soundValue_));
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::StopClipSound, [](IMessage&) -> IMessageResult* {
        gui::Audio::Instance().StopOneShots();
        return nullptr;
    });
    RegisterHandler<MsgInt>(MsgID::SwitchSoundStatus, [this](MsgInt& v) -> IMessageResult* {
        soundValue_ = v.Value;
        PlayerPrefsMgr::SetInt(kSoundKey, soundValue_);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt>(MsgID::SwitchBgSoundStatus, [this](MsgInt& v) -> IMessageResult* {
        musicValue_ = v.Value;
        PlayerPrefsMgr::SetInt(kMusicKey, musicValue_);
        // The running music follows at once: turning music on makes it audible where it is.
        if (musicPlayer_ != 0) gui::Audio::Instance().SetLoopVolume(musicPlayer_, Volume(musicValue_));
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::GetSoundStatus,
                    [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(soundValue_); });
    RegisterHandler(MsgID::GetBgSoundStatus,
                    [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(musicValue_); });
    RegisterHandler<MsgString>(MsgID::PlayLoopSound, [this](MsgString& name) -> IMessageResult* {
        PlayOnLoop(loopPlayer_, name.Text, soundValue_);
        return nullptr;
    });
    RegisterHandler(MsgID::StopLoopSound, [this](IMessage&) -> IMessageResult* {
        if (loopPlayer_ != 0) gui::Audio::Instance().StopLoop(loopPlayer_);
        return nullptr;
    });
    RegisterHandler<MsgString>(MsgID::PlayBgSound, [this](MsgString& name) -> IMessageResult* {
        PlayOnLoop(musicPlayer_, name.Text, musicValue_);
        return nullptr;
    });

    // The music runs from the start, silent while the music switch is off, so turning it on later
    // needs nothing but a volume change.
    MsgSender::SendString(MsgID::PlayBgSound, kMusicName);
}

const std::string& SoundMgr::ClipOf(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto clip = SoundTable::GetClip(name);
    if (!clip)
        platform::Log::Warn("SoundMgr: no clip for the sound \"" + std::string(name) +
                            "\"; it plays silence");
    return clips_.emplace(std::string(name), clip.value_or(std::string())).first->second;
}

void SoundMgr::PlayOnLoop(int& player, const std::string& name, int volumeValue) {
    gui::Audio& audio = gui::Audio::Instance();
    if (player == 0) player = audio.CreateLoop();
    const std::string& clip = ClipOf(name);
    if (clip.empty()) {
        // A source without a clip is silent: whatever it played before stops.
        audio.StopLoop(player);
        return;
    }
    audio.SetLoopClip(player, clip);
    audio.SetLoopVolume(player, Volume(volumeValue));
    audio.PlayLoop(player);
}

}  // namespace game
