/*
 * Checks the text builders by comparing whole strings, so spacing, quotes and the nesting of tags
 * count as much as the content.
 */
#include <gtest/gtest.h>

#include "ui/widgets/TextUtil.h"

namespace game {
namespace {

TEST(TextUtil, FormatTimeShowsHoursOnlyFromAnHourUp) {
    // The values sit on both sides of each change of form: 3599 is the last without an hours part
    // and 3600 the first with one.
    const std::pair<int, const char*> cases[] = {
        {-5, "00:00"},       {0, "00:00"},          {59, "00:59"},      {61, "01:01"},
        {3599, "59:59"},     {3600, "01:00:00"},    {3661, "01:01:01"}, {35999, "09:59:59"},
        {36000, "10:00:00"}, {360000, "100:00:00"},
    };
    for (auto [seconds, want] : cases) EXPECT_EQ(TextUtil::FormatTime(seconds), want) << seconds;
}

TEST(TextUtil, RichTextAddsSizeTagsOnlyForASize) {
    EXPECT_EQ(TextUtil::RichText("5", "#FDE44D", -1), "[color=#FDE44D]5[/color]");
    EXPECT_EQ(TextUtil::RichText("5", "#FDE44D", 48), "[size=48][color=#FDE44D]5[/color][/size]");
    // Size 0 still gets a tag, so zero does not mean "no size"; -1 does.
    EXPECT_EQ(TextUtil::RichText("", "#fff", 0), "[size=0][color=#fff][/color][/size]");
}

TEST(TextUtil, DottedTitlesFallBackToTheKey) {
    EXPECT_EQ(TextUtil::DottedTitle(""), " <img src='ui://Game/点点'/>  <img src='ui://Game/点点'/> ");
    EXPECT_EQ(TextUtil::DottedTitleB("没有这个键"),
              " <img src='ui://Game/点点B'/> 没有这个键 <img src='ui://Game/点点B'/> ");
}

}  // namespace
}  // namespace game
