// The play keys on the real play screens: Space or P opens the mode's pause window once, never
// while another window is above the board, and the menu, which is no play screen, ignores them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::GameProcess;
using testing_support::RunGame;

namespace {

struct ModeCase {
    const char* name;
    const char* open;  // script line that opens the play screen ("" stays on the menu)
    std::vector<std::string> prefs;
    const char* pauseWnd;  // "" for none
};

int ShowingCount(const nlohmann::json& windows, const std::string& name) {
    int n = 0;
    for (const auto& w : windows)
        if (w["name"] == name && w["showing"] == true) ++n;
    return n;
}

TEST(PlayKeys, PauseKeyOpensTheModesPauseWindowOnceAndNotOnTheMenu) {
    const ModeCase cases[] = {
        {"hexa", "send OpenHexaBlock", {"--pref", "HEXA_GUIDE=5"}, "PauseWnd"},
        {"dice", "send OpenDiceWnd", {"--pref", "_IsGuideA=1"}, "DicePauseWnd"},
        {"menu", "", {}, ""},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir(std::string("keys-") + c.name);
        std::vector<std::string> args = {
            "--headless",     "--data-dir",  dir.string(), "--now",          "2026-12-29T10:00:00",
            "--pref",         "AutoFirst=1", "--pref",     "_SignDay=99999", "--pref",
            "_StartPrompt=0", "--lang",      "English"};
        args.insert(args.end(), c.prefs.begin(), c.prefs.end());
        args.insert(args.end(), {"--script", "-"});
        // The run's target window comes first and holds the keys until a tap closes it (the first
        // dump marks that moment); then one press pauses and the second meets the pause window.
        auto r = RunGame(args, std::string("wait 4000\n") + c.open +
                                   "\nwait 1500\ntrace msgs on\nkey pause\nwait 300\ndump windows\n"
                                   "tap 650 240\nwait 800\nkey pause\nwait 600\nkey pause\nwait 600\n"
                                   "trace msgs off\ndump windows\nquit\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        int pausesBefore = 0, pausesAfter = 0, dumps = 0;
        nlohmann::json windows;
        std::istringstream out(r.out);
        for (std::string line; std::getline(out, line);) {
            if (line.rfind("DUMP ", 0) == 0) {
                ++dumps;
                windows = nlohmann::json::parse(line.substr(5))["windows"];
            } else if (line.rfind("MSG ", 0) == 0 &&
                       nlohmann::json::parse(line.substr(4))["name"] == "Pause") {
                ++(dumps == 0 ? pausesBefore : pausesAfter);
            }
        }
        ASSERT_EQ(dumps, 2) << r.out;
        EXPECT_EQ(pausesBefore, 0) << "a window above the board holds the keys";
        if (*c.pauseWnd) {
            EXPECT_EQ(ShowingCount(windows, c.pauseWnd), 1) << windows.dump();
            EXPECT_EQ(pausesAfter, 1);
        } else {
            EXPECT_EQ(pausesAfter, 0);
            EXPECT_EQ(ShowingCount(windows, "PauseWnd") + ShowingCount(windows, "DicePauseWnd"), 0);
        }
    }
}

// The lesson's second piece is a pair that it asks the player to turn: R does what the tap does,
// moving the lesson on, and after that step the lesson's gate holds for the key as for the tap.
TEST(PlayKeys, RotateKeyTurnsTheHexaPairLikeATapAndKeepsTheLessonsGate) {
    auto dir = FreshDir("keys-rotate");
    GameProcess game({"--headless", "--data-dir", dir.string(), "--now", "2026-12-29T10:00:00", "--pref",
                      "_SignDay=99999", "--pref", "_StartPrompt=0", "--script", "-"});
    auto dump = [&game](const std::string& what) {
        game.Send("dump " + what + "\n");
        std::string line;
        EXPECT_TRUE(game.WaitForLine("DUMP ", line));
        return nlohmann::json::parse(line.substr(5));
    };
    auto centre = [&dump](const std::string& path) {
        auto ui = dump("ui " + path)["ui"];
        return std::pair<int, int>{static_cast<int>(ui["rx"].get<double>() + ui["width"].get<double>() / 2),
                                   static_cast<int>(ui["ry"].get<double>() + ui["height"].get<double>() / 2)};
    };
    game.Send("wait 5500\n");
    // The first piece (a single 1) goes to the lesson's cell 16; the piece rides 150 above the finger.
    const auto tray = centre("HexaBlockWnd/_Touch");
    const auto cell = centre("HexaBlockWnd/_Background/s16");
    game.Send("drag " + std::to_string(tray.first) + " " + std::to_string(tray.second) + " " +
              std::to_string(cell.first) + " " + std::to_string(cell.second + 150) + " 300\nwait 3000\n");
    auto before = dump("hexa")["hexa"];
    ASSERT_EQ(before["piece"]["single"], false) << before.dump();
    EXPECT_EQ(before["piece"]["rotation"], 0);
    EXPECT_EQ(before["tutorialStep"], 2);
    game.Send("key rotate\nwait 400\n");
    auto turned = dump("hexa")["hexa"];
    EXPECT_EQ(turned["piece"]["rotation"], 1);
    EXPECT_EQ(turned["tutorialStep"], 3);
    game.Send("key rotate\nwait 400\n");
    EXPECT_EQ(dump("hexa")["hexa"]["piece"]["rotation"], 1);
    game.Send("quit\n");
    EXPECT_EQ(game.Wait().exitCode, 0);
}

}  // namespace
