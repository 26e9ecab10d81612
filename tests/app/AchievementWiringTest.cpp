// The catalogue wires the achievement tip to the game service's reporter: a tier that reaches its
// target reaches the service once.
#include "app/ManagerCatalog.h"
#include "economy/Economy.h"
#include "ranking/RankingFixture.h"

namespace game::test {
namespace {

TEST_F(RankingTest, AchievementTipsReachTheGameServiceOnce) {
    StartService();
    SignIn();
    game::ManagerCatalog catalog = app::BuildManagerCatalog();
    std::unique_ptr<IManager> tips;
    for (const ManagerSlot& slot : catalog.features)
        if (std::string(slot.name) == "AchievementTipMgr" && slot.create) tips = slot.create();
    ASSERT_NE(tips, nullptr);
    tips->InitMgr();

    TaskData tier;
    tier._TaskID = 1803;  // the third tier of the dice king
    ASSERT_NE(tier.Record(), nullptr);
    for (int i = 0; i < 2; ++i) MsgSender::Send(MsgTaskData::Get(MsgID::ChengjiuTip, &tier));
    EXPECT_TRUE(AchievementMap::WasReported(1803));
    for (const auto& a : adapter->Service().Achievements())
        if (a.id == "ach_dice_king") {
            EXPECT_EQ(a.steps, 3);
        }
}

}  // namespace
}  // namespace game::test

// The hexagon mode reports its best to the board the rank manager holds.
#include "hexa/HexaRunState.h"

namespace game::test {
namespace {

TEST(LeaderboardIds, TheHexaModeReportsToAKnownBoard) {
    EXPECT_STREQ(HexaRunState::kLeaderboardId, kHexaLeaderboardId);
}

}  // namespace
}  // namespace game::test
