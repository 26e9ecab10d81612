/*
 * Exercises the config tables through their static accessors, with small files written into the
 * scratch resource folder of DataTest. A table reads its file at an access, keeps the records once
 * that succeeds and tries again at a later access if it failed. Each test therefore has to write
 * its file before the access that is meant to load it; a later change has no effect until the
 * tables are reset.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"

namespace game {
namespace {

using test::DataTest;
using test::LogCapture;

class ConfigTableTest : public DataTest {};

TEST_F(ConfigTableTest, FailedLoadIsReportedOnceAndRetriedAtTheNextAccess) {
    LogCapture log;
    EXPECT_EQ(BoxNumTable::Get(1), nullptr);
    EXPECT_EQ(BoxNumTable::All().size(), 0u);
    EXPECT_FALSE(BoxNumTable::All());
    // Three accesses have failed by now, yet the log holds one message.
    EXPECT_EQ(log.Count("cfg/BoxNum is missing"), 1);

    WriteRes("cfg/BoxNum.txt", "t\n_ID\t_Data\n");  // too short
    EXPECT_EQ(BoxNumTable::Get(1), nullptr);
    EXPECT_FALSE(BoxNumTable::Instance().IsLoaded());

    WriteRes("cfg/BoxNum.txt", "t\n_ID\t_Data\tLost_numbers\n1\tone\t0\n");
    const BoxNum* one = BoxNumTable::Get(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->_Data, "one");
    EXPECT_EQ(log.Count("cfg/BoxNum is missing"), 1);

    // Loaded once, kept: a changed file is not read again during the run.
    WriteRes("cfg/BoxNum.txt", "t\n_ID\t_Data\tLost_numbers\n1\tchanged\t0\n");
    EXPECT_EQ(BoxNumTable::Get(1)->_Data, "one");
    EXPECT_EQ(BoxNumTable::Get(2), nullptr);
}

TEST_F(ConfigTableTest, ThemeKeysCombineKindAndNumber) {
    WriteRes("cfg/theme.txt", "t\nID\tIndex\tCoin\tVideo\n5\t0\t1\t0\n2\t5\t2\t0\n5\t2\t3\t1\n");
    // The key is Index * 10000 + ID, so kind 2 and number 5 give 20005. ID 5 occurs twice in the
    // file and only Index tells the records apart; with Index 0 the key is the plain ID, hence
    // Get(5) below.
    const Theme* theme = ThemeTable::Get(Theme::GetKey(2, 5));
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Index, 2);
    EXPECT_EQ(theme->ID, 5);
    EXPECT_EQ(theme->Coin, 3);
    EXPECT_EQ(theme->Key(), 20005);
    EXPECT_EQ(ThemeTable::Get(5)->Coin, 1);
    EXPECT_EQ(ThemeTable::Get(50002)->Coin, 2);
}

TEST_F(ConfigTableTest, DuplicateKeysStayInTheRecordsAndTheLastIsFound) {
    WriteRes("cfg/Exp.txt", "t\n_ID\t_Exp\n1\t10\n2\t20\n1\t30\n");
    // All keeps the file's order and both records with key 1, while the lookup by key ends up with
    // the later one, so Get(1) and All()[0] are different records.
    EXPECT_EQ(ExpTable::All().size(), 3u);
    EXPECT_EQ(ExpTable::Get(1)->_Exp, 30);
    EXPECT_EQ(ExpTable::All()[0]._Exp, 10);
}

TEST_F(ConfigTableTest, DisabledTablesAndEmptyNamesGiveNoRecords) {
    WriteRes("cfg/BoxNum.txt", "t\n_ID\t_Data\n1\tone\n");
    // Leaves IsEnabled as the base class defines it, which means off: a table has to opt in. The
    // file written above is complete, so the missing records come from that setting and not from a
    // failed load.
    class Disabled : public ConfigTable {
      public:
        std::string TableName() const override { return "BoxNum"; }
        const ConfigRecordType& RecordTypes() const override { return BoxNumTable::Instance().RecordTypes(); }
    } disabled;
    EXPECT_EQ(disabled.Records(), nullptr);
    EXPECT_EQ(disabled.Find(1), nullptr);

    class Unnamed : public Disabled {
      public:
        bool IsEnabled() const override { return true; }
        std::string TableName() const override { return ""; }
    } unnamed;
    LogCapture log;
    EXPECT_EQ(unnamed.Find(1), nullptr);
    EXPECT_EQ(log.Count("表名有问题"), 1);
}

TEST_F(ConfigTableTest, SoundClipsResolveToAudioResourcesOnly) {
    WriteRes("cfg/sound.txt",
             "t\nID\tName\tURL\n1\tclick\tSound/click\n2\tgone\tSound/gone\n3\tnotes\tSound/notes\n"
             "4\tclick\tSound/other\n5\tescape\t../outside\n");
    WriteRes("Sound/click.wav", "RIFF");
    WriteRes("Sound/other.wav", "RIFF");
    WriteRes("Sound/notes.txt", "not audio");
    // The URL has no extension and is matched to click.wav. Two records are named click and the
    // first one wins, unlike a lookup by key, where the last does.
    EXPECT_EQ(SoundTable::GetClip("click"), "Sound/click");
    EXPECT_EQ(SoundTable::GetClip("gone"), std::nullopt);
    EXPECT_EQ(SoundTable::GetClip("notes"), std::nullopt);
    EXPECT_EQ(SoundTable::GetClip("escape"), std::nullopt);
    EXPECT_EQ(SoundTable::GetClip("unknown"), std::nullopt);
    // Records whose clip cannot be resolved still belong to the table.
    EXPECT_EQ(SoundTable::All().size(), 5u);
}

TEST_F(ConfigTableTest, TaskRecordsFillEveryColumnByName) {
    // Columns in another order than the members, as the table's author may arrange them.
    WriteRes("cfg/Task.txt",
             "t\nachievement\tID\tName\tDesc\tbType\tStarNum\tIsDaily\tReward\tIntParams\tStrParams\tUICoexis"
             "t\tlv\n"
             "富甲一方\t301\t\"收集金币\"\t收集{0}金币\t6\t0\t0\t50\t1000\t\t1\t2\n");
    const Task* task = TaskTable::Get(301);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Name, "收集金币");
    EXPECT_EQ(task->Desc, "收集{0}金币");
    EXPECT_EQ(task->bType, 6);
    EXPECT_EQ(task->Reward, 50);
    // The cell after this one is empty but keeps its place, so the 1 behind it lands in UICoexist
    // and not in StrParams.
    EXPECT_EQ(task->IntParams, 1000);
    EXPECT_EQ(task->StrParams, "");
    EXPECT_EQ(task->UICoexist, 1);
    EXPECT_EQ(task->lv, 2);
    EXPECT_EQ(task->achievement, "富甲一方");
    Task copy = *task;  // the task list keeps copies of its records
    EXPECT_EQ(copy.Key(), 301);
}

}  // namespace
}  // namespace game
