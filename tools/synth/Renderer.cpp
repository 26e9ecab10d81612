/*
 * Synthesises one clip as a buffer of samples. Render adds each voice into a shared buffer of
 * doubles, echo and reverb then lengthen and rework that buffer in place, and the last passes
 * block DC, wrap or trim the tail and scale to the peak. The order matters, since each step
 * changes the levels or the length that later steps measure. One noise state is handed from voice
 * to voice, so a noise voice added early shifts the noise of those after it.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kReverbTailSec = 1.4;

// Band-limited step correction for the square and saw waves (PolyBLEP): no harsh aliasing at high pitches.
double PolyBlep(double t, double dt) {
    // Only samples within one step dt of the jump at phase 0 are corrected: at 441 Hz dt is 0.01,
    // so phases below 0.01 or above 0.99. At t = 0 the result is -1, which lifts a saw from -1 to
    // 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        // The wave rises at phase 0 and falls at 0.5, so the second correction is shifted half a
        // cycle and subtracted.
        case Wave::Square:
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                   PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        case Wave::Saw:
            return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Noise:
            break;
    }
    return 0;
}

// Level of the envelope at time t of a note gated for lengthSec.
double EnvelopeAt(const Envelope& e, double t, double lengthSec) {
    auto held = [&e](double time) {
        // With an attack of 0 this test fails from the start, so the division by it is not
        // reached.
        if (time < e.attackSec) return time / e.attackSec;
        const double sinceAttack = time - e.attackSec;
        // Exponential approach to the sustain level: about 1% of the way left after the decay time.
        return e.sustain + (1 - e.sustain) * std::exp(-4.6 * sinceAttack / e.decaySec);
    };
    if (t < lengthSec) return held(t);
    const double released = t - lengthSec;
    if (released >= e.releaseSec) return 0;
    // The release starts from the level reached at the gate's end, not from the sustain level: a
    // 0.05 s note with a 0.1 s attack fades from 0.5 without a jump.
    return held(lengthSec) * (1 - released / e.releaseSec);
}

struct OnePole {
    double state = 0;
    double Lowpass(double x, double cutoffHz) {
        // Positive cutoffs give a factor between 0 and 1, so the state moves towards the input
        // without overshooting; 1000 Hz gives about 0.13.
        const double a = 1 - std::exp(-kTwoPi * cutoffHz / Renderer::kSampleRate);
        state += a * (x - state);
        return state;
    }
};

double NextNoise(unsigned& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits are mapped to roughly -1..1.
    return (state & 0xFFFFFF) / double(0x7FFFFF) - 1.0;
}

}  // namespace

void Renderer::AddVoice(const Voice& v, std::vector<double>& mix, unsigned& noiseState) {
    const double sr = kSampleRate;
    const size_t start = size_t(v.atSec * sr);
    const size_t count = size_t((v.lengthSec + v.envelope.releaseSec) * sr);
    // The buffer only grows, so voices may overlap and come in any order of start time.
    if (mix.size() < start + count) mix.resize(start + count, 0.0);

    // Detuning doubles the oscillators: three pitches make six, where even ones play the pitch
    // itself and odd ones its detuned copy, so o = 5 is the detuned third pitch.
    const size_t oscillators = v.wave == Wave::Noise ? 1 : v.pitchesHz.size() * (v.detuneCents != 0 ? 2 : 1);
    std::vector<double> phases(oscillators, 0.0), fmPhases(oscillators, 0.0);
    // Start each oscillator somewhere else so chords do not all click in at phase 0 together.
    for (size_t i = 0; i < oscillators; ++i) phases[i] = 0.137 * double(i) - std::floor(0.137 * double(i));
    // Dividing by the square root keeps the loudness of chords about even, as the oscillators are
    // not in step; the minimum of 1 avoids dividing by zero without pitches.
    const double chordGain = 1.0 / std::sqrt(double(std::max<size_t>(1, oscillators)));
    const double detune = std::pow(2.0, v.detuneCents / 1200.0);
    OnePole low1, low2, high;
    double pink[3] = {0, 0, 0}, brown = 0;

    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / sr;
        const double env = EnvelopeAt(v.envelope, t, v.lengthSec);
        // Sweeps span the gated length and hold their end value during the release.
        const double progress = std::min(t / v.lengthSec, 1.0);
        double x = 0;
        if (v.wave == Wave::Noise) {
            const double white = NextNoise(noiseState);
            if (v.color == NoiseColor::White) {
                x = white;
            } else if (v.color == NoiseColor::Pink) {
                pink[0] = 0.99765 * pink[0] + white * 0.0990460;
                pink[1] = 0.96300 * pink[1] + white * 0.2965164;
                pink[2] = 0.57000 * pink[2] + white * 1.0526913;
                x = (pink[0] + pink[1] + pink[2] + white * 0.1848) * 0.25;
            } else {
                // The factor 0.998 leaks the running sum away, so it cannot wander off without
                // limit.
                brown = (brown + 0.02 * white) * 0.998;
                x = brown * 3.5;
            }
        } else {
            // A power makes the glide even in pitch: a ratio of 0.5 has fallen half an octave at
            // the midpoint and a whole one at the end.
            double bend = std::pow(v.sweepRatio, progress);
            if (v.vibratoHz > 0)
                bend *= std::pow(2.0, v.vibratoSemitones / 12.0 * std::sin(kTwoPi * v.vibratoHz * t));
            for (size_t o = 0; o < oscillators; ++o) {
                const size_t pitchIndex = v.detuneCents != 0 ? o / 2 : o;
                double hz = v.pitchesHz[pitchIndex] * bend * ((v.detuneCents != 0 && o % 2) ? detune : 1.0);
                const double dt = hz / sr;
                double sample;
                if (v.wave == Wave::Sine && v.fmRatio > 0) {
                    fmPhases[o] = std::fmod(fmPhases[o] + dt * v.fmRatio, 1.0);
                    // Sidebands past the Nyquist frequency fold back as harsh, unrelated tones:
                    // the modulation fades out as the modulator climbs towards it.
                    const double fmHz = hz * v.fmRatio;
                    // The guard is 1 up to a modulator of 6615 Hz and reaches 0 at 13230 Hz.
                    // Multiplying by env as well makes the tone duller as the note fades.
                    const double guard = std::clamp((0.3 * sr - fmHz) / (0.15 * sr), 0.0, 1.0);
                    sample = std::sin(kTwoPi * phases[o] +
                                      v.fmIndex * guard * env * std::sin(kTwoPi * fmPhases[o]));
                } else {
                    sample = Oscillator(v.wave, phases[o], dt);
                }
                // Adding up steps, rather than computing phase from t, keeps the wave continuous
                // while bend changes the pitch.
                phases[o] = std::fmod(phases[o] + dt, 1.0);
                x += sample;
            }
            x *= chordGain;
        }
        if (v.lowpassHz > 0) {
            // The cutoff glides by ratio too: from 8000 to 500 Hz it passes 2000 Hz halfway.
            const double cutoff = v.lowpassEndHz > 0
                                      ? v.lowpassHz * std::pow(v.lowpassEndHz / v.lowpassHz, progress)
                                      : v.lowpassHz;
            x = low2.Lowpass(low1.Lowpass(x, cutoff), cutoff);
        }
        if (v.highpassHz > 0) x -= high.Lowpass(x, v.highpassHz);
        mix[start + i] += x * env * v.volume;
    }
}

void Renderer::ApplyEcho(const Clip& clip, std::vector<double>& mix) {
    if (clip.echoDelaySec <= 0 || clip.echoFeedback <= 0) return;
    const size_t delay = size_t(clip.echoDelaySec * kSampleRate);
    // Until the repeats have fallen below 1%.
    const double repeats = std::log(0.01) / std::log(clip.echoFeedback);
    mix.resize(mix.size() + size_t(repeats * double(delay)), 0.0);
    // Running forwards in place, each sample reads one that already holds its own echoes, so a
    // single pass yields the whole series 1, 0.5, 0.25 and so on.
    for (size_t i = delay; i < mix.size(); ++i) mix[i] += clip.echoFeedback * mix[i - delay];
}

void Renderer::ApplyReverb(const Clip& clip, std::vector<double>& mix) {
    if (clip.reverbMix <= 0) return;
    // A small Schroeder room: four parallel combs into two allpasses, delays in samples at 44.1 kHz.
    static constexpr size_t kCombs[4] = {1557, 1617, 1491, 1422};
    static constexpr size_t kAllpasses[2] = {556, 225};
    mix.resize(mix.size() + size_t(kReverbTailSec * kSampleRate), 0.0);
    std::vector<double> wet(mix.size(), 0.0);
    for (size_t delay : kCombs) {
        std::vector<double> line(delay, 0.0);
        double damp = 0;
        for (size_t i = 0; i < mix.size(); ++i) {
            // The slot is read before it is overwritten, so it holds what was stored delay samples
            // ago. The damped value fed back loses its high tones faster, as in a real room.
            const double out = line[i % delay];
            damp = out * 0.6 + damp * 0.4;
            line[i % delay] = mix[i] + damp * 0.8;
            wet[i] += out * 0.25;
        }
    }
    // The allpasses run in series, each replacing wet with its output, to thicken the echoes.
    for (size_t delay : kAllpasses) {
        std::vector<double> line(delay, 0.0);
        for (size_t i = 0; i < wet.size(); ++i) {
            const double buffered = line[i % delay];
            const double out = buffered - wet[i];
            line[i % delay] = wet[i] + buffered * 0.5;
            wet[i] = out;
        }
    }
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] = mix[i] * (1 - clip.reverbMix * 0.5) + wet[i] * clip.reverbMix;
}

std::vector<float> Renderer::Render(const Clip& clip, unsigned noiseSeed) {
    std::vector<double> mix;
    // Setting the lowest bit keeps the state from being 0, where the xorshift in NextNoise would
    // stay forever.
    unsigned noiseState = noiseSeed | 1u;
    for (const Voice& voice : clip.voices) AddVoice(voice, mix, noiseState);
    // Padding here means the later resize to the loop length can only cut, never extend.
    if (clip.loopSec > 0 && mix.size() < size_t(clip.loopSec * kSampleRate))
        mix.resize(size_t(clip.loopSec * kSampleRate), 0.0);
    ApplyEcho(clip, mix);
    ApplyReverb(clip, mix);
    // Brown noise and pitch drops leave a slow offset that would waste headroom: block DC.
    double lastIn = 0, lastOut = 0;
    for (double& x : mix) {
        const double out = x - lastIn + 0.9995 * lastOut;
        lastIn = x;
        lastOut = out;
        x = out;
    }

    if (clip.loopSec > 0) {
        // Whatever rings past the end sounds again from the start, so the loop has no seam.
        const size_t length = size_t(clip.loopSec * kSampleRate);
        // The modulo lets a tail longer than the loop wrap several times: with 88200 samples,
        // sample 200000 lands on 23600.
        for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
        mix.resize(length);
    } else {
        // Drop the inaudible end of the tails, then fade the last 10 ms so the clip never ends in a click.
        double loudest = 0;
        for (double x : mix) loudest = std::max(loudest, std::abs(x));
        size_t end = mix.size();
        while (end > 0 && std::abs(mix[end - 1]) < loudest * 0.001) --end;
        mix.resize(std::min(mix.size(), end + size_t(0.01 * kSampleRate)));
        const size_t fade = std::min(mix.size(), size_t(0.01 * kSampleRate));
        // The last sample is multiplied by 0 and the factor rises going backwards.
        for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= double(i) / double(fade);
    }

    double loudest = 0;
    for (double x : mix) loudest = std::max(loudest, std::abs(x));
    // Measured last because wrapping and DC blocking change the peak; a silent clip gets scale 0
    // instead of a division by zero.
    const double scale = loudest > 0 ? clip.peak / loudest : 0;
    std::vector<float> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) samples[i] = float(mix[i] * scale);
    return samples;
}

}  // namespace synth
