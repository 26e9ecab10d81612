// The task list: progress, the daily rules, the shown list, the saved form and its repair.
#include <nlohmann/json.hpp>
#include <optional>

#include "EconomyFixture.h"

namespace game::test {
namespace {

// Follows the task list from game events to its saved JSON. Events arrive as CompleteTask messages
// and move the progress of the tasks of their type; the tests read the outcome from the list, from
// message answers or from the text saved under "TaskDataMgr". A saved list or a special start date
// has to be in place before Start, because the manager loads the list and counts the login there.
// The last test needs no manager and checks a single task's claim rule.
class TaskMgrTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ASSERT_FALSE(TaskTable::All().empty());
    }
    // The old manager is gone before the new one is built, so two never answer messages at once.
    // References from Find do not outlive this call, as the list belongs to the manager.
    void Start() {
        tasks.reset();
        tasks.emplace();
        tasks->InitMgr();
    }
    // A restart on the given day: the list is saved, the process starts again.
    void RestartOn(int year, int month, int day) {
        // Saved by hand, as no OnUpdate runs here to write pending changes.
        tasks->Data()->Save();
        tasks.reset();
        Restart();
        // The date must be set before Start, which applies the daily reset and counts the login
        // for the current day.
        SetLocalNow(year, month, day);
        Start();
    }
    // Returns a reference into the manager's list. An unknown id fails the test but still yields
    // the first task, so the remaining checks can run; the list must not be empty.
    TaskData& Find(int id) {
        for (TaskData& t : tasks->Data()->_Data)
            if (t._TaskID == id) return t;
        ADD_FAILURE() << "no task " << id;
        return tasks->Data()->_Data.front();
    }
    // With add the value is added to the progress, without it the value replaces the progress.
    static void Progress(TaskType type, int value, bool add = true) {
        MsgSender::SendTaskType(MsgID::CompleteTask, type, value, add);
    }
    std::vector<int> ShownIds() {
        std::vector<int> ids;
        for (const TaskData* t : tasks->Data()->GetShowData(-1, false)) ids.push_back(t->_TaskID);
        return ids;
    }
    static bool Contains(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Parsing throws on empty or broken text, so a list must have been saved before.
    static nlohmann::json Saved() { return nlohmann::json::parse(PlayerPrefsMgr::GetString("TaskDataMgr")); }

    std::optional<TaskMgr> tasks;
};

// Daily tasks of the table used below: 1 login (target 1), 2 games (target 3).
constexpr int kDailyLogin = 1;
constexpr int kDailyGames = 2;

TEST_F(TaskMgrTest, FirstStartCountsTheLoginAndSavesEveryTaskWithItsFullRecord) {
    Start();
    EXPECT_EQ(Find(kDailyLogin)._Progress, 1);
    EXPECT_TRUE(Find(kDailyLogin)._CanClaim());
    EXPECT_EQ(Find(1001)._Progress, 1);  // login days
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetTaskRed)->AsInt(), tasks->Data()->_RedNum);
    EXPECT_GE(tasks->Data()->_RedNum, 1);

    const nlohmann::json saved = Saved();
    ASSERT_EQ(saved["target"].size(), TaskTable::All().size());
    const nlohmann::json& first = saved["target"][0];
    EXPECT_EQ(first["_TaskID"], 1);
    EXPECT_EQ(first["_Claimed"], false);
    // The day of the year of 10 March 2026: 31 + 28 + 10.
    EXPECT_EQ(first["_Time"], 69);
    EXPECT_EQ(first["_Data"].size(), 12u);
    EXPECT_EQ(first["_Data"]["Name"], "每日登录");
    EXPECT_EQ(saved["target"][12]["_Data"]["achievement"], "持之以恒");
}

TEST_F(TaskMgrTest, ProgressAddsOrOverwritesEvenDownward) {
    Start();
    Progress(TaskType::LJ_UseCoin, 300);
    Progress(TaskType::LJ_UseCoin, 250);
    EXPECT_EQ(Find(1201)._Progress, 550);
    Progress(TaskType::LJ_UseCoin, 40, false);
    EXPECT_EQ(Find(1201)._Progress, 40);
    EXPECT_EQ(Find(1205)._Progress, 40);  // every tier of the type counts
    tasks->Data()->GetShowData(-1, false);
    EXPECT_EQ(MsgSender::SendInt(MsgID::GetCurTask, 13)->AsInt(), 500);
    // A request that matches no task still gets an answer of 0, not a null result.
    EXPECT_EQ(MsgSender::SendInt(MsgID::GetCurTask, 9991)->AsInt(), 0);
}

TEST_F(TaskMgrTest, AReachedDailyCountsOnceAsACompletedDailyAndReportsAchievementTiers) {
    Start();
    const int dailiesBefore = Find(1501)._Progress;  // the login daily completed at start
    // Three games are the whole target, so this one message completes the daily and also moves
    // 1501, whose own type the test never sends.
    Progress(TaskType::Daily_PlayGame, 3);
    EXPECT_EQ(Find(1501)._Progress, dailiesBefore + 1);
    // Frozen for today: more games neither count nor report another completed daily.
    Progress(TaskType::Daily_PlayGame, 1);
    EXPECT_EQ(Find(kDailyGames)._Progress, 3);
    EXPECT_EQ(Find(1501)._Progress, dailiesBefore + 1);

    // Registered only now, so it collects just the tiers reached by the coin grant below.
    struct Tips : MessageReceiver {
        Tips() {
            RegisterHandler<MsgTaskData>(MsgID::ChengjiuTip, [this](MsgTaskData& m) -> IMessageResult* {
                ids.push_back(m._Value->_TaskID);
                return nullptr;
            });
        }
        std::vector<int> ids;
    } tips;
    // One grant can pass several tiers; each tier reached reports once, in list order.
    Progress(TaskType::LJ_UseCoin, 2000);
    EXPECT_EQ(tips.ids, (std::vector<int>{1201, 1202}));
}

TEST_F(TaskMgrTest, OverTwoDaysAFrozenDailyCountsAgainAndAClaimedOneStartsOver) {
    Start();
    Progress(TaskType::Daily_PlayGame, 3);  // games: reached today, left unclaimed
    tasks->Data()->Claim(Find(kDailyLogin));
    Progress(TaskType::Daily_PlayGame, 1);
    EXPECT_EQ(Find(kDailyGames)._Progress, 3);

    RestartOn(2026, 3, 11);
    // The claimed login daily came back and today's login counted; the reached games daily kept its
    // reward and counts again.
    EXPECT_FALSE(Find(kDailyLogin)._Claimed);
    EXPECT_EQ(Find(kDailyLogin)._Progress, 1);
    EXPECT_EQ(Find(kDailyLogin)._Time, 70);
    EXPECT_TRUE(Find(kDailyGames)._CanClaim());
    // With _Time back at 0 the freeze is lifted, so the next game counts: 3 becomes 4, beyond the
    // target of 3.
    EXPECT_EQ(Find(kDailyGames)._Time, 0);
    Progress(TaskType::Daily_PlayGame, 1);
    EXPECT_EQ(Find(kDailyGames)._Progress, 4);
    EXPECT_EQ(Find(1001)._Progress, 2);  // a second login day
}

TEST_F(TaskMgrTest, AClaimedDailyStartsOverWhenTheRunningGameCrossesMidnight) {
    SetLocalNow(2026, 3, 10, 23, 59);
    Start();
    tasks->Data()->Claim(Find(kDailyLogin));
    SetLocalNow(2026, 3, 11, 0, 1);
    // A single tick of just over five seconds is enough for the manager to notice the new date
    // without a restart.
    tasks->OnUpdate(5008);
    EXPECT_FALSE(Find(kDailyLogin)._Claimed);
    // 0 and not 1, because the login is counted at start and passing midnight is no new start.
    EXPECT_EQ(Find(kDailyLogin)._Progress, 0);
    // Achievements never start over.
    tasks->Data()->Claim(Find(1001));
    SetLocalNow(2026, 3, 12);
    tasks->Data()->Update();
    EXPECT_TRUE(Find(1001)._Claimed);
}

TEST_F(TaskMgrTest, OnlyTheFirstUnclaimedTierOfAChainIsShownAndTheNextKeepsItsProgress) {
    Start();
    Progress(TaskType::LJ_UseCoin, 700);
    std::vector<int> shown = ShownIds();
    EXPECT_TRUE(Contains(shown, 1201));
    EXPECT_FALSE(Contains(shown, 1202));
    // Claiming the first tier hides it and brings up the second, which has counted the same 700
    // coins all along.
    tasks->Data()->Claim(Find(1201));
    shown = ShownIds();
    EXPECT_FALSE(Contains(shown, 1201));
    EXPECT_TRUE(Contains(shown, 1202));
    EXPECT_EQ(Find(1202)._Progress, 700);
    // Fullest first: the reached login daily leads.
    EXPECT_EQ(shown.front(), kDailyLogin);
}

TEST_F(TaskMgrTest, DownloadTasksShowOnlyWhileMoreGamesAnswersYes) {
    Start();
    EXPECT_FALSE(Contains(ShownIds(), 103));
    // Created after the first check, so the same list is asked without this yes and then with it.
    // The answer must therefore be fetched on each call and not kept from the start.
    struct MoreGames : MessageReceiver {
        MoreGames() {
            RegisterHandler(MsgID::MoreGameCanOpen,
                            [](IMessage&) -> IMessageResult* { return MsgRstBool::Get(true); });
        }
    } moreGames;
    EXPECT_TRUE(Contains(ShownIds(), 103));
}

TEST_F(TaskMgrTest, RunningTimeCountsWholeMinutesAndSavesAtLeastEveryFiveSeconds) {
    Start();
    Progress(TaskType::LJ_Time, 0);
    // Start has already saved once. Emptying the text and marking the list as changed makes sure
    // that the text found below comes from the timed save.
    PlayerPrefsMgr::SetString("TaskDataMgr", "");
    tasks->Data()->_IsNeedSave = true;
    RunFrames(5024, [&] { tasks->OnUpdate(kFrameMs); });
    EXPECT_FALSE(PlayerPrefsMgr::GetString("TaskDataMgr").empty());
    // Together with the run above this makes 125056 ms, which holds two whole minutes; the
    // remaining 5056 ms do not show in the progress.
    RunFrames(60000 * 2 + 32, [&] { tasks->OnUpdate(kFrameMs); });
    EXPECT_EQ(Find(1101)._Progress, 2);
    EXPECT_EQ(probe.TasksOf(TaskType::LJ_Time).size(), 3u);  // the 0 above and one per minute
}

TEST_F(TaskMgrTest, TheKeptBufferWriterGivesTheLibrarysTextByteForByte) {
    Start();
    // A copy, so the odd values below never reach the manager's own list.
    std::vector<TaskData> list = tasks->Data()->_Data;  // every task of the table, with its record
    ASSERT_FALSE(list.empty());
    list[0]._Progress = -7;
    list[0]._Claimed = true;
    list[0]._Time = 365;
    // Mixes characters with short JSON escapes (quote, backslash, tab, newline), a control
    // character that needs the numeric form (bell), DEL and multi-byte text.
    list[1]._Data->Name = "quote \" back \\ tab \t nl \n bell \a del \x7f 中文";
    list[2]._Data.reset();  // no record: null
    list[3]._Data->Reward = std::numeric_limits<int32_t>::min();
    // The buffer starts with old text to show that WriteInto replaces the content and does not
    // append to it.
    std::string kept = "old text that is longer than nothing";
    TaskListFormat::WriteInto(list, kept);
    EXPECT_EQ(kept, TaskListFormat::Write(list));
    // Text that is not UTF-8 is repaired the library's way.
    list[1]._Data->Desc = "bad \xC3";
    TaskListFormat::WriteInto(list, kept);
    EXPECT_EQ(kept, TaskListFormat::Write(list));
    ASSERT_TRUE(TaskListFormat::Parse(kept));
}

TEST_F(TaskMgrTest, ASavedListKeepsItsLengthAndRecordsWhenTheTableChanges) {
    TaskData old;
    old._TaskID = 2;
    old._Progress = 2;
    Task record = *TaskTable::Get(2);
    // Differs from the table on purpose, which asks for 3 games: the saved record has to win.
    record.IntParams = 5;
    old._Data = record;
    TaskData missingRecord;  // filled from the table by id
    missingRecord._TaskID = 1001;
    PlayerPrefsMgr::SetString("TaskDataMgr", TaskListFormat::Write({old, missingRecord}));
    Start();
    // Two saved tasks stay two, as a usable list is not topped up from the table.
    ASSERT_EQ(tasks->Data()->_Data.size(), 2u);
    EXPECT_EQ(Find(2)._MaxProgress(), 5);
    EXPECT_EQ(Find(1001)._Title(), "持之以恒");
    EXPECT_EQ(Find(1001)._Progress, 1);
    EXPECT_EQ(LogCount("TaskDataMgr"), 0);
}

TEST_F(TaskMgrTest, AnUnusableSavedListIsRebuiltFromTheTableWithOneLogLine) {
    TaskData unknown;
    unknown._TaskID = 424242;
    TaskData zero;
    zero._TaskID = 1;
    // A missing record would be filled in by id, but a record that is present with default values
    // makes the list unusable.
    zero._Data = Task{};
    // Each text breaks one thing: the syntax, the array, the type of the id, the type of the
    // claimed flag, the 32-bit range of the progress, an id the table knows, or a filled record.
    const std::string cases[] = {
        "not json",
        "{\"target\":7}",
        "{\"target\":[{\"_TaskID\":\"one\"}]}",
        "{\"target\":[{\"_TaskID\":1,\"_Claimed\":1}]}",
        "{\"target\":[{\"_TaskID\":1,\"_Progress\":99999999999}]}",
        TaskListFormat::Write({unknown}),
        TaskListFormat::Write({zero}),
    };
    for (const std::string& saved : cases) {
        // Cleared for each case, so the single line counted below belongs to this text alone.
        logLines.clear();
        PlayerPrefsMgr::SetString("TaskDataMgr", saved);
        Start();
        EXPECT_EQ(tasks->Data()->_Data.size(), TaskTable::All().size()) << saved;
        EXPECT_EQ(LogCount("TaskDataMgr"), 1) << saved;
        // The rebuilt list is saved during Start, so the bad text is not met again on the next
        // one.
        EXPECT_EQ(Saved()["target"].size(), TaskTable::All().size()) << saved;
    }
}

TEST_F(TaskMgrTest, TaskListAnswersTheWholeList) {
    Start();
    auto* list = dynamic_cast<MsgRstListTaskData*>(MsgSender::SendNil(MsgID::TaskList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->_Result.size(), TaskTable::All().size());
    // The answer points at the manager's own tasks, not at copies, so it is good only while that
    // list stays in place.
    EXPECT_EQ(list->_Result[0], &Find(kDailyLogin));
}

TEST(TaskDataTest, ATargetOfZeroIsClaimableOnceProgressIsPositive) {
    TaskData t;
    t._TaskID = 9;
    Task record;
    record.ID = 9;
    t._Data = record;
    EXPECT_FALSE(t._CanClaim());
    // The target is 0 here, so a plain division would be 0 / 0. The ratio is 0 without progress
    // and 1 as soon as there is some.
    EXPECT_EQ(t.CompletionRatio(), 0.0f);
    t._Progress = 1;
    EXPECT_TRUE(t._CanClaim());
    EXPECT_EQ(t.CompletionRatio(), 1.0f);
    t._Claimed = true;
    EXPECT_FALSE(t._CanClaim());
}

}  // namespace
}  // namespace game::test
