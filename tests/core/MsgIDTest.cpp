/*
 * Checks that MsgName and MsgIdFromName undo each other for the ids 1 to 432, and what they give
 * for unknown names and numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Core.h"

namespace game {
namespace {

TEST(MsgIDTest, NamesAndNumbersRoundTrip) {
    struct Case {
        const char* name;
        int number;
    } cases[] = {
        {"CompleteTask", 1}, {"Reserved7", 7},   {"InitMgrCtrl", 80},         {"GetTableStatus", 93},
        {"HEXA_STAR", 412},  {"OnYoutube", 431}, {"RefashMainMoreGame", 432}, {"Reserved433", -1},
        {"initmgrctrl", -1}, {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto id = MsgIdFromName(c.name);
        // -1 marks names that must not be found: one past the last id, one in the wrong case and
        // the empty one.
        if (c.number < 0) {
            EXPECT_FALSE(id.has_value());
            continue;
        }
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(static_cast<int>(*id), c.number);
        EXPECT_STREQ(MsgName(*id), c.name);
    }
}

TEST(MsgIDTest, EveryNumberHasOneDistinctName) {
    std::set<std::string> names;
    int reserved = 0;
    for (int n = 1; n <= static_cast<int>(kMsgIdCount); ++n) {
        const std::string name = MsgName(static_cast<MsgID>(n));
        ASSERT_EQ(MsgIdFromName(name), static_cast<MsgID>(n)) << name;
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        if (name.rfind("Reserved", 0) == 0) {
            EXPECT_EQ(name, "Reserved" + std::to_string(n));
            ++reserved;
        }
        names.insert(name);
    }
    // A set drops duplicates, so its size equals the id count only if no two ids share a name.
    EXPECT_EQ(names.size(), kMsgIdCount);
    // 167 ids are in use; the rest keep the numbering.
    EXPECT_EQ(reserved, 432 - 167);
    EXPECT_STREQ(MsgName(static_cast<MsgID>(0)), "Unknown");
    EXPECT_STREQ(MsgName(static_cast<MsgID>(433)), "Unknown");
}

}  // namespace
}  // namespace game
