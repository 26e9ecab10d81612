// The shared widgets in the running game: the tip label and the flight manager are up after boot,
// answer the messages a script can send, and shrug off a flight request of the wrong kind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

std::vector<std::string> HeadlessArgs(const std::filesystem::path& dir) {
    return {"--headless",          "--data-dir", dir.string(), "--seed",   "7", "--now",
            "2026-12-29T10:00:00", "--lang",     "English",    "--script", "-"};
}

nlohmann::json DumpOf(const std::string& line) {
    return nlohmann::json::parse(line.substr(5));
}

}  // namespace

TEST(Fly, TipLabelWaitsHiddenAndTextTipCentresIt) {
    auto dir = FreshDir("fly-tip");
    auto r = RunGame(HeadlessArgs(dir),
                     "wait 3000\ndump ui TipText\nsend TextTip\nwait 50\ndump ui TipText\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.Lines("DUMP ");
    ASSERT_EQ(dumps.size(), 2u) << r.out << r.err;
    auto before = DumpOf(dumps[0])["ui"];
    EXPECT_EQ(before["name"], "TipText");
    EXPECT_FALSE(before["visible"]);
    auto after = DumpOf(dumps[1])["ui"];
    // Centred on the 720 x 1280 root; a message without text shows nothing.
    EXPECT_NEAR(after["rx"].get<double>() + after["width"].get<double>() / 2, 360, 1);
    EXPECT_NEAR(after["ry"].get<double>() + after["height"].get<double>() / 2, 640, 1);
    EXPECT_FALSE(after["visible"]);
}

TEST(Fly, AFlightRequestWithoutItsPayloadIsLoggedAndFliesNothing) {
    auto dir = FreshDir("fly-bad");
    auto r = RunGame(HeadlessArgs(dir),
                     "wait 3000\ntrace msgs on\nsend PlayLoopBeizer 8\nsend PlayBeizer\nwait 500\n"
                     "trace msgs off\ndump ui iconfly_Nolight\nquit\n");
    // The path lookup of the last line fails (no icon ever flew), which the runner reports at exit.
    EXPECT_NE(r.err.find("PlayLoopBeizer expects a MsgCbVec2Img but got a MsgInt"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("PlayBeizer expects a MsgCbVec2Img but got a MsgNil"), std::string::npos) << r.err;
    for (const auto& line : r.Lines("MSG ")) {
        EXPECT_NE(nlohmann::json::parse(line.substr(4))["name"], "PlayClipSound") << "nothing arrived";
    }
    EXPECT_TRUE(r.Lines("DUMP ").empty());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.exitCode, -6);  // a clean error exit, no abort
}
