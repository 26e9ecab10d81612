/*
 * Checks how ThemeData turns saved choices and unlock counters into resource names. SetUp writes
 * two small tables for the lookups to read, and a tracer on the message bus collects the ids sent,
 * so a test can tell a choice that broadcasts from one that stays quiet. Some tests write the
 * saved keys directly, which puts values in the store that the setters never saw.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "core/IMessage.h"

namespace game {
namespace {

using test::DataTest;
using test::LogCapture;

class ThemeDataTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // A row with Coin 0 and Video 0 is unlocked from the start. Rows of Index 1 are addressed
        // as 10000 + ID, so the last row here is 10001.
        WriteRes("cfg/theme.txt",
                 "t\nID\tIndex\tCoin\tVideo\n0\t0\t0\t0\n1\t0\t300\t0\n2\t0\t0\t1\n0\t1\t0\t0\n1\t1\t0\t1\n");
        WriteRes("cfg/BoxNum.txt", "t\n_ID\t_Data\tLost_numbers\n40\t4 0\t0\n41\t41\t0\n");
        MessageBus::SetTracer([this](const IMessage& msg) { sent_.push_back(msg.GetId()); });
    }
    void TearDown() override {
        // The tracer is static and its lambda holds this fixture, so it must be gone before the
        // fixture is destroyed.
        MessageBus::SetTracer({});
        DataTest::TearDown();
    }
    MessageBus bus_;
    std::vector<MsgID> sent_;
};

// Shaped like the toolkit's objects, whose setters take string views.
struct Button {
    // The starting icon is a marker: it shows whether a lookup left the button alone or set
    // something.
    std::string icon = "unchanged", text;
    void SetIcon(std::string_view url) { icon = url; }
    void SetText(std::string_view t) { text = t; }
};

TEST_F(ThemeDataTest, FreshInstallShowsTheFirstLooks) {
    EXPECT_EQ(ThemeData::GetBackground(), 0);
    EXPECT_EQ(ThemeData::GetBackgroundPackage(), "Game");
    EXPECT_EQ(ThemeData::GetBackgroundImage(), "beijing1");
    EXPECT_EQ(ThemeData::GetHexaBlock(), 0);
    EXPECT_TRUE(ThemeData::IsUnlocked(0));
    EXPECT_TRUE(ThemeData::IsUnlocked(10000));
    EXPECT_FALSE(ThemeData::IsUnlocked(1));
    EXPECT_FALSE(ThemeData::IsUnlocked(10001));
}

TEST_F(ThemeDataTest, ChoicesNameTheirResourcesAndOnlyTheBackgroundBroadcasts) {
    ThemeData::SetBackground(3);
    // Names count from 1 while choices count from 0, so choice 3 gives 4. Choice 0 is the
    // exception for packages: it lives in "Game".
    EXPECT_EQ(ThemeData::GetBackgroundPackage(), "Background4");
    EXPECT_EQ(ThemeData::GetBackgroundImage(), "beijing4");
    EXPECT_EQ(sent_, std::vector<MsgID>{MsgID::ChangeTheme});
    ThemeData::SetHexaBlock(2);
    EXPECT_EQ(ThemeData::GetHexaBlock(), 2);
    EXPECT_EQ(sent_.size(), 1u);
    EXPECT_EQ(ThemeData::BackgroundThumbnail(0), "_beijing1");
    EXPECT_EQ(ThemeData::HexaBlockImage(5), "liubianxing6");
    EXPECT_EQ(ThemeData::ThemeThumbnail(10003), "theme_bj_slt_4");
    EXPECT_EQ(ThemeData::ThemeThumbnail(7), "theme_bj_slt_8");
}

TEST_F(ThemeDataTest, SavedChoicesOutsideThePickerFallBackToTheFirstLook) {
    LogCapture log;
    platform::KeyValueStore::Instance().SetInt("_KEY_B", 42);
    platform::KeyValueStore::Instance().SetInt("_HexaBlockID", -1);
    EXPECT_EQ(ThemeData::GetBackgroundPackage(), "Game");
    EXPECT_EQ(ThemeData::GetBackgroundImage(), "beijing1");
    EXPECT_EQ(ThemeData::GetHexaBlock(), 0);
    // Two getters read the bad 42 above, yet it is logged once.
    EXPECT_EQ(log.Count("_KEY_B=42"), 1);
    EXPECT_EQ(log.Count("_HexaBlockID=-1"), 1);
    ThemeData::SetBackground(11);
    EXPECT_TRUE(sent_.empty());
}

TEST_F(ThemeDataTest, UnlocksNeedARecordAndCountUp) {
    // Record 2 has Video 1, so it stays locked until its counter is above zero.
    EXPECT_FALSE(ThemeData::IsUnlocked(2));
    ThemeData::AddUnlock(2);
    EXPECT_TRUE(ThemeData::IsUnlocked(2));
    ThemeData::AddUnlock(2);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("THEME_DATA2", 0), 2);
    ThemeData::AddUnlock(9);  // no record: a counter alone does not unlock
    EXPECT_FALSE(ThemeData::IsUnlocked(9));
}

TEST_F(ThemeDataTest, IconLookups) {
    Button dice;
    ThemeData::SetDiceIcon(dice, 8);
    EXPECT_EQ(dice.icon, "unchanged");
    ThemeData::SetDiceIcon(dice, 7);
    EXPECT_EQ(dice.icon, "ui://Game/touzi7");
    ThemeData::SetDiceIcon(dice, 101);
    EXPECT_EQ(dice.icon, "ui://Game/tzzhadan");
    // The numbers cross over here: 102 gives huojian2 and 103 gives huojian1.
    EXPECT_EQ(ThemeData::DiceIcon(102), "huojian2");
    EXPECT_EQ(ThemeData::DiceIcon(103), "huojian1");
    EXPECT_EQ(ThemeData::DiceIcon(0), std::nullopt);

    Button block;
    ThemeData::SetMergeBlockButton(block, 40, 0);
    // Pictures repeat after 20: 40 shows number 20, 41 starts again at 1 and 45 shows 5. The text
    // comes from the record's _Data, "4 0" with its space removed.
    EXPECT_EQ(block.icon, "ui://Game/yxjm_fk1_20");
    EXPECT_EQ(block.text, "40");
    ThemeData::SetMergeBlockButton(block, 41, 0);
    EXPECT_EQ(block.icon, "ui://Game/yxjm_fk1_1");
    PlayerPrefsMgr::SetInt("_KEY_A", 2);
    // With -1 the saved _KEY_A picks the set, and 2 gives fk3; the 0 passed above gave fk1.
    ThemeData::SetMergeBlockButton(block, 45, -1);
    EXPECT_EQ(block.icon, "ui://Game/yxjm_fk3_5");
    EXPECT_EQ(block.text, "");  // no BoxNum record for 45
}

}  // namespace
}  // namespace game
