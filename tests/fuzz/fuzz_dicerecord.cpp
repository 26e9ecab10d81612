// The saved dice board and the daily board lines are outside data: any bytes must parse or be refused
// cleanly, and whatever is kept must be a board the game can draw (cells, faces 1..7, marks 0..5,
// each cell once).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzInput.h"
#include "dice/Dice.h"
#include "platform/Platform.h"

namespace {

using fuzz::Check;

void CheckBoard(const std::vector<game::DiceRecordEntry>& entries) {
    std::array<bool, game::DiceCell::kCount> seen{};
    Check(entries.size() <= static_cast<size_t>(game::DiceCell::kCount));
    for (const auto& e : entries) {
        Check(game::DiceCell::IsCell(e.key));
        Check(game::DiceFace::IsBoardFace(e.face));
        Check(e.mark >= 0 && e.mark <= 5);
        Check(!seen[game::DiceCell::Index(e.key)]);
        seen[game::DiceCell::Index(e.key)] = true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (auto record = game::DiceHistory::Parse(text)) {
        CheckBoard(record->entries);
        Check(record->storedCount == static_cast<int>(record->entries.size()) + record->dropped);
    }
    int dropped = 0;
    if (auto line = game::DiceDaily::ParseLine(text, &dropped)) {
        Check(!line->empty());
        CheckBoard(*line);
        for (const auto& e : *line) Check(e.mark == 5);
    }
    return 0;
}
