/*
 * Checks the two text formats that dice are read from: the saved run and the daily layouts. A
 * saved run has parallel arrays of keys and values, where a value is mark * 10000 + face. A daily
 * line packs each die into one number, face * 1000 + key. Both readers drop bad entries one by one
 * and refuse the text when no valid entry is left, so callers never get an empty board as a
 * success.
 */
#include "DiceTestFixture.h"

namespace game::test {
namespace {

struct RestoreCase {
    const char* name;
    std::string record;
    bool restored;
    std::map<int, int> board;  // key -> face
};

class DiceRestore : public DiceTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(DiceRestore, KeepsOnlyValidDiceOrStartsFresh) {
    const RestoreCase& c = GetParam();
    // A score planted beforehand shows whether Restore kept it or reset it.
    PlayerPrefsMgr::SetInt("_CurScore", 77);
    PlayerPrefsMgr::SetString("_DICE_HISTORY", c.record);
    int calls = 0;
    bool restored = false;
    DiceHistory::Restore([&](bool r) {
        ++calls;
        restored = r;
    });
    // The callback has run exactly once by the time Restore returns, on success and on refusal
    // alike.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(restored, c.restored);
    EXPECT_EQ(Board(), c.board);
    // A restored run keeps its score; a fresh one starts at 0 with no record left behind.
    EXPECT_EQ(DiceRunState::Score(), c.restored ? 77 : 0);
    if (!c.restored) EXPECT_EQ(PlayerPrefsMgr::GetString("_DICE_HISTORY"), "");
}

// A record of 25 valid entries. It is refused because the board is full, not because an entry is
// bad.
std::string Full() {
    std::string keys, values;
    for (int i = 0; i < 25; ++i) {
        keys += (i ? "," : "") + std::to_string(DiceCell::KeyAt(i));
        values += (i ? "," : "") + std::string("1");
    }
    return "{\"keys\":[" + keys + "],\"values\":[" + values + "]}";
}

// In Good, 50003 is mark 5 with face 3. BadEntriesDropped keeps only its first entry: the others
// have a key that is text, a fraction or off the board (5, 105), a face above 7, an unknown mark
// (60001), a negative or fractional value, or a key already taken. The second 0 loses to the
// first, so the face stays 2.
INSTANTIATE_TEST_SUITE_P(
    Record, DiceRestore,
    ::testing::Values(
        RestoreCase{
            "Good", R"({"keys":[0,203,404],"values":[1,50003,7]})", true, {{0, 1}, {203, 3}, {404, 7}}},
        RestoreCase{"Empty", "", false, {}}, RestoreCase{"NotJson", "{keys:", false, {}},
        RestoreCase{"NotAnObject", "[1,2]", false, {}},
        RestoreCase{"ArraysMissing", R"({"keys":[0]})", false, {}},
        RestoreCase{"ArraysUnequal", R"({"keys":[0,1],"values":[1]})", false, {}},
        RestoreCase{"NoEntries", R"({"keys":[],"values":[]})", false, {}},
        RestoreCase{"FullBoard", Full(), false, {}},
        RestoreCase{"BadEntriesDropped",
                    R"({"keys":[0,"1",5,105,2,3,4,1.5,100,0],"values":[2,1,1,1,8,60001,-3,1,1.5,4]})",
                    true,
                    {{0, 2}}},
        RestoreCase{"NothingValidLeft", R"({"keys":[9,"x"],"values":[1,1]})", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiceTest, RecordRoundTripsMarks) {
    Lay({{0, 3}});
    Lay({{402, 6}}, SUPER_DICE::DAILY);
    DiceHistory::Save();
    const std::string text = PlayerPrefsMgr::GetString("_DICE_HISTORY");
    EXPECT_EQ(text, R"({"keys":[0,402],"values":[3,50006]})");
    // Emptied first, so the dice and the mark found below can only come from the record.
    ClearBoard();
    DiceHistory::Restore([](bool) {});
    EXPECT_EQ(Board(), (std::map<int, int>{{0, 3}, {402, 6}}));
    EXPECT_EQ(DiceBoard::Get(402)->_SUPER_TYPE, SUPER_DICE::DAILY);
}

struct DailyCase {
    const char* line;
    std::map<int, int> board;  // empty: the line is refused
};

TEST_F(DiceTest, DailyLinesKeepOnlyBoardFacesOnCells) {
    // 2101 is face 2 on cell 101. The second line keeps just 1000 and 3202: the rest repeat a
    // cell, have a face that is too high (8001, 15002), name no cell (1005, 1500), or are zero,
    // negative, text or a fraction.
    const DailyCase cases[] = {
        {R"({"target":[1000,2101,6404]})", {{0, 1}, {101, 2}, {404, 6}}},
        {R"({"target":[1000,1000,8001,15002,1005,1500,0,-1000,"x",2.5,3202]})", {{0, 1}, {202, 3}}},
        {R"({"target":[]})", {}},
        {R"({"target":[9000]})", {}},
        {R"({"other":[1000]})", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const DailyCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto layout = DiceDaily::ParseLine(c.line);
        std::map<int, int> got;
        if (layout)
            for (const auto& e : *layout) got[e.key] = e.face;
        EXPECT_EQ(got, c.board);
        // A line with nothing usable gives no layout at all, not an empty one.
        EXPECT_EQ(layout.has_value(), !c.board.empty());
    }
}

TEST_F(DiceTest, DailyStartLaysMarkedDiceFromTheShippedFile) {
    DiceDaily::ResetForTests();
    // An unmarked die from an earlier run: left on the board by Start, it would fail the mark
    // check below.
    Lay({{0, 5}});
    DiceDaily::DayIndex = 0;
    ASSERT_TRUE(DiceDaily::Start());
    EXPECT_EQ(DiceRunState::Status, GAME_STATUS::DAILY);
    // Without this, an empty board would pass the loop below with nothing checked.
    ASSERT_GT(DiceBoard::Count(), 0);
    DiceBoard::ForEach([](UIDiceGrid& d) {
        EXPECT_EQ(d._SUPER_TYPE, SUPER_DICE::DAILY);
        EXPECT_GE(d._ID, 1);
        EXPECT_LE(d._ID, 6);
    });
    // No group of three is ready to merge.
    DiceMerge::Loop(false);
    EXPECT_EQ(DiceMerge::Chain, 0);
    const auto record = DiceHistory::Parse(PlayerPrefsMgr::GetString("_DICE_HISTORY"));
    ASSERT_TRUE(record);
    EXPECT_EQ(static_cast<int>(record->entries.size()), DiceBoard::Count());
    // The mark of a daily die is saved as 5, the leading digit of values such as 50006.
    EXPECT_EQ(record->entries[0].mark, 5);
    // Any day index picks a line of the file, however large.
    DiceDaily::DayIndex = 100000;
    EXPECT_TRUE(DiceDaily::Layout(DiceDaily::DayIndex).has_value());
}

}  // namespace
}  // namespace game::test
