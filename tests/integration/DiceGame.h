/*
 * Drives one running game process through script text and turns its JSON answers into values a
 * test can compare. Gestures go by screen position: each helper first dumps the target view,
 * computes its centre, then sends a drag or tap followed by a wait, so the next dump sees the
 * outcome. Constructing DiceGame already opens the dice screen.
 */
#pragma once
// The dice mode driven headless as a player would: drags from the tray to cell centres read from
// `dump ui`, taps, and the board read back with `dump dice`.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "GameProcess.h"

namespace dice_flow {

using testing_support::FreshDir;
using testing_support::GameProcess;

// A fixed seed and clock make runs repeatable. Extra arguments go in ahead of the closing script
// option.
inline std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> more = {}) {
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
    // Takes the next DUMP line as the answer, so requests and reads must stay paired: a dump sent
    // through Send has to be read by hand first.
    nlohmann::json Dump(const std::string& what) {
        game_.Send("dump " + what + "\n");
        std::string line;
        EXPECT_TRUE(game_.WaitForLine("DUMP ", line));
        return nlohmann::json::parse(line.substr(5));
    }
    // Centre of a cell view, from the UI dump.
    std::pair<int, int> Cell(int key) {
        // Views are numbered with the key's two halves swapped: 203 gives 5 * 3 + 2, so n17.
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
        // A two-dice piece is dropped by its middle, so it aims halfway between both cells.
        const auto pa = Cell(a), pb = Cell(b);
        DragTo({(pa.first + pb.first) / 2, (pa.second + pb.second) / 2});
    }
    void TapTray() {
        const auto t = Tray();
        Send("tap " + std::to_string(t.first) + " " + std::to_string(t.second) + "\nwait 300\n");
    }
    // Centre of any object, from the UI dump.
    std::pair<int, int> Centre(const std::string& path) {
        auto ui = Dump("ui " + path)["ui"];
        return {static_cast<int>(ui["rx"].get<double>() + ui["width"].get<double>() / 2),
                static_cast<int>(ui["ry"].get<double>() + ui["height"].get<double>() / 2)};
    }
    bool Showing(const std::string& window) {
        const nlohmann::json windows = Dump("windows")["windows"];
        for (const auto& w : windows)
            if (w["name"] == window && w["showing"] == true) return true;
        return false;
    }
    nlohmann::json Prefs() { return Dump("prefs")["prefs"]; }
    nlohmann::json Dice() { return Dump("dice")["dice"]; }
    // Adds no newline; the text must end each command itself.
    void Send(const std::string& text) { game_.Send(text); }
    GameProcess& process() { return game_; }

  private:
    GameProcess game_;
};

// A saved board of `dice` dice on the first cells, in an order with no three equal faces joined.
inline std::string Record(int dice) {
    std::string keys, values;
    for (int i = 0; i < dice; ++i) {
        // Die 7 gets key 102 and value 1 + (1 + 4) % 5 = 1. A step along either coordinate shifts
        // the value by 1 or 2 modulo 5, so adjacent dice always differ. Zero dice give empty
        // lists; 25 end at key 404.
        const int key = (i / 5) * 100 + i % 5;
        keys += (i ? "," : "") + std::to_string(key);
        values += (i ? "," : "") + std::to_string(1 + (i / 5 + (i % 5) * 2) % 5);
    }
    return "_DICE_HISTORY=\"{\"keys\":[" + keys + "],\"values\":[" + values + "]}\"";
}

}  // namespace dice_flow
