/*
 * Turns one line of a text resource into a starting board. Start asks Layout for the day's
 * entries, Layout picks a line from the list that Lines loads once and keeps, and ParseLine
 * decodes it. Failure in these steps comes back as null before the run is touched; after that the
 * old run is cleared, the status set, and the dice added, attached and saved, in that order.
 */
#include "dice/DiceDaily.h"

#include <array>
#include <nlohmann/json.hpp>

#include "dice/DiceBoard.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceMerge.h"
#include "dice/DiceRunState.h"
#include "dice/UIDiceGrid.h"
#include "platform/Platform.h"

namespace game {
namespace {

struct DailyFile {
    bool loaded = false;
    std::vector<std::string> lines;
};

DailyFile& File() {
    static DailyFile file;
    return file;
}

}  // namespace

std::optional<std::vector<DiceRecordEntry>> DiceDaily::ParseLine(std::string_view line, int* dropped) {
    if (dropped) *dropped = 0;
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    const auto target = j.find("target");
    if (target == j.end() || !target->is_array()) return std::nullopt;
    std::vector<DiceRecordEntry> out;
    std::array<bool, DiceCell::kCount> seen{};
    for (const auto& code : *target) {
        // A non-integer element becomes -1 and is refused below like a bad code. For example 5202
        // splits into face 5 and key 202.
        const int64_t a = code.is_number_integer() ? code.get<int64_t>() : -1;
        const int key = a >= 0 ? static_cast<int>(a % 1000) : -1;
        // The upper bound is tested before the division, so a huge number cannot wrap into a valid
        // face when narrowed to int; it gets face 0 and is refused.
        const int face = a >= 0 && a <= 15999 ? static_cast<int>(a / 1000) : 0;
        if (!DiceCell::IsCell(key) || !DiceFace::IsBoardFace(face) || seen[DiceCell::Index(key)]) {
            if (dropped) ++*dropped;
            continue;
        }
        seen[DiceCell::Index(key)] = true;
        out.push_back({key, face, static_cast<int>(SUPER_DICE::DAILY)});
    }
    if (out.empty()) return std::nullopt;
    return out;
}

const std::vector<std::string>* DiceDaily::Lines() {
    DailyFile& f = File();
    if (!f.loaded) {
        // Set before the read, so a missing resource is not looked up again until ResetForTests.
        f.loaded = true;
        const std::optional<std::string> text = platform::Resources::LoadText("cfg/daily/daily");
        if (text) {
            size_t start = 0;
            // Text ending in a newline gives one last empty line at start == size; the blank test
            // drops it, and start then passes the size and ends the loop.
            while (start <= text->size()) {
                size_t end = text->find('\n', start);
                if (end == std::string::npos) end = text->size();
                std::string line = text->substr(start, end - start);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.find_first_not_of(" \t") != std::string::npos) f.lines.push_back(std::move(line));
                start = end + 1;
            }
        }
    }
    return f.lines.empty() ? nullptr : &f.lines;
}

std::optional<std::vector<DiceRecordEntry>> DiceDaily::Layout(int dayIndex) {
    const std::vector<std::string>* lines = Lines();
    if (!lines) {
        platform::Log::Warn("DiceDaily: cfg/daily/daily is missing or empty; no daily board");
        return std::nullopt;
    }
    const int count = static_cast<int>(lines->size());
    // The second modulo keeps negative days in range: with 3 lines, day -1 gives (-1 + 3) % 3 = 2,
    // the last line.
    const int index = ((dayIndex % count) + count) % count;
    int dropped = 0;
    auto layout = ParseLine((*lines)[index], &dropped);
    if (!layout) {
        platform::Log::Warn("DiceDaily: line " + std::to_string(index + 1) +
                            " of cfg/daily/daily is not a board");
        return std::nullopt;
    }
    if (dropped > 0)
        platform::Log::Warn("DiceDaily: line " + std::to_string(index + 1) + " has " +
                            std::to_string(dropped) + " bad codes, left out");
    return layout;
}

bool DiceDaily::Start() {
    // The layout is read first, so a bad file leaves the run as it is.
    const auto layout = Layout(DayIndex);
    if (!layout) return false;
    DiceMerge::ClearAndReset();
    // Drops the piece dealt for the former run, so the next Current() deals against the new board.
    DiceGenerator::Release();
    DiceRunState::Status = GAME_STATUS::DAILY;
    for (const DiceRecordEntry& e : *layout) {
        if (DiceBoard::Contains(e.key)) continue;
        UIDiceGrid* die = UIDiceGrid::Take();
        DiceBoard::Add(e.key, die);
        die->Setup(e.key, e.face, SUPER_DICE::DAILY);
    }
    DiceBoard::AttachAll();
    DiceHistory::Save();
    return true;
}

void DiceDaily::ResetForTests() {
    File() = DailyFile{};
    DayIndex = 0;
}

}  // namespace game
