/*
 * Keeps the dice board as a small JSON text in the player prefs and rebuilds the board from it.
 * Serialise walks the board and packs the face and mark of a die into one number; Parse splits
 * that number again and drops entries it can't accept, so one bad die doesn't cost the whole
 * board. Restore chooses between the saved board and a fresh run, and reports the choice through
 * its callback before it returns.
 */
#include "dice/DiceHistory.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "data/PlayerPrefsMgr.h"
#include "dice/DiceBoard.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceMerge.h"
#include "dice/DiceRunState.h"
#include "dice/UIDiceGrid.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr int kMarkScale = 10000;

// The range check comes before the narrowing cast, so 4294967297 is refused instead of being cut
// down to 1.
bool IntValue(const nlohmann::json& j, int& out) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<DiceRecord> DiceHistory::Parse(std::string_view text) {
    // With exceptions turned off, broken text gives a discarded value, tested on the next line, so
    // a damaged record can't throw here.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    const auto keys = j.find("keys");
    const auto values = j.find("values");
    if (keys == j.end() || values == j.end() || !keys->is_array() || !values->is_array()) return std::nullopt;
    if (keys->size() != values->size()) return std::nullopt;
    DiceRecord record;
    record.storedCount = static_cast<int>(keys->size());
    std::array<bool, DiceCell::kCount> seen{};
    for (size_t i = 0; i < keys->size(); ++i) {
        int key = 0, value = 0;
        if (!IntValue((*keys)[i], key) || !IntValue((*values)[i], value) || !DiceCell::IsCell(key) ||
            value < 0) {
            ++record.dropped;
            continue;
        }
        // The mark sits above the scale and the face below it: 20003 splits into mark 2 and face
        // 3.
        const int face = value % kMarkScale, mark = value / kMarkScale;
        if (!DiceFace::IsBoardFace(face) || mark >= static_cast<int>(SUPER_DICE::MAX) ||
            seen[DiceCell::Index(key)]) {
            ++record.dropped;
            continue;
        }
        // Set only when an entry is accepted, so a refused one doesn't block a later valid entry
        // for the same cell.
        seen[DiceCell::Index(key)] = true;
        record.entries.push_back({key, face, mark});
    }
    return record;
}

const std::string& DiceHistory::Serialise() {
    // Written by hand into kept buffers: this runs at every board change, in the middle of play, and
    // the format is two integer arrays (at most 25 entries, a few hundred characters).
    static std::string text, values;
    if (text.capacity() < 512) text.reserve(512);
    if (values.capacity() < 256) values.reserve(256);
    text.assign("{\"keys\":[");
    values.clear();
    bool first = true;
    // A 32-bit int needs at most 11 characters with its sign. to_chars writes no terminator, so
    // the returned end pointer gives the length.
    auto append = [](std::string& out, int n) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        out.append(digits, end);
    };
    DiceBoard::ForEach([&](UIDiceGrid& d) {
        if (!first) {
            text += ',';
            values += ',';
        }
        first = false;
        append(text, d._Key);
        // The inverse of the split in Parse: face 3 with mark 2 is written as 20003.
        append(values, d._ID + static_cast<int>(d._SUPER_TYPE) * kMarkScale);
    });
    text += "],\"values\":[";
    text += values;
    text += "]}";
    return text;
}

void DiceHistory::Save() {
    // A tutorial board must not replace the player's saved one.
    if (DiceRunState::TutorialPending()) return;
    PlayerPrefsMgr::SetString(DiceRunState::kHistory, Serialise());
}

void DiceHistory::Clear() {
    PlayerPrefsMgr::SetString(DiceRunState::kHistory, "");
}

void DiceHistory::Restore(const std::function<void(bool restored)>& callback) {
    if (DiceRunState::TutorialPending()) {
        callback(false);
        return;
    }
    const std::string text = PlayerPrefsMgr::GetString(DiceRunState::kHistory);
    if (text.empty()) {
        DiceMerge::ResetRun();
        callback(false);
        return;
    }
    const std::optional<DiceRecord> record = Parse(text);
    auto fresh = [&](const std::string& why) {
        if (!why.empty()) platform::Log::Warn("DiceHistory: " + why + "; a fresh run starts");
        Clear();
        DiceMerge::ResetRun();
        callback(false);
    };
    if (!record)
        return fresh("the board record is not a record (" + std::to_string(text.size()) + " characters)");
    // An empty or completely full board is a normal record but leaves nothing to play on, so the
    // fresh run starts without a warning.
    if (record->storedCount == 0 || record->storedCount == DiceCell::kCount) return fresh("");
    if (record->dropped > 0)
        platform::Log::Warn("DiceHistory: " + std::to_string(record->dropped) + " of " +
                            std::to_string(record->storedCount) +
                            " saved dice were not valid and are left out");
    if (record->entries.empty()) return fresh("no saved die was valid");
    for (const DiceRecordEntry& e : record->entries) {
        // Parse has already removed duplicate keys, so this skips cells that held a die before the
        // restore began.
        if (DiceBoard::Contains(e.key)) continue;
        UIDiceGrid* die = UIDiceGrid::Take();
        DiceBoard::Add(e.key, die);
        die->Setup(e.key, e.face, static_cast<SUPER_DICE>(e.mark));
    }
    DiceBoard::AttachAll();
    DiceGenerator::Release();
    callback(true);
}

}  // namespace game
