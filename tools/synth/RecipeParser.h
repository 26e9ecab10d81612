#pragma once
// Reads sound recipes: plain text, one command per line, "#" at the start of a word begins a comment.
//
//   preset NAME key=value ...     named voice settings for later lines of the file (use=NAME)
//   clip Sound/tick               starts a clip (the rest of the line); the lines below belong to it
//   peak 0.6                      level of the loudest sample (default 0.7)
//   loop 32                       a seamless loop of 32 s
//   echo 0.12 0.3                 delay in seconds, feedback
//   reverb 0.25                   wet mix of a small room
//   tone key=value ...            one note or chord (pitch=C5+E5+G5), optionally swept (to=G5)
//   seq key=value ...             notes one after another: notes=C5,E5:2,-,G5+B5  (":2" two steps,
//                                 "-" a rest) every step= seconds, each held for gate= of its steps
//   noise key=value ...           filtered noise (color=white|pink|brown)
//
// Voice keys: at len wave(sine|triangle|square|saw) vol a d s r detune(cents) lp lpto hp
// vib(rate:semitones) fm(ratio:index) repeat every pitchstep(semitones) volstep jitter(seconds) use.
// Pitches are note names (A4 = 440 Hz, C#5, Bb3) or numbers in Hz.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Recipe.h"

namespace synth {

class RecipeParser {
  public:
    // Appends the clips of one recipe file; faults go to errors as "file:line: message".
    void Parse(std::string_view text, const std::string& fileName, std::vector<Clip>& clips,
               std::vector<std::string>& errors);

    // "A4" -> 440, "C#5", "Bb3", "261.6" -> Hz; 0 when it is neither.
    static double PitchHz(std::string_view text);

  private:
    struct Event {
        Voice voice;
        std::vector<std::string> seqTokens;
        double stepSec = 0.25;
        double gate = 0.9;
        int repeat = 1;
        double everySec = 0;
        double pitchStep = 0;
        double volumeStep = 1;
        double jitterSec = 0;
        double endPitchHz = 0;
    };
    bool ApplyKey(Event& event, const std::string& key, const std::string& value, std::string& error) const;
    bool ReadEvent(const std::vector<std::string>& words, size_t first, Event& event,
                   std::string& error) const;
    void Expand(const Event& event, bool sequence, Clip& clip, std::string& error);

    std::map<std::string, std::vector<std::string>, std::less<>> presets_;
    unsigned jitterState_ = 0x9E3779B9u;
};

}  // namespace synth
