// The saved task list comes from the settings store, which a player or a damaged disk may change:
// any bytes must parse or be refused cleanly, and a parsed list must survive being written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzInput.h"
#include "economy/Economy.h"
#include "platform/Platform.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    auto tasks = game::TaskListFormat::Parse(text);
    if (!tasks) return 0;
    auto again = game::TaskListFormat::Parse(game::TaskListFormat::Write(*tasks));
    Check(again.has_value() && again->size() == tasks->size());
    for (size_t i = 0; i < tasks->size(); ++i) {
        const game::TaskData& a = (*tasks)[i];
        const game::TaskData& b = (*again)[i];
        Check(a._TaskID == b._TaskID && a._Progress == b._Progress && a._Claimed == b._Claimed &&
              a._Time == b._Time && a._Data.has_value() == b._Data.has_value());
        if (a._Data) Check(a._Data->ID == b._Data->ID && a._Data->achievement == b._Data->achievement);
        (void)a._CanClaim();
        (void)a.CompletionRatio();
    }
    return 0;
}
