#pragma once
// What a recipe describes: clips made of voices (tones, chords, noise) placed in time, and the few
// effects applied to the whole clip.
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class NoiseColor { White, Pink, Brown };

struct Envelope {
    double attackSec = 0.005;
    double decaySec = 0.15;
    double sustain = 0.0;  // level held after the decay until the note ends (0..1)
    double releaseSec = 0.05;
};

// One sounding event. Several pitches sound together (a chord) with the same shape.
struct Voice {
    double atSec = 0;
    double lengthSec = 0.1;  // gate time; the release follows it
    Wave wave = Wave::Sine;
    NoiseColor color = NoiseColor::White;
    std::vector<double> pitchesHz;  // empty for noise
    double sweepRatio = 1;          // pitch at the end of the gate / pitch at the start
    double volume = 0.5;
    Envelope envelope;
    double detuneCents = 0;   // a second oscillator this far above the first
    double lowpassHz = 0;     // 0: open
    double lowpassEndHz = 0;  // 0: no sweep
    double highpassHz = 0;
    double vibratoHz = 0;
    double vibratoSemitones = 0;
    double fmRatio = 0;  // sine only: a modulator at pitch * ratio gives bells and knocks
    double fmIndex = 0;  // modulation depth, fading with the envelope
};

struct Clip {
    std::string resPath;  // "Sound/tick": written as <out>/Sound/tick.wav
    std::string origin;   // "file:line" of its clip line, for messages
    double peak = 0.7;    // the loudest sample after normalisation (0..1)
    double loopSec = 0;   // > 0: a seamless loop of this length, tails wrapped to the start
    double echoDelaySec = 0;
    double echoFeedback = 0;
    double reverbMix = 0;
    std::vector<Voice> voices;
};

}  // namespace synth
