// Levels on the "Exp" curve.
#include "EconomyFixture.h"

namespace game::test {
namespace {

// Checks how experience granted through UpLv messages turns into levels, with the needs read from
// ExpTable so that the expected numbers follow the table. Each test starts the manager itself with
// InitMgr, after preparing any saved state it needs. It then sends grants and compares the
// answers, the saved values and the level reports that the probe recorded.
class ExpMgrTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ASSERT_NE(ExpTable::Get(1), nullptr);
    }
    static int Need(int level) { return ExpTable::Get(level)->_Exp; }
    ExpMgr exp;
};

TEST_F(ExpMgrTest, FreshInstallIsLevelOneWithNoExperience) {
    exp.InitMgr();
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetLv)->AsInt(), 1);
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetLv)->AsString(), "1");
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetExp)->AsInt(), 0);
}

TEST_F(ExpMgrTest, ExactlyTheNeedLevelsUpAndLeavesNothing) {
    exp.InitMgr();
    MsgSender::SendInt(MsgID::UpLv, Need(1) / 2);
    auto* half = dynamic_cast<MsgRstFloat*>(MsgSender::SendNil(MsgID::GetExp));
    ASSERT_NE(half, nullptr);
    EXPECT_FLOAT_EQ(half->Value, static_cast<float>(Need(1) / 2) / Need(1));
    // The second grant is the rest of the need, not another half, so an odd need still adds up: 25
    // would give 12 and then 13.
    MsgSender::SendInt(MsgID::UpLv, Need(1) - Need(1) / 2);
    EXPECT_EQ(exp.Level(), 2);
    EXPECT_EQ(exp.Exp(), 0);
    EXPECT_EQ(probe.TasksOf(TaskType::UpLevel), (std::vector<TaskEvent>{{TaskType::UpLevel, 2, false}}));
}

TEST_F(ExpMgrTest, AGrantWorthTwoLevelsClimbsTwiceAndReportsTheFinalLevelBothTimes) {
    exp.InitMgr();
    const int leftover = 3;
    MsgSender::SendInt(MsgID::UpLv, Need(1) + Need(2) + leftover);
    EXPECT_EQ(exp.Level(), 3);
    EXPECT_EQ(exp.Exp(), leftover);
    EXPECT_EQ(probe.TasksOf(TaskType::UpLevel),
              (std::vector<TaskEvent>{{TaskType::UpLevel, 3, false}, {TaskType::UpLevel, 3, false}}));
    Restart();
    ExpMgr again;
    again.InitMgr();
    EXPECT_EQ(again.Level(), 3);
    EXPECT_EQ(again.Exp(), leftover);
}

TEST_F(ExpMgrTest, TheTopLevelOnlyCollectsExperience) {
    int top = 1;
    while (ExpTable::Get(top)) ++top;
    // The loop ends on the first level without a table row, so top has no need to reach. It must
    // be saved before InitMgr, which starts from the saved level.
    PlayerPrefsMgr::SetInt("ExpSys_CurLv", top);
    exp.InitMgr();
    MsgSender::SendInt(MsgID::UpLv, 1000000);
    EXPECT_EQ(exp.Level(), top);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ExpSys_CurExp", 0), 1000000);
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetExp)->AsInt(), 0);
    EXPECT_TRUE(probe.TasksOf(TaskType::UpLevel).empty());
}

}  // namespace
}  // namespace game::test
