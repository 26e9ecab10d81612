/*
 * Maps message ids to names and back. A compile-time table indexed by id serves MsgName; a second
 * one, built on first use, serves MsgIdFromName.
 */
#include "core/MsgID.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

// Index = id; slot 0 is never a valid id.
constexpr std::array<const char*, kMsgIdCount + 1> kNames = [] {
    std::array<const char*, kMsgIdCount + 1> names{};
    names[0] = "Unknown";
// The numbers must cover 1 to kMsgIdCount without a gap: a hole would stay null, and SortedNames
// would build a string_view from it.
#define MERGEDUO_MSG_ID_NAME(name, number) names[number] = #name;
    MERGEDUO_MSG_IDS(MERGEDUO_MSG_ID_NAME)
#undef MERGEDUO_MSG_ID_NAME
    return names;
}();

using NameEntry = std::pair<std::string_view, MsgID>;

// Sorted by name once, so the automation runner's lookups are a binary search.
const std::array<NameEntry, kMsgIdCount>& SortedNames() {
    static const std::array<NameEntry, kMsgIdCount> sorted = [] {
        std::array<NameEntry, kMsgIdCount> entries{};
        for (std::size_t i = 1; i <= kMsgIdCount; ++i) {
            // Id 1 lands in slot 0, which leaves the "Unknown" placeholder out of the lookup.
            entries[i - 1] = {kNames[i], static_cast<MsgID>(i)};
        }
        std::sort(entries.begin(), entries.end(),
                  [](const NameEntry& a, const NameEntry& b) { return a.first < b.first; });
        return entries;
    }();
    return sorted;
}

}  // namespace

const char* MsgName(MsgID id) {
    const auto number = static_cast<std::size_t>(id);
    if (number == 0 || number > kMsgIdCount) return kNames[0];
    return kNames[number];
}

std::optional<MsgID> MsgIdFromName(std::string_view name) {
    const auto& sorted = SortedNames();
    auto it =
        std::lower_bound(sorted.begin(), sorted.end(), name,
                         [](const NameEntry& entry, std::string_view key) { return entry.first < key; });
    // lower_bound gives the first name not less than the key, so an absent name lands on its
    // successor or on end.
    if (it == sorted.end() || it->first != name) return std::nullopt;
    return it->second;
}

}  // namespace game
