/*
 * Turns recipe text into clips made of timed voices, gathering faults as messages instead of
 * stopping at the first. Parse cuts the text into lines and words and keeps a current clip; for a
 * sounding line, ReadEvent feeds each key=value word to ApplyKey, which fills an Event, and Expand
 * turns that into voices on the clip. Order counts: a clip line must come before the lines that
 * fill it, and a preset before its first use. The presets and the jitter state are members, so
 * they carry over from one Parse call to the next.
 */
#include "RecipeParser.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace synth {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Keeps empty parts: "a,,b" gives three and an empty text gives one empty part, so the result has
// at least one element. The loop runs one past the end to flush the last part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The whole text must be a finite number, so "12x" and an overflowing "1e999" both fail. out may
// be overwritten even then, so callers must test the result before using it.
bool Number(std::string_view text, double& out) {
    if (text.empty()) return false;
    std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// Two numbers written "a:b".
bool Pair(std::string_view text, double& a, double& b) {
    auto parts = Split(text, ':');
    return parts.size() == 2 && Number(parts[0], a) && Number(parts[1], b);
}

// Reads a chord such as "C4+E4", replacing what out held. An empty part, as in "C4+", has pitch 0
// and fails the whole chord.
bool Pitches(std::string_view text, std::vector<double>& out) {
    out.clear();
    for (const std::string& part : Split(text, '+')) {
        double hz = RecipeParser::PitchHz(part);
        if (hz <= 0) return false;
        out.push_back(hz);
    }
    return !out.empty();
}

// Splitting on '/' turns "a//b" and a trailing slash into an empty part, so both are refused along
// with "." and "..". The path is later joined to the output folder and must stay a plain relative
// one.
bool SafeResPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (const std::string& part : Split(path, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace

double RecipeParser::PitchHz(std::string_view text) {
    if (text.empty()) return 0;
    // Semitones above C, because octave numbers change at C and not at A: A4 lies above C4.
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = text[0];
    if (letter >= 'A' && letter <= 'G') {
        int semitone = kSemitone[letter - 'A'];
        size_t i = 1;
        if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
        double octave = 0;
        // The octave is required and must be whole, so "C" and "C4.5" both give 0.
        if (i >= text.size() || !Number(text.substr(i), octave) || octave != std::floor(octave)) return 0;
        // MIDI numbering, where C4 is 60 and A4 is 12 * 5 + 9 = 69, the 440 Hz reference. Cb4
        // comes to 59, the same as B3.
        const double midi = 12 * (octave + 1) + semitone;
        return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    }
    double hz = 0;
    return Number(text, hz) && hz > 0 && hz < 20000 ? hz : 0;
}

// Sets one key on the event, returning false with error filled if the key or value is bad. Keys
// apply in the order written and the last one wins.
bool RecipeParser::ApplyKey(Event& e, const std::string& key, const std::string& value,
                            std::string& error) const {
    Voice& v = e.voice;
    double x = 0, y = 0;
    // Parses into the scratch x, so the field changes only once the value is known to be within
    // the limits, both ends included.
    auto number = [&](double& field, double low, double high) {
        if (!Number(value, x) || x < low || x > high) {
            error = key + "=" + value + " is not a number in " + std::to_string(low) + ".." +
                    std::to_string(high);
            return false;
        }
        field = x;
        return true;
    };
    if (key == "use") {
        auto it = presets_.find(value);
        if (it == presets_.end()) {
            error = "no preset named " + value;
            return false;
        }
        // The preset's words are applied in place, as if typed here: "use=soft vol=0.3" keeps 0.3,
        // while "vol=0.3 use=soft" takes the preset's vol if it has one. Each stored word passed
        // ReadEvent, so it has an '='.
        for (const std::string& word : it->second) {
            const size_t eq = word.find('=');
            if (!ApplyKey(e, word.substr(0, eq), word.substr(eq + 1), error)) return false;
        }
        return true;
    }
    if (key == "at") return number(v.atSec, 0, 600);
    if (key == "len") return number(v.lengthSec, 0.001, 600);
    if (key == "vol") return number(v.volume, 0, 4);
    if (key == "a") return number(v.envelope.attackSec, 0, 60);
    if (key == "d") return number(v.envelope.decaySec, 0.001, 60);
    if (key == "s") return number(v.envelope.sustain, 0, 1);
    if (key == "r") return number(v.envelope.releaseSec, 0.001, 60);
    if (key == "detune") return number(v.detuneCents, -1200, 1200);
    // The range leaves out 0, which means "open" in Voice: a line can change a preset's lowpass
    // but not switch it off.
    if (key == "lp") return number(v.lowpassHz, 20, 20000);
    if (key == "lpto") return number(v.lowpassEndHz, 20, 20000);
    if (key == "hp") return number(v.highpassHz, 20, 20000);
    if (key == "step") return number(e.stepSec, 0.005, 60);
    if (key == "gate") return number(e.gate, 0.01, 4);
    if (key == "every") return number(e.everySec, 0, 60);
    if (key == "pitchstep") return number(e.pitchStep, -48, 48);
    if (key == "volstep") return number(e.volumeStep, 0, 4);
    if (key == "jitter") return number(e.jitterSec, 0, 10);
    if (key == "repeat") {
        if (!Number(value, x) || x < 1 || x > 500 || x != std::floor(x)) {
            error = "repeat=" + value + " is not a count of 1..500";
            return false;
        }
        e.repeat = int(x);
        return true;
    }
    if (key == "vib" || key == "fm") {
        if (!Pair(value, x, y) || x < 0 || y < 0) {
            error = key + "=" + value + " is not two numbers a:b";
            return false;
        }
        (key == "vib" ? v.vibratoHz : v.fmRatio) = x;
        (key == "vib" ? v.vibratoSemitones : v.fmIndex) = y;
        return true;
    }
    if (key == "wave") {
        // Noise is missing on purpose of the table: only the noise command selects that wave.
        static const std::map<std::string, Wave, std::less<>> kWaves = {
            {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};
        auto it = kWaves.find(value);
        if (it == kWaves.end()) {
            error = "unknown wave " + value;
            return false;
        }
        v.wave = it->second;
        return true;
    }
    if (key == "color") {
        static const std::map<std::string, NoiseColor, std::less<>> kColors = {
            {"white", NoiseColor::White}, {"pink", NoiseColor::Pink}, {"brown", NoiseColor::Brown}};
        auto it = kColors.find(value);
        if (it == kColors.end()) {
            error = "unknown noise color " + value;
            return false;
        }
        v.color = it->second;
        return true;
    }
    if (key == "pitch") {
        if (!Pitches(value, v.pitchesHz)) {
            error = "pitch=" + value + " is not a note, chord (C4+E4) or frequency";
            return false;
        }
        return true;
    }
    if (key == "to") {
        // Kept in Hz because the pitch it is compared with may come later on the line. For a tone
        // Expand divides it by the first pitch: pitch=C4 to=C5 gives a sweep ratio of 2.
        e.endPitchHz = PitchHz(value);
        if (e.endPitchHz <= 0) {
            error = "to=" + value + " is not a note or frequency";
            return false;
        }
        return true;
    }
    if (key == "notes") {
        // Stored unparsed; Expand checks the tokens once step and gate are final.
        e.seqTokens = Split(value, ',');
        return true;
    }
    error = "unknown key " + key;
    return false;
}

// Applies the words from index first on and stops at the first fault. The event may then be half
// filled, so callers drop it.
bool RecipeParser::ReadEvent(const std::vector<std::string>& words, size_t first, Event& event,
                             std::string& error) const {
    for (size_t i = first; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "expected key=value, got " + words[i];
            return false;
        }
        if (!ApplyKey(event, words[i].substr(0, eq), words[i].substr(eq + 1), error)) return false;
    }
    return true;
}

// Builds one pass of the event in once, then copies it for each repeat. Faults return before
// anything reaches the clip, so a bad line adds no voices; the caller learns of them only through
// error.
void RecipeParser::Expand(const Event& e, bool sequence, Clip& clip, std::string& error) {
    std::vector<Voice> once;
    if (sequence) {
        if (e.seqTokens.empty()) {
            error = "seq needs notes=";
            return;
        }
        double at = e.voice.atSec;
        for (const std::string& token : e.seqTokens) {
            auto parts = Split(token, ':');
            double steps = 1;
            if (parts.size() > 2 || (parts.size() == 2 && (!Number(parts[1], steps) || steps <= 0))) {
                error = "bad seq note " + token + " (pitch[:steps] or -[:steps])";
                return;
            }
            if (parts[0] != "-") {
                Voice v = e.voice;
                if (!Pitches(parts[0], v.pitchesHz)) {
                    error = "bad seq note " + token;
                    return;
                }
                v.atSec = at;
                // Replaces any len=. With step 0.25 and gate 0.9, "C5,E5:2,-,G5" starts notes at
                // 0, 0.25 and 1.0 s, lasting 0.225, 0.45 and 0.225 s. A gate above 1 makes
                // neighbouring notes overlap.
                v.lengthSec = e.stepSec * steps * e.gate;
                once.push_back(v);
            }
            // Outside the test for "-", so that a rest moves the time on too.
            at += e.stepSec * steps;
        }
    } else {
        Voice v = e.voice;
        if (v.wave != Wave::Noise && v.pitchesHz.empty()) {
            error = "tone needs pitch=";
            return;
        }
        if (e.endPitchHz > 0) v.sweepRatio = e.endPitchHz / v.pitchesHz.front();
        once.push_back(v);
    }
    // Pass 0 is unchanged, since both powers are 1. With pitchstep=12 volstep=0.5 every=0.2, pass
    // 2 is four times the pitch, a quarter of the volume and 0.4 s later. A seq repeats as a
    // whole.
    for (int r = 0; r < e.repeat; ++r) {
        const double transpose = std::pow(2.0, e.pitchStep * r / 12.0);
        const double gain = std::pow(e.volumeStep, r);
        for (Voice v : once) {
            v.atSec += e.everySec * r;
            // Jitter only delays, by less than jitterSec, and is drawn per voice, so a chord stays
            // together. The state advances only here: adding a jittered voice shifts the offsets
            // of those after it.
            if (e.jitterSec > 0) {
                // xorshift: the same recipe always renders the same clip
                jitterState_ ^= jitterState_ << 13;
                jitterState_ ^= jitterState_ >> 17;
                jitterState_ ^= jitterState_ << 5;
                v.atSec += e.jitterSec * (jitterState_ % 10000) / 10000.0;
            }
            for (double& hz : v.pitchesHz) hz *= transpose;
            v.volume *= gain;
            clip.voices.push_back(v);
        }
    }
}

void RecipeParser::Parse(std::string_view text, const std::string& fileName, std::vector<Clip>& clips,
                         std::vector<std::string>& errors) {
    Clip* clip = nullptr;
    int lineNo = 0;
    // A fault skips its own line and reading goes on, so one run reports faults from many lines. A
    // '\r' left by Windows line ends is dropped by Words and by the trimming of clip paths.
    for (std::string line : Split(text, '\n')) {
        ++lineNo;
        // A comment starts with "#" at the start of a word ("F#5" is a note).
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.resize(i);
                break;
            }
        }
        auto words = Words(line);
        if (words.empty()) continue;
        const std::string where = fileName + ":" + std::to_string(lineNo) + ": ";
        const std::string& command = words[0];
        std::string error;
        double x = 0, y = 0;
        if (command == "preset") {
            if (words.size() < 2) {
                errors.push_back(where + "preset needs a name");
                continue;
            }
            Event probe;  // checked now, so a bad preset is reported where it is written
            if (!ReadEvent(words, 2, probe, error)) {
                errors.push_back(where + error);
                continue;
            }
            // Stored as words, not as an Event, so use= touches just the keys named here and
            // leaves the others alone. A repeated name replaces the earlier preset.
            presets_[words[1]] = std::vector<std::string>(words.begin() + 2, words.end());
            continue;
        }
        if (command == "clip") {
            // The rest of the line: clip names may hold spaces.
            std::string path = line.substr(line.find("clip") + 4);
            path.erase(0, path.find_first_not_of(" \t"));
            path.erase(path.find_last_not_of(" \t\r") + 1);
            if (!SafeResPath(path)) {
                errors.push_back(where + "clip needs one relative resource path without \"..\"");
                // Without this, the lines below would land in the previous clip; now they are
                // reported as having no clip.
                clip = nullptr;
                continue;
            }
            clips.push_back(Clip{});
            // Points into the vector, which may move when it grows, so it is set anew after each
            // push_back.
            clip = &clips.back();
            clip->resPath = path;
            clip->origin = fileName + ":" + std::to_string(lineNo);
            continue;
        }
        if (!clip) {
            errors.push_back(where + command + " before the first clip line");
            continue;
        }
        if (command == "peak" || command == "loop" || command == "reverb") {
            const double high = command == "loop" ? 600 : 1;
            if (words.size() != 2 || !Number(words[1], x) || x < 0 || x > high) {
                errors.push_back(where + command + " needs one number in 0.." + std::to_string(high));
                continue;
            }
            (command == "peak" ? clip->peak : command == "loop" ? clip->loopSec : clip->reverbMix) = x;
        } else if (command == "echo") {
            // Feedback stays below 1 so that each echo is weaker than the last and the tail dies
            // away.
            if (words.size() != 3 || !Number(words[1], x) || !Number(words[2], y) || x <= 0 || x > 5 ||
                y < 0 || y >= 0.95) {
                errors.push_back(where + "echo needs a delay (0..5 s) and a feedback below 0.95");
                continue;
            }
            clip->echoDelaySec = x;
            clip->echoFeedback = y;
        } else if (command == "tone" || command == "seq" || command == "noise") {
            Event event;
            if (command == "noise") event.voice.wave = Wave::Noise;
            if (!ReadEvent(words, 1, event, error)) {
                errors.push_back(where + error);
                continue;
            }
            if (command == "noise") event.voice.wave = Wave::Noise;  // a preset's wave must not turn it tonal
            Expand(event, command == "seq", *clip, error);
            if (!error.empty()) errors.push_back(where + error);
        } else {
            errors.push_back(where + "unknown command " + command);
        }
    }
}

}  // namespace synth
