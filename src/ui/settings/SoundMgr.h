#pragma once
// One-shot clips, one looping clip and the background music, with the sound and music switches
// ("_SoundValue", default 1; "_BgSoundValue", default 0: music is off until the player turns it on).
// Clips are named by the sound table; a name it lacks, or whose file is missing, plays silence.
#include <map>
#include <string>

#include "core/Core.h"

namespace game {

class SoundMgr : public MessageReceiver, public IManager {
  public:
    static constexpr const char* kMusicName = "通用-背景音乐";

    void InitMgr() override;

    int SoundValue() const { return soundValue_; }
    int MusicValue() const { return musicValue_; }
    // Audio source ids of the players, 0 until first used.
    int MusicPlayer() const { return musicPlayer_; }
    int LoopPlayer() const { return loopPlayer_; }

  private:
    // The clip's resource path, or empty (logged once) when it has none. Looked up once per name:
    // a sound is played at every merge and step, and the look-up searches the resource folders.
    const std::string& ClipOf(std::string_view name);
    void PlayOnLoop(int& player, const std::string& name, int volumeValue);

    int soundValue_ = 1;
    int musicValue_ = 0;
    int musicPlayer_ = 0;
    int loopPlayer_ = 0;
    std::map<std::string, std::string, std::less<>> clips_;  // sound name -> clip path or empty
};

}  // namespace game
