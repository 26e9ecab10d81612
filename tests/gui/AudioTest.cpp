/*
 * Drives the audio layer in headless mode and checks it through its trace, since no device is
 * opened. A temporary resource directory holds one clip, so one path resolves and the other does
 * not. One-shots and a loop run in turn, and the collected trace is compared as a whole, order
 * included.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestCanvas.h"
#include "gui/audio/Audio.h"
#include "platform/Paths.h"

namespace gui {
namespace {

namespace fs = std::filesystem;

TEST(AudioHeadless, EveryCallIsTracedAndNothingOpensADevice) {
    fs::path old = platform::Paths::ResDir();
    fs::path dir = fs::temp_directory_path() / ("mergeduo-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sound");
    // Four bytes are no playable sound; the file's presence is enough for the calls on Sound/click
    // to log nothing.
    std::ofstream(dir / "Sound" / "click.wav") << "RIFF";
    platform::Paths::SetResDir(dir);

    Audio& audio = Audio::Instance();
    audio.Init(true);
    EXPECT_FALSE(audio.deviceOpen());
    std::vector<std::string> trace;
    audio.SetTrace([&](const std::string& e) { trace.push_back(e); });
    test::LogCapture log;
    audio.PlayOneShot("Sound/click");
    audio.PlayOneShot("Sound/click", 0.5f);
    audio.PlayOneShot("Sound/missing", 0.25f);
    audio.PlayOneShot("Sound/missing");
    audio.StopOneShots();
    int loop = audio.CreateLoop();
    audio.SetLoopClip(loop, "Sound/click");
    audio.PlayLoop(loop);
    audio.SetLoopVolume(loop, 0);
    audio.StopLoop(loop);
    audio.PlayLoop(loop + 100);  // unknown source: traced, warned, harmless
    // Audio assigns the loop its number, so the expected lines are built from it.
    std::string L = std::to_string(loop);
    std::vector<std::string> want = {"play Sound/click 1.0",
                                     "play Sound/click 0.5",
                                     "play Sound/missing 0.25",
                                     "play Sound/missing 1.0",
                                     "stop oneshots",
                                     "loop " + L + " create",
                                     "loop " + L + " clip Sound/click",
                                     "loop " + L + " play",
                                     "loop " + L + " volume 0.0",
                                     "loop " + L + " stop",
                                     "loop " + std::to_string(loop + 100) + " play"};
    EXPECT_EQ(trace, want);
    EXPECT_EQ(log.Count("Sound/missing"), 1);  // once per path
    EXPECT_EQ(log.Count("Sound/click"), 0);

    // Audio is shared and the callback refers to the local vector, so it must be cleared before
    // this frame ends.
    audio.SetTrace(nullptr);
    audio.Shutdown();
    platform::Paths::SetResDir(old);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gui
