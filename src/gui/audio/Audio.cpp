/*
 * Plays one-shot sounds and looping sources through SDL_mixer, and reports calls to an optional
 * trace callback even when no device is open. Both kinds take their sound from a cache keyed by
 * resource path, which loads a file on first use. Loops are records addressed by id that hold the
 * wanted state, and StartLoopChannel maps a record onto a reserved mixer channel. Init has to come
 * before the first sound, because a clip looked up while the device is closed is cached as null
 * and stays silent until Shutdown empties the cache.
 */
#include "gui/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace gui {

namespace {

// Channels 0 to 7 serve loops and 8 to 31 one-shots, so at most 24 one-shots sound at once.
constexpr int kChannels = 32;
constexpr int kLoopChannels = 8;  // reserved at the front so one-shots never steal a loop's channel

// "1.0", "0.5", "0.25": short, stable text for traces.
std::string VolumeText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    std::string s = buf;
    while (s.size() > 3 && s.back() == '0') s.pop_back();
    return s;
}

// Maps 0..1 to the mixer's integer scale, rounding to nearest: 0.5 * 128 gives 64, and 1.5 is
// clamped to 128.
int MixVolume(float v) {
    return std::clamp(int(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

Audio& Audio::Instance() {
    static Audio audio;
    return audio;
}

Audio::~Audio() {
    Shutdown();
}

void Audio::Init(bool headless) {
    if (initialized_) return;
    // Set even if opening fails below, so a later Init does nothing until Shutdown clears it.
    initialized_ = true;
    headless_ = headless;
    if (headless) return;  // never touch a device: tests and benchmarks run on machines without one
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::Log::Error(std::string("no audio device, sound is off: ") + Mix_GetError());
        return;
    }
    deviceOpen_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kLoopChannels);
}

// Chunks are freed while the mixer is still open. nextLoop_ is not reset, so an id from before a
// shutdown never names a new loop.
void Audio::Shutdown() {
    for (auto& [path, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    clips_.clear();
    loops_.clear();
    muted_ = false;
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen_ = false;
    }
    initialized_ = false;
}

void Audio::SetTrace(std::function<void(const std::string&)> trace) {
    trace_ = std::move(trace);
}

void Audio::Trace(const std::string& event) {
    if (trace_) trace_(event);
}

Mix_Chunk* Audio::Clip(std::string_view clipPath) {
    if (auto it = clips_.find(clipPath); it != clips_.end()) return it->second;
    const std::string path(clipPath);
    Mix_Chunk* chunk = nullptr;
    auto file = platform::Resources::Find(path, {".wav", ".ogg"});
    if (!file) {
        platform::Log::Warn("sound " + path + " not found");
    } else if (deviceOpen_) {
        chunk = Mix_LoadWAV(file->c_str());
        if (!chunk) platform::Log::Warn("sound " + file->string() + " could not be read: " + Mix_GetError());
    }
    clips_[path] = chunk;  // null stays: a missing clip is reported once and then plays silence
    return chunk;
}

void Audio::PlayOneShot(std::string_view clipPath, float volumeScale) {
    if (trace_) Trace("play " + std::string(clipPath) + " " + VolumeText(volumeScale));
    // Looked up before the mute and volume checks, so a missing clip is reported even when nothing
    // would be heard.
    Mix_Chunk* chunk = Clip(clipPath);
    if (!chunk || !deviceOpen_ || volumeScale <= 0 || muted_) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // Set after each start, because a mixer channel keeps the volume of the sound it played
    // before.
    if (channel >= 0) Mix_Volume(channel, MixVolume(volumeScale));
}

void Audio::StopOneShots() {
    Trace("stop oneshots");
    if (!deviceOpen_) return;
    for (int ch = kLoopChannels; ch < kChannels; ++ch) Mix_HaltChannel(ch);
}

int Audio::CreateLoop() {
    int id = nextLoop_++;
    loops_[id] = Loop{};
    Trace("loop " + std::to_string(id) + " create");
    return id;
}

Audio::Loop* Audio::FindLoop(int source) {
    auto it = loops_.find(source);
    if (it == loops_.end()) {
        platform::Log::Warn("audio loop " + std::to_string(source) + " does not exist");
        return nullptr;
    }
    return &it->second;
}

void Audio::StartLoopChannel(Loop& loop) {
    if (!deviceOpen_) return;
    if (loop.channel >= 0) Mix_HaltChannel(loop.channel);
    // Cleared before the search so that the loop's own old channel counts as free. It stays -1 if
    // there is no clip or no free channel.
    loop.channel = -1;
    Mix_Chunk* chunk = loop.clip.empty() ? nullptr : Clip(loop.clip);
    if (!chunk) return;
    // A free reserved channel: not used by another loop.
    for (int ch = 0; ch < kLoopChannels; ++ch) {
        bool taken =
            std::any_of(loops_.begin(), loops_.end(), [&](auto& kv) { return kv.second.channel == ch; });
        if (taken) continue;
        if (Mix_PlayChannel(ch, chunk, -1) >= 0) {
            loop.channel = ch;
            Mix_Volume(ch, MixVolume(loop.volume));
            if (muted_) Mix_Pause(ch);
        }
        return;
    }
    platform::Log::Warn("too many looping sounds; " + loop.clip + " is not played");
}

void Audio::SetLoopClip(int source, std::string_view clipPath) {
    Trace("loop " + std::to_string(source) + " clip " + std::string(clipPath));
    Loop* loop = FindLoop(source);
    if (!loop) return;
    loop->clip = std::string(clipPath);
    Clip(loop->clip);  // reports a missing clip now, not at play time
    if (loop->playing) StartLoopChannel(*loop);
}

void Audio::PlayLoop(int source) {
    Trace("loop " + std::to_string(source) + " play");
    Loop* loop = FindLoop(source);
    if (!loop) return;
    // Kept even when no channel could be started, so a later SetLoopClip with a valid clip tries
    // again by itself.
    loop->playing = true;
    StartLoopChannel(*loop);
}

void Audio::StopLoop(int source) {
    Trace("loop " + std::to_string(source) + " stop");
    Loop* loop = FindLoop(source);
    if (!loop) return;
    loop->playing = false;
    if (deviceOpen_ && loop->channel >= 0) Mix_HaltChannel(loop->channel);
    loop->channel = -1;
}

void Audio::SetLoopVolume(int source, float volume) {
    Trace("loop " + std::to_string(source) + " volume " + VolumeText(volume));
    Loop* loop = FindLoop(source);
    if (!loop) return;
    loop->volume = std::clamp(volume, 0.0f, 1.0f);
    if (deviceOpen_ && loop->channel >= 0) Mix_Volume(loop->channel, MixVolume(loop->volume));
}

void Audio::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    Trace(muted ? "mute on" : "mute off");
    if (!deviceOpen_) return;
    if (muted) {
        // -1 means every channel, so one-shots already sounding pause too and finish after
        // unmuting.
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace gui
