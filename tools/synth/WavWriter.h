#pragma once
// 16-bit PCM mono WAV files.
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

class WavWriter {
  public:
    // Creates the folders on the way; false with a message in error when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                      std::string& error);
};

}  // namespace synth
