#include "ui/settings/SoundMgr.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "gui/Gui.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr const char* kSoundKey = "_SoundValue";
constexpr const char* kMusicKey = "_BgSoundValue";

// The name a message carries; null (with one log line) when the message is not a MsgString.
const std::string* NameOf(IMessage& message) {
    if (auto* named = dynamic_cast<MsgString*>(&message)) return &named->Text;
    platform::Log::Warn(std::string("SoundMgr: ") + MsgName(message.GetId()) + " needs a sound name");
    return nullptr;
}

const MsgInt* IntOf(IMessage& message) {
    if (auto* value = dynamic_cast<MsgInt*>(&message)) return value;
    platform::Log::Warn(std::string("SoundMgr: ") + MsgName(message.GetId()) + " needs a value");
    return nullptr;
}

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

    RegisterHandler(MsgID::PlayClipSound, [this](IMessage& m) -> IMessageResult* {
        if (const std::string* name = NameOf(m)) {
            const std::string clip = ClipOf(*name);
            if (!clip.empty()) gui::Audio::Instance().PlayOneShot(clip, Volume(soundValue_));
        }
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::StopClipSound, [](IMessage&) -> IMessageResult* {
        gui::Audio::Instance().StopOneShots();
        return nullptr;
    });
    RegisterHandler(MsgID::SwitchSoundStatus, [this](IMessage& m) -> IMessageResult* {
        if (const MsgInt* v = IntOf(m)) {
            soundValue_ = v->Value;
            PlayerPrefsMgr::SetInt(kSoundKey, soundValue_);
        }
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::SwitchBgSoundStatus, [this](IMessage& m) -> IMessageResult* {
        if (const MsgInt* v = IntOf(m)) {
            musicValue_ = v->Value;
            PlayerPrefsMgr::SetInt(kMusicKey, musicValue_);
            // The running music follows at once: turning music on makes it audible where it is.
            if (musicPlayer_ != 0) gui::Audio::Instance().SetLoopVolume(musicPlayer_, Volume(musicValue_));
        }
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::GetSoundStatus,
                    [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(soundValue_); });
    RegisterHandler(MsgID::GetBgSoundStatus,
                    [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(musicValue_); });
    RegisterHandler(MsgID::PlayLoopSound, [this](IMessage& m) -> IMessageResult* {
        if (const std::string* name = NameOf(m)) PlayOnLoop(loopPlayer_, *name, soundValue_);
        return nullptr;
    });
    RegisterHandler(MsgID::StopLoopSound, [this](IMessage&) -> IMessageResult* {
        if (loopPlayer_ != 0) gui::Audio::Instance().StopLoop(loopPlayer_);
        return nullptr;
    });
    RegisterHandler(MsgID::PlayBgSound, [this](IMessage& m) -> IMessageResult* {
        if (const std::string* name = NameOf(m)) PlayOnLoop(musicPlayer_, *name, musicValue_);
        return nullptr;
    });

    // The music runs from the start, silent while the music switch is off, so turning it on later
    // needs nothing but a volume change.
    MsgSender::SendString(MsgID::PlayBgSound, kMusicName);
}

std::string SoundMgr::ClipOf(const std::string& name) {
    if (auto clip = SoundTable::GetClip(name)) return *clip;
    if (reportedMissing_.insert(name).second)
        platform::Log::Warn("SoundMgr: no clip for the sound \"" + name + "\"; it plays silence");
    return {};
}

void SoundMgr::PlayOnLoop(int& player, const std::string& name, int volumeValue) {
    gui::Audio& audio = gui::Audio::Instance();
    if (player == 0) player = audio.CreateLoop();
    const std::string clip = ClipOf(name);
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
