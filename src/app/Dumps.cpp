/*
 * Turns the running game's state into JSON text for automation, and clicks interface objects by
 * path. Each dump reads the game's shared state at the moment of the call and wraps the result
 * under one top-level key, so a reader can tell the dumps apart. DumpMode picks the board by mode
 * name. Message tracing works differently: once switched on, it stays on the message bus and
 * writes a line per message until switched off.
 */
#include "app/Dumps.h"

#include "app/Output.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "dice/Dice.h"
#include "gui/Gui.h"
#include "hexa/Hexa.h"
#include "platform/Platform.h"
#include "ui/Ui.h"

namespace app {
namespace {

// An indent of -1 keeps the text on one line. The replace handler swaps invalid UTF-8 for a
// replacement character; the library's default handler would throw on such a string, for example
// one read from a damaged pref.
std::string Json(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void SetMessageTrace(bool on) {
    if (!on) {
        game::MessageBus::SetTracer(nullptr);
        return;
    }
    game::MessageBus::SetTracer([](const game::IMessage& message) {
        // Static so that the buffer's capacity carries over between messages. It must be cleared
        // first, and the tracer must not be entered again before WriteOutput has taken the line.
        static std::string line;
        line.clear();
        line += "MSG {\"id\":";
        line += std::to_string(static_cast<int>(message.GetId()));
        line += ",\"name\":\"";
        line += game::MsgName(message.GetId());
        line += "\",\"payload\":";
        // The payload is spliced in raw, so a message has to append one complete JSON value here
        // for the line to parse.
        message.WritePayloadJson(line);
        line += "}\n";
        WriteOutput(line);
    });
}

// Two passes, and the order matters: stored values first, then pending ones over them. A key
// stored as 100 with 120 still pending is reported as 120.
std::string DumpPrefs() {
    nlohmann::json prefs = nlohmann::json::object();
    for (auto& [key, value] : platform::KeyValueStore::Instance().All()) {
        if (auto* i = std::get_if<int32_t>(&value))
            prefs[key] = *i;
        else
            prefs[key] = std::get<std::string>(value);
    }
    // Values written this second are what the game sees even before they reach the store.
    game::PlayerPrefsMgr::VisitPending([&](const std::string& key, const int* i, const std::string* s) {
        // Whichever pointer is set gives the value's type. A pending value may replace a stored
        // one of the other type.
        if (i) prefs[key] = *i;
        if (s) prefs[key] = *s;
    });
    return Json({{"prefs", prefs}});
}

std::string DumpWindows() {
    nlohmann::json windows = nlohmann::json::array();
    // Without a window manager the result is an empty array, not an error.
    if (game::WindowManager::Instance)
        for (const auto& w : game::WindowManager::Instance->LiveWindows())
            windows.push_back({{"pkg", w.pkg}, {"name", w.name}, {"showing", w.showing}});
    return Json({{"windows", windows}});
}

// Returns the JSON value itself; DumpMode turns it into text. A die with _Key 7, _ID 3 and super
// type 0 becomes "7": [3, 0].
nlohmann::json DumpDice() {
    nlohmann::json cells = nlohmann::json::object();
    game::DiceBoard::ForEach([&](game::UIDiceGrid& d) {
        cells[std::to_string(d._Key)] = {d._ID, static_cast<int>(d._SUPER_TYPE)};
    });
    // Stays JSON null when no piece is current, so the "piece" key is present either way.
    nlohmann::json piece = nullptr;
    if (game::DiceGenerator::HasCurrent()) {
        const game::DiceInfo& p = game::DiceGenerator::Current();
        piece = {{"single", p.IsSingle},
                 {"a", p.FaceA},
                 {"b", p.FaceB},
                 {"rotation", p.Rotation},
                 {"tool", p._IsSuper}};
    }
    // Two fields are derived here: busy means that merge steps are still pending, and daily that
    // the run's status is DAILY.
    return {{"dice",
             {{"cells", cells},
              {"piece", piece},
              {"score", game::DiceRunState::Score()},
              {"best", game::DiceRunState::Best()},
              {"deals", game::DiceGenerator::DealCount},
              {"chain", game::DiceMerge::Chain},
              {"busy", game::DiceMerge::PendingSteps > 0},
              {"playing", game::DiceRunState::Playing},
              {"merged", game::DiceRunState::MergedCount},
              {"daily", game::DiceRunState::Status == game::GAME_STATUS::DAILY}}}};
}

std::string DumpHexa() {
    nlohmann::json cells = nlohmann::json::object();
    // Cell keys start at 1 and include kCells. Empty cells are left out, so a reader must take a
    // missing key as an empty cell.
    for (int key = 1; key <= game::HexaBoard::kCells; ++key)
        if (game::UIGrid* g = game::HexaBoard::TryGetBlock(key))
            cells[std::to_string(key)] = {g->Num, static_cast<int>(g->_BLOCK_MODE)};
    nlohmann::json piece = nullptr;
    if (const game::BlockData* p = game::BlockGenerator::CurrentPiece)
        piece = {{"single", p->IsSingle},
                 {"a", p->NumA},
                 {"b", p->NumB},
                 {"rotation", static_cast<int>(p->Rotation)},
                 {"kind", static_cast<int>(p->Kind)}};
    return Json({{"hexa",
                  {{"cells", cells},
                   {"piece", piece},
                   {"score", game::HexaRunState::Score()},
                   {"best", game::HexaRunState::Best()},
                   {"today", game::HexaRunState::TodayBest()},
                   {"live", game::HexaRunState::Lives()},
                   {"stars", game::HexaRunState::Stars()},
                   {"deleteNum", game::HexaRunState::DeleteCount()},
                   {"runCount", game::HexaRunState::RunCount},
                   {"tutorial", game::BlockGenerator::TutorialActive},
                   {"tutorialStep", game::HexaTutorial::StepCount()},
                   {"inputLocked", game::BlockGenerator::InputLocked},
                   {"chainsPending", game::HexaBoard::ChainsPending}}}});
}

// On success only out is written, on failure only error. Names are matched exactly, case included.
bool DumpMode(const std::string& mode, std::string& out, std::string& error) {
    if (mode == "hexa") {
        out = DumpHexa();
        return true;
    }
    if (mode == "dice") {
        out = Json(DumpDice());
        return true;
    }
    error = "dump " + mode + ": not available yet (the " + mode + " mode is not built)";
    return false;
}

bool DumpUi(const std::string& path, std::string& out, std::string& error) {
    auto tree = gui::Automation::DumpUi(path, error);
    // On failure out keeps its old content, and error is whatever the automation call put there.
    if (!tree) return false;
    out = Json({{"ui", *tree}});
    return true;
}

bool ClickPath(const std::string& path, std::string& error) {
    return gui::Automation::Click(path, error);
}

}  // namespace app
