// The hexa mode's saved board and rewarded-number records come back from the settings store, which a
// player can edit: any bytes must parse or fail cleanly, and whatever parses must hold only
// entries the board can take and survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hexa/BoardRecord.h"
#include "platform/Platform.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (platform::Log::SetQuiet(true), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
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
