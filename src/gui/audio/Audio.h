#pragma once
// Sound clips by resource path ("Sound/click" -> .wav/.ogg), over SDL2_mixer. Headless: never opens an
// audio device, but every call still reaches the trace callback.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace gui {

class Audio {
  public:
    static Audio& Instance();
    void Init(bool headless);
    void Shutdown();  // closes the device and frees clips

    void PlayOneShot(std::string_view clipPath, float volumeScale = 1);
    void StopOneShots();

    int CreateLoop();  // a looping source; returns its id
    void SetLoopClip(int source, std::string_view clipPath);
    void PlayLoop(int source);
    void StopLoop(int source);
    void SetLoopVolume(int source, float volume);
    // While muted (a full-screen ad has the screen) nothing is heard: playing loops pause, one-shots
    // are traced but not played, and the loops resume where they were when unmuted.
    void SetMuted(bool muted);
    bool muted() const { return muted_; }

    // Every call, headless or not: "play Sound/click 1.0", "stop oneshots", "loop 1 create",
    // "loop 1 clip Sound/bg", "loop 1 play", "loop 1 stop", "loop 1 volume 0.5".
    void SetTrace(std::function<void(const std::string& event)> trace);
    bool deviceOpen() const { return deviceOpen_; }

  private:
    Audio() = default;
    ~Audio();
    struct Loop {
        std::string clip;
        float volume = 1;
        bool playing = false;
        int channel = -1;
    };
    Mix_Chunk* Clip(std::string_view clipPath);
    void Trace(const std::string& event);
    Loop* FindLoop(int source);
    void StartLoopChannel(Loop& loop);

    bool initialized_ = false;
    bool headless_ = true;
    bool deviceOpen_ = false;
    bool muted_ = false;
    std::function<void(const std::string&)> trace_;
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;  // null = missing (logged once)
    std::map<int, Loop> loops_;
    int nextLoop_ = 1;
};

}  // namespace gui
