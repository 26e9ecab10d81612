#pragma once
// Turns a clip into mono samples in -1..1 at kSampleRate.
#include <vector>

#include "Recipe.h"

namespace synth {

class Renderer {
  public:
    static constexpr int kSampleRate = 44100;
    // Voices mixed, echo and reverb applied, normalised to the clip's peak; a loop has exactly its
    // length with every tail wrapped to the start, other clips end when the sound has died away.
    static std::vector<float> Render(const Clip& clip, unsigned noiseSeed);

  private:
    static void AddVoice(const Voice& voice, std::vector<double>& mix, unsigned& noiseState);
    static void ApplyEcho(const Clip& clip, std::vector<double>& mix);
    static void ApplyReverb(const Clip& clip, std::vector<double>& mix);
};

}  // namespace synth
