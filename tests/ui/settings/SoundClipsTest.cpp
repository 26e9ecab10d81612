// Every sound the game names resolves to a clip the build rendered, in a form the mixer reads.
#include <fstream>

#include "SettingsFixture.h"

namespace game::test {
namespace {

struct WavInfo {
    bool valid = false;
    int channels = 0, sampleRate = 0, bits = 0;
    double seconds = 0;
    int16_t peak = 0;
};

// Accepts just the plain layout with a 44-byte header and the sample data right behind it;
// anything else comes back with valid still false, so callers check that before the other fields.
WavInfo ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WavInfo info;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0)
        return info;
    // WAV numbers are little-endian. The cast to uint8_t keeps a byte of 0x80 or more from being
    // sign-extended and spoiling the higher bits.
    auto u16 = [&](size_t at) { return int(uint8_t(bytes[at])) | int(uint8_t(bytes[at + 1])) << 8; };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    info.channels = u16(22);
    info.sampleRate = int(u32(24));
    info.bits = u16(34);
    const uint32_t dataBytes = u32(40);
    // The data size must account for the whole file, which catches truncated clips and extra
    // chunks. A zero rate is refused before it is used as a divisor.
    if (dataBytes + 44 != bytes.size() || info.sampleRate <= 0) return info;
    info.valid = true;
    // Two bytes per sample on one channel: 88200 data bytes at 44100 Hz make 1.0 s.
    info.seconds = dataBytes / 2.0 / info.sampleRate;
    for (size_t at = 44; at + 1 < bytes.size(); at += 2)
        info.peak = std::max<int16_t>(info.peak, int16_t(std::abs(int16_t(u16(at)))));
    return info;
}

TEST_F(SettingsTest, EverySoundOfTheTableResolvesToARenderedClip) {
    int rows = 0;
    for (const Sound& sound : SoundTable::All()) {
        ++rows;
        SCOPED_TRACE(sound.Name);
        auto clip = SoundTable::GetClip(sound.Name);
        ASSERT_TRUE(clip.has_value());
        auto file = platform::Resources::Find(*clip, {".wav"});
        ASSERT_TRUE(file.has_value());
        // Rendered by the build into its own folder, never into the source tree.
        EXPECT_EQ(file->parent_path().parent_path(), kGeneratedRes);
        const WavInfo wav = ReadWav(*file);
        ASSERT_TRUE(wav.valid);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.sampleRate, 44100);
        EXPECT_GT(wav.peak, 32767 / 4);  // audible, and not clipped (the renderer normalises below 1)
        EXPECT_LT(wav.peak, 32767);
        if (sound.Name == SoundMgr::kMusicName) {
            EXPECT_GE(wav.seconds, 20.0);
            EXPECT_LE(wav.seconds, 40.0);
        } else {
            EXPECT_LE(wav.seconds, 3.0);  // effects are short
        }
    }
    // Without a fixed count, an empty or shortened table would pass the loop unnoticed.
    EXPECT_EQ(rows, 49);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(MERGEDUO_RES_DIR) / "Sound"));
}

}  // namespace
}  // namespace game::test
