// The tables shipped in res/cfg load cleanly and hold the rows the game relies on.
#include <gtest/gtest.h>

#include <set>

#include "DataTestSupport.h"

namespace game {
namespace {

using test::LogCapture;

// Loads the tables from the resource directory fixed at build time. The tables are static, so they
// are reset once the directory is set and again afterwards, to keep rows from passing between
// tests. The log capture is a member and exists before SetUp runs, so it also catches lines
// written while a table loads.
class RealTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        platform::Paths::SetResDir(MERGEDUO_RES_DIR);
        test::ResetTables();
    }
    void TearDown() override { test::ResetTables(); }
    LogCapture log_;
};

TEST_F(RealTablesTest, BoxNumCoversEveryBoardNumberAndKeepsTheDealingRangeSound) {
    // Together with the lookups of 1 to 119 below, the size leaves no room for a gap in the
    // numbers.
    ASSERT_EQ(BoxNumTable::All().size(), 119u);
    int previousLost = 0;
    for (int n = 1; n <= 119; ++n) {
        const BoxNum* box = BoxNumTable::Get(n);
        ASSERT_NE(box, nullptr) << n;
        EXPECT_FALSE(box->_Data.empty()) << n;
        // Equal neighbours are allowed; only a drop from one top number to the next fails.
        EXPECT_GE(box->Lost_numbers, previousLost)
            << "the dealt range never falls back as the top grows, at " << n;
        previousLost = box->Lost_numbers;
        // Rows below 5 must still exist, hold data and keep the order, but their dealing range is
        // not checked.
        if (n < 5) continue;  // the generator's top is at least 5
        // The lowest number dealt is the one just above Lost_numbers, and n is the highest. At top
        // 10, Lost_numbers may be 6 at most: lo is then 7, which equals 10 - 3. At top 5 it may be
        // 3, which leaves 4 and 5 to deal.
        int lo = box->Lost_numbers + 1;
        EXPECT_GE(lo, 1) << n;
        if (n >= 7)
            EXPECT_LE(lo, n - 3) << "wide branch of the dealer needs lo..hi-3 at top " << n;
        else
            EXPECT_LE(lo, n - 1) << "a pair needs two numbers to choose from at top " << n;
    }
    // The message is only built when the check fails, and then there is a first line to show, so
    // front() is not called on an empty list.
    EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

TEST_F(RealTablesTest, ExpCurveRisesLevelByLevel) {
    auto levels = ExpTable::All();
    // An assertion rather than an expectation: with too few levels the test stops here.
    ASSERT_GE(levels.size(), 50u);
    int previous = 0;
    long long total = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        // Ids start at 1 and follow the row order without gaps, so the row at index 0 is level 1.
        EXPECT_EQ(level._ID, static_cast<int>(i) + 1);
        // Strictly rising: two levels with equal experience fail, and the first level must need
        // more than zero.
        EXPECT_GT(level._Exp, previous) << "level " << level._ID;
        previous = level._Exp;
        // The sum is kept in a wider type than int. It has to exceed 18000, where the factor 20 is
        // the middle of the 15 to 25 experience a run earns.
        total += level._Exp;
    }
    // A run earns 15 to 25 experience; the whole curve should last far beyond a month of daily play.
    EXPECT_GT(total, 20 * 10 * 90);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(RealTablesTest, SoundTableNamesEveryClipTheGamePlays) {
    // Names are compared exactly, including full-width brackets and the space after ≥. The
    // comparison works in both directions, so adding, renaming or removing a clip in the table
    // means changing this list as well.
    const std::set<std::string> played = {"通用-背景音乐",
                                          "通用-点击（界面）",
                                          "通用-升级",
                                          "通用-金币",
                                          "通用-经验值",
                                          "通用-礼包奖励1",
                                          "通用-复活",
                                          "通用-good",
                                          "通用-great",
                                          "通用-perfect",
                                          "通用-fantastic",
                                          "通用-失败",
                                          "通用-倒计时",
                                          "通用-奖杯砸落",
                                          "通用-结束后有新记录",
                                          "通用-开始",
                                          "通用-目标出现",
                                          "通用-大转盘",
                                          "通用-转盘停止",
                                          "通用-成就",
                                          "1010-文字跳动",
                                          "tick",
                                          "炸弹合成",
                                          "刷新",
                                          "Hexa-点击",
                                          "Hexa-点击放下未合成",
                                          "Hexa-点击放回原处",
                                          "Hexa-点击放下合成1",
                                          "Hexa-点击放下合成2",
                                          "Hexa-点击放下合成3",
                                          "Hexa-获得星星1",
                                          "Hexa-结束落下",
                                          "Hexa-炸弹",
                                          "骰子-骰子放下",
                                          "骰子-骰子放回原点",
                                          "骰子-旋转",
                                          "骰子-垃圾桶",
                                          "骰子-刷新",
                                          "骰子-骰子合成",
                                          "骰子-连续2次合成",
                                          "骰子-连续3次合成",
                                          "骰子-≥ 4次合成",
                                          "骰子-宝石合成炸",
                                          "骰子-火箭炸",
                                          "骰子-宝石合成烟花",
                                          "骰子-最高分",
                                          "骰子-结束骰子落下",
                                          "骰子-炸弹",
                                          "骰子-结算宝箱星星"};
    std::set<std::string> names;
    std::set<int> ids;
    for (const Sound& sound : SoundTable::All()) {
        // Duplicates have to be caught on insertion, because the set would swallow them and the
        // final comparison would still pass.
        EXPECT_TRUE(names.insert(sound.Name).second) << "duplicate " << sound.Name;
        EXPECT_TRUE(ids.insert(sound.ID).second) << "duplicate id " << sound.ID;
        // The path has to be the clip's name under Sound/, with no extension, so a renamed clip
        // needs both columns changed.
        EXPECT_EQ(sound.URL, "Sound/" + sound.Name);
    }
    // A clip missing from the table and a table row that is not in the list both fail here.
    EXPECT_EQ(names, played);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(RealTablesTest, ThemeTableHasEveryLookOfThePicker) {
    ASSERT_EQ(ThemeTable::All().size(), 17u);
    // Kind 0 is the backgrounds and kind 1 the hexa blocks. Each has its own count, and indexes
    // start at 0 within the kind.
    for (int kind = 0; kind < 2; ++kind) {
        int count = kind == 0 ? ThemeData::kBackgroundCount : ThemeData::kHexaBlockCount;
        for (int i = 0; i < count; ++i) {
            const Theme* theme = ThemeTable::Get(Theme::GetKey(kind, i));
            // Stops at the first missing look, since the row is dereferenced right after.
            ASSERT_NE(theme, nullptr) << kind << "/" << i;
            // A look is free only if it costs neither coins nor videos; a price in either column
            // is enough to lock it.
            bool free = theme->Coin == 0 && theme->Video == 0;
            // Comparing the two booleans checks both directions: index 0 must be free, and a later
            // look without any price fails too.
            EXPECT_EQ(free, i == 0) << "only the first look of each kind is free: " << kind << "/" << i;
            // A negative coin price would pass the check above as "not free", so it is ruled out
            // separately.
            EXPECT_GE(theme->Coin, 0);
        }
    }
    EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
}  // namespace game
