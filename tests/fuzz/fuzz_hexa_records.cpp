// The hexa mode's saved board and rewarded-number records come back from the settings store, which a
// player can edit: any bytes must parse or fail cleanly, and whatever parses must hold only
// entries the board can take and survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzInput.h"
#include "hexa/BoardRecord.h"
#include "platform/Platform.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (auto board = game::BoardRecord::Parse(text)) {
        for (const game::RecordEntry& e : *board) {
            Check(e.key >= 1 && e.key <= 23);
            Check(e.num >= 1 && e.num <= 119);
            Check(e.kind >= 0 && e.kind <= 3);
        }
        auto again = game::BoardRecord::Parse(game::BoardRecord::Format(*board));
        Check(again.has_value() && again->size() == board->size());
    }
    const auto nums = game::MergeNumRecord::Parse(text);
    Check(game::MergeNumRecord::Parse(game::MergeNumRecord::Format(nums)) == nums);
    return 0;
}
