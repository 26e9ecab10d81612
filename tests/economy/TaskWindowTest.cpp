// The task window: claiming, the monthly chests, the shown tiers and the badges.
#include "EconomyUiFixture.h"

namespace game::test {
namespace {

// Drives the task window as a player would: the fixture opens it by message, taps its buttons,
// advances the UI clock and then reads back coins, saved counts and widget states. The task
// manager is set up after the base fixture and before a test sends its first message, because it
// supplies the window and the task data. Claims feed a monthly count, and that count decides which
// chests are ready. The tests start from a balance of 100 coins, so the expected totals are 100
// plus whatever was paid.
class TaskWindowTest : public EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        tasks.InitMgr();
    }
    // Passing true sends the value 1 and gives the window with a tab bar; false sends no value.
    // The 400 ms let the opening finish before a test taps anything.
    TaskWnd* Open(bool tab) {
        if (tab)
            MsgSender::SendInt(MsgID::OpenTaskWnd, 1);
        else
            MsgSender::SendNil(MsgID::OpenTaskWnd);
        Run(400);
        return tasks.Window();
    }
    gui::GList* List(TaskWnd& w) const {
        return dynamic_cast<gui::GList*>(w.GetView()->GetChildByPath("_Panel._Task"));
    }
    // The position in shown() doubles as the child index in the list, so both must keep the same
    // order. The result is null when the task is not shown. The row belongs to the list as it
    // stands now, so look it up again after a claim has changed the list.
    gui::GComponent* ItemOf(TaskWnd& w, int taskId) {
        for (size_t i = 0; i < w.shown().size(); ++i)
            if (w.shown()[i]->_TaskID == taskId) {
                // In view, so a tap reaches it.
                List(w)->ScrollToView(static_cast<int>(i));
                return dynamic_cast<gui::GComponent*>(List(w)->GetChildAt(static_cast<int>(i)));
            }
        return nullptr;
    }
    TaskData& Find(int id) {
        for (TaskData& t : tasks.Data()->_Data)
            if (t._TaskID == id) return t;
        ADD_FAILURE() << id;
        return tasks.Data()->_Data.front();
    }
    TaskMgr tasks;
};

TEST_F(TaskWindowTest, ClaimingATaskPaysItsRewardWhenTheCoinsLandAndTheListMovesOn) {
    TaskWnd* w = Open(false);
    ASSERT_NE(w, nullptr);
    gui::GComponent* login = ItemOf(*w, 1);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->GetChild("_ClaimBtn")->visible());
    EXPECT_FALSE(login->GetChild("_GoToBtn")->visible());
    EXPECT_EQ(login->GetChild("_CoinLab")->text(), " +50");
    EXPECT_EQ(login->GetChild("_Desc")->text(), "Log in to the game");
    TapCentre(login->GetChild("_ClaimBtn"));
    TapCentre(login->GetChild("_ClaimBtn"));  // a second tap on the stale row pays nothing
    // The claim is recorded before the coins land: the flag and the monthly count are checked
    // first, the balance only after 3 seconds, when 100 + 50 gives 150.
    EXPECT_TRUE(Find(1)._Claimed);
    EXPECT_EQ(TaskProgressBoxes::ClaimCount(), 1);
    Run(3000);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(ItemOf(*w, 1), nullptr);
    EXPECT_EQ(CoinButtonText(*w), "150");
}

TEST_F(TaskWindowTest, ItemsTellDiceTasksAndTheHexaDailyScoreApart) {
    TaskWnd* w = Open(false);
    gui::GComponent* dice = ItemOf(*w, 1801);
    gui::GComponent* hexa = ItemOf(*w, 7);
    ASSERT_NE(dice, nullptr);
    ASSERT_NE(hexa, nullptr);
    EXPECT_EQ(dice->GetController("_Mode")->selectedIndex(), 0);
    EXPECT_EQ(hexa->GetController("_Mode")->selectedIndex(), 1);
    EXPECT_EQ(hexa->GetChild("_Desc")->text(), "Hexa Merge-Reach a best score of 2000");
    EXPECT_TRUE(hexa->GetChild("_GoToBtn")->visible());
}

TEST_F(TaskWindowTest, TheVideoTaskGoesToAVideoThatPaysAHundred) {
    TaskWnd* w = Open(false);
    gui::GComponent* ads = ItemOf(*w, 3);
    ASSERT_NE(ads, nullptr);
    probe.videoSucceeds = false;
    TapCentre(ads->GetChild("_GoToBtn"));
    Run(2000);
    // A failed video leaves the balance at 100; the successful one below adds 100.
    EXPECT_EQ(Coins(), 100);
    probe.videoSucceeds = true;
    TapCentre(ads->GetChild("_GoToBtn"));
    Run(3000);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(TaskWindowTest, TheTenthClaimOfAMonthReadiesChestZeroWhichPaysOnceAndStaysOpened) {
    // The date is fixed because the month is part of the saved keys: May gives PROGRESS_5_ABC for
    // the claim count and PROGRESS_5_0 for the opened flag of chest 0.
    SetLocalNow(2026, 5, 20);
    for (int i = 0; i < 9; ++i) TaskProgressBoxes::AddClaim();
    EXPECT_FALSE(TaskProgressBoxes::IsReady(0));
    TaskProgressBoxes::AddClaim();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("PROGRESS_5_ABC", 0), 10);
    EXPECT_TRUE(TaskProgressBoxes::IsReady(0));
    EXPECT_FALSE(TaskProgressBoxes::IsReady(1));

    TaskWnd* w = Open(true);
    ASSERT_NE(w->tabBar(), nullptr);
    auto* box = dynamic_cast<gui::GButton*>(w->GetView()->GetChildByPath("_Panel._TaskProgress._Box0"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetController("_Mode")->selectedIndex(), 1);
    TapCentre(box);
    TapCentre(box);
    Run(100);
    EXPECT_EQ(Coins(), 200);  // nothing answers the reward window here: the chest pays itself, once
    EXPECT_EQ(PlayerPrefsMgr::GetInt("PROGRESS_5_0", 0), 1);
    EXPECT_EQ(box->GetController("_Mode")->selectedIndex(), 0);
    // After the restart the opened state can only come from the saved flag, and it must still
    // refuse a second payment.
    Restart();
    EXPECT_TRUE(TaskProgressBoxes::IsOpened(0));
    EXPECT_FALSE(TaskProgressBoxes::Open(0));
    // Another month counts from zero.
    SetLocalNow(2026, 6, 1);
    EXPECT_EQ(TaskProgressBoxes::ClaimCount(), 0);
}

TEST_F(TaskWindowTest, AnAnsweredChestLeavesThePayingToTheRewardWindow) {
    struct RewardWindow : MessageReceiver {
        RewardWindow() {
            RegisterHandler<MsgInt2Cb>(MsgID::OpenTaskReward, [this](MsgInt2Cb& m) -> IMessageResult* {
                asked.push_back({m.Value1, m.Value2});
                // A non-null result marks the message as answered. That keeps the chest from
                // paying itself, so the balance below stays at 100 although 300 was announced.
                return MsgRstInt::Done();
            });
        }
        std::vector<std::pair<int, int>> asked;
    } reward;
    for (int i = 0; i < 20; ++i) TaskProgressBoxes::AddClaim();
    EXPECT_TRUE(TaskProgressBoxes::Open(1));
    EXPECT_EQ(reward.asked, (std::vector<std::pair<int, int>>{{1, 300}}));
    EXPECT_EQ(Coins(), 100);
}

TEST_F(TaskWindowTest, BadgesShowTheTierBeingWorkedOnAndMaxOnceEveryTierIsPassed) {
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::LJ_UseCoin, 700, true);
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::USE_BOM, 500, true);
    auto* list = dynamic_cast<MsgRstListTaskData*>(MsgSender::SendNil(MsgID::TaskList));
    const std::vector<TaskData*> reps = AchievementPanel::Representatives(list->_Result);
    EXPECT_EQ(reps.size(), 10u);
    EXPECT_EQ(reps.front()->_ChengjiuName(), "持之以恒");
    struct Case {
        const char* name;
        std::string level, percent;
        int mode;
    };
    // One badge partway, one finished and one untouched: 700 coins spent show 35% of tier 2, a
    // finished badge shows Max with an empty percentage, and an untouched one starts at tier 1
    // with 0%.
    for (const Case& c :
         {Case{"富甲一方", "2", "35%", 1}, Case{"导弹专家", "Max", "", 1}, Case{"时光旅行", "1", "0%", 1}}) {
        const auto it =
            std::find_if(reps.begin(), reps.end(), [&](TaskData* t) { return t->_ChengjiuName() == c.name; });
        ASSERT_NE(it, reps.end()) << c.name;
        const AchievementPanel::Badge b = AchievementPanel::BadgeOf(**it);
        EXPECT_EQ(b.level, c.level) << c.name;
        EXPECT_EQ(b.percent, c.percent) << c.name;
        EXPECT_EQ(b.mode, c.mode) << c.name;
    }

    TaskWnd* w = Open(false);
    TapCentre(w->GetView()->GetChildByPath("_Panel._Btn2"));
    Run(100);
    auto* badges = dynamic_cast<gui::GList*>(w->GetView()->GetChildByPath("_Panel._Chengjiu"));
    ASSERT_TRUE(badges->visible());
    ASSERT_EQ(badges->numItems(), 10);
    auto* first = dynamic_cast<gui::GButton*>(badges->GetChildAt(0));
    // The title is translated, while the icon address keeps the untranslated badge name, so that
    // name also serves as a key.
    EXPECT_EQ(first->title(), "Perseverance");
    EXPECT_EQ(first->icon(), "ui://Game/持之以恒");
}

}  // namespace
}  // namespace game::test
