/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, and then puts
 * it on disk through a temporary file. The Put helpers emit the low byte first whatever the
 * machine's byte order, as the format demands.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {
namespace {

void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((v >> shift) & 0xFF));
}

}  // namespace

bool WavWriter::Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                      std::string& error) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44100 samples make 88200 data bytes and a
    // size of 88236.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, uint32_t(sampleRate));
    Put32(out, uint32_t(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, uint16_t(int16_t(v)));
    }

    std::error_code ec;
    // The result is not checked here: if the folder is missing, opening the stream fails and
    // reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside and renamed, so a failed build never leaves a half-written clip behind.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(out.data(), std::streamsize(out.size()));
        if (!stream) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot rename " + temporary.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace synth
