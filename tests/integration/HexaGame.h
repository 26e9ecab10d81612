#pragma once
// The hexagon mode driven headless as a player would: drags from the tray released where the lifted
// piece's centre lies on a cell (centres read from `dump ui`), taps and clicks, the board read back
// with `dump hexa`.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace hexa_flow {

using testing_support::FreshDir;
using testing_support::GameProcess;

constexpr int kLift = 150;
constexpr int kPairLift = 200;

inline std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--headless", "--data-dir", dir.string(),         "--seed",
                                     "11",         "--now",      "2025-02-05T10:00:00"};
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("--script");
    args.push_back("-");
    return args;
}

// A board of 22 different numbers with key 1 free: no piece can merge there.
inline std::string FullBoardBut1() {
    std::string r = "{\"target\":[";
    for (int key = 2; key <= 23; ++key)
        r += (key > 2 ? ",\"" : "\"") + std::to_string(key) + ":" + std::to_string(28 + key) + ":0\"";
    return r + "]}";
}

class HexaGame {
  public:
    // firstStart: the very first start opens the mode by itself; otherwise the menu sends it.
    explicit HexaGame(const std::filesystem::path& dir, std::vector<std::string> more = {},
                      bool firstStart = true, int openWaitMs = 600)
        : game_(Args(dir, std::move(more))) {
        game_.Send(firstStart ? "wait 3000\n"
                              : "wait 3000\nsend OpenHexaBlock\nwait " + std::to_string(openWaitMs) + "\n");
    }
    nlohmann::json Dump(const std::string& what) {
        game_.Send("dump " + what + "\n");
        std::string line;
        EXPECT_TRUE(game_.WaitForLine("DUMP ", line));
        return nlohmann::json::parse(line.substr(5));
    }
    std::pair<int, int> Centre(const std::string& path) {
        auto ui = Dump("ui " + path)["ui"];
        return {static_cast<int>(ui["rx"].get<double>() + ui["width"].get<double>() / 2),
                static_cast<int>(ui["ry"].get<double>() + ui["height"].get<double>() / 2)};
    }
    std::pair<int, int> Cell(int key) { return Centre("HexaBlockWnd/_Background/b" + std::to_string(key)); }
    // Lifts the tray piece and lets go with its centre on `at`.
    void DragPieceTo(std::pair<int, int> at, int lift = kLift) {
        const auto from = Centre("HexaBlockWnd/_Touch");
        Send("drag " + std::to_string(from.first) + " " + std::to_string(from.second) + " " +
             std::to_string(at.first) + " " + std::to_string(at.second + lift) + " 300\nwait 200\n");
    }
    void DragPairTo(int a, int b) {
        const auto pa = Cell(a), pb = Cell(b);
        DragPieceTo({(pa.first + pb.first) / 2, (pa.second + pb.second) / 2}, kPairLift);
    }
    // On a board restored from FullBoardBut1: the run-start goal is tapped away and the piece fills
    // key 1, the last free cell.
    void FillTheLastCell() {
        Send("click TargetWnd\nwait 500\n");
        DragPieceTo(Cell(1));
    }
    void TapTray() {
        const auto t = Centre("HexaBlockWnd/_Touch");
        Send("tap " + std::to_string(t.first) + " " + std::to_string(t.second) + "\nwait 400\n");
    }
    nlohmann::json Hexa() { return Dump("hexa")["hexa"]; }
    nlohmann::json Prefs() { return Dump("prefs")["prefs"]; }
    // The coin counter of the play screen.
    int Coins() { return std::stoi(Dump("ui HexaBlockWnd/_CoinBtn")["ui"]["text"].get<std::string>()); }
    bool Showing(const std::string& name) {
        const nlohmann::json windows = Dump("windows");
        for (const auto& w : windows["windows"])
            if (w["name"] == name && w["showing"] == true) return true;
        return false;
    }
    void Send(const std::string& text) { game_.Send(text); }
    GameProcess& process() { return game_; }

  private:
    GameProcess game_;
};

inline nlohmann::json Cells(std::initializer_list<std::pair<const char*, int>> cells) {
    nlohmann::json j = nlohmann::json::object();
    for (auto [key, num] : cells) j[key] = {num, 0};
    return j;
}

}  // namespace hexa_flow
