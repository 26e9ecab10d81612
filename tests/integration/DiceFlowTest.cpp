// The dice mode driven headless as a player would: drags from the tray to cell centres read from
// `dump ui`, taps, and the board read back with `dump dice`.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::GameProcess;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--headless", "--data-dir", dir.string(),         "--seed",
                                     "5",          "--now",      "2026-12-29T10:00:00"};
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("--script");
    args.push_back("-");
    return args;
}

class DiceGame {
  public:
    explicit DiceGame(const std::filesystem::path& dir, std::vector<std::string> more = {})
        : game_(Args(dir, std::move(more))) {
        game_.Send("wait 4000\nsend OpenDiceWnd\nwait 1500\n");
    }
    nlohmann::json Dump(const std::string& what) {
        game_.Send("dump " + what + "\n");
        std::string line;
        EXPECT_TRUE(game_.WaitForLine("DUMP ", line));
        return nlohmann::json::parse(line.substr(5));
    }
    // Centre of a cell view, from the UI dump.
    std::pair<int, int> Cell(int key) {
        const int index = 5 * (key % 100) + key / 100;
        auto ui = Dump("ui DiceMain/_Desk/n" + std::to_string(index))["ui"];
        return {static_cast<int>(ui["rx"].get<double>() + ui["width"].get<double>() / 2),
                static_cast<int>(ui["ry"].get<double>() + ui["height"].get<double>() / 2)};
    }
    std::pair<int, int> Tray() {
        auto ui = Dump("ui DiceMain/_Rotate/_Zero")["ui"];
        return {static_cast<int>(ui["rx"].get<double>() + ui["width"].get<double>() / 2),
                static_cast<int>(ui["ry"].get<double>() + ui["height"].get<double>() / 2)};
    }
    void DragTo(std::pair<int, int> to) {
        const auto from = Tray();
        Send("drag " + std::to_string(from.first) + " " + std::to_string(from.second) + " " +
             std::to_string(to.first) + " " + std::to_string(to.second) + " 300\nwait 800\n");
    }
    void DragBetween(int a, int b) {
        const auto pa = Cell(a), pb = Cell(b);
        DragTo({(pa.first + pb.first) / 2, (pa.second + pb.second) / 2});
    }
    void TapTray() {
        const auto t = Tray();
        Send("tap " + std::to_string(t.first) + " " + std::to_string(t.second) + "\nwait 300\n");
    }
    nlohmann::json Dice() { return Dump("dice")["dice"]; }
    void Send(const std::string& text) { game_.Send(text); }
    GameProcess& process() { return game_; }

  private:
    GameProcess game_;
};

TEST(DiceFlow, TutorialTeachesInThreeMovesThenTheBoardSurvivesAKill) {
    const auto dir = FreshDir("dice-tutorial");
    {
        DiceGame g(dir);
        EXPECT_TRUE(g.Dice()["cells"].empty());
        // The first piece only goes on 202; elsewhere it flies back.
        g.DragTo(g.Cell(302));
        EXPECT_TRUE(g.Dice()["cells"].empty());
        g.DragTo(g.Cell(202));
        EXPECT_EQ(g.Dice()["cells"]["202"], nlohmann::json({1, 0}));
        g.DragBetween(103, 203);
        auto d = g.Dice();
        EXPECT_EQ(d["cells"]["103"], nlohmann::json({2, 0}));
        EXPECT_EQ(d["cells"]["203"], nlohmann::json({1, 0}));
        // The third piece cannot be dragged before one tap turns it; a second tap does nothing.
        g.DragBetween(302, 303);
        EXPECT_EQ(g.Dice()["cells"].size(), 3u);
        g.TapTray();
        g.TapTray();
        EXPECT_EQ(g.Dice()["piece"]["rotation"], 1);
        g.DragBetween(302, 303);
        g.Send("wait 3000\n");
        d = g.Dice();
        EXPECT_EQ(d["cells"], nlohmann::json({{"203", {3, 0}}}));
        EXPECT_EQ(d["score"], 20);
        EXPECT_EQ(d["chain"], 2);
        const auto prefs = g.Dump("prefs")["prefs"];
        EXPECT_EQ(prefs["_IsGuideA"], 1);
        // Killed a second after the chain ended (the settings reach the disk in real time).
        g.Send("wait 1000\n");
        g.Dump("windows");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        g.process().Kill(SIGKILL);
        g.process().Wait();
    }
    DiceGame again(dir);
    const auto d = again.Dice();
    EXPECT_EQ(d["cells"], nlohmann::json({{"203", {3, 0}}}));
    EXPECT_EQ(d["score"], 20);
    again.Send("quit\n");
    again.process().Wait();
}

std::string Record(int dice) {
    std::string keys, values;
    for (int i = 0; i < dice; ++i) {
        const int key = (i / 5) * 100 + i % 5;
        keys += (i ? "," : "") + std::to_string(key);
        values += (i ? "," : "") + std::to_string(1 + (i / 5 + (i % 5) * 2) % 5);
    }
    return "_DICE_HISTORY=\"{\"keys\":[" + keys + "],\"values\":[" + values + "]}\"";
}

TEST(DiceFlow, QuitWithTwentyFourDiceKeepsThemAndTheScore) {
    const auto dir = FreshDir("dice-restore");
    {
        DiceGame g(dir, {"--pref", "_IsGuideA=1", "--pref", "_CurScore=480", "--pref", "_FreeRevive=2",
                         "--pref", Record(24)});
        const auto d = g.Dice();
        EXPECT_EQ(d["cells"].size(), 24u);
        EXPECT_EQ(d["score"], 480);
        g.Send("quit\n");
        g.process().Wait();
    }
    DiceGame g(dir);
    const auto d = g.Dice();
    EXPECT_EQ(d["cells"].size(), 24u);
    EXPECT_EQ(d["score"], 480);
    EXPECT_EQ(g.Dump("prefs")["prefs"]["_FreeRevive"], 2);
    g.Send("quit\n");
    g.process().Wait();
}

TEST(DiceFlow, EmptyOrFullRecordStartsFreshAtZero) {
    for (int dice : {0, 25}) {
        const auto dir = FreshDir("dice-fresh-" + std::to_string(dice));
        DiceGame g(dir, {"--pref", "_IsGuideA=1", "--pref", "_CurScore=300", "--pref", Record(dice)});
        const auto d = g.Dice();
        EXPECT_TRUE(d["cells"].empty()) << dice;
        EXPECT_EQ(d["score"], 0) << dice;
        g.Send("quit\n");
        g.process().Wait();
    }
}

}  // namespace
