// The loading screen: one second of filling, then the mahjong promotion once, the menu afterwards.
#include "MenuFixture.h"

namespace game::test {
namespace {

// Opens the loading screen by message, runs frames past its one-second fill and counts which
// screen is asked for next. The saved "_ONCE_LOAD" decides: without it the promotion opens and the
// value is set to 1, and with it the menu opens.
class LoadingTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        loading.InitMgr();
    }
    LoadingMgr loading;
};

TEST_F(LoadingTest, FirstLoadingStartsTheMahjongPromotionThenEveryLaterOneTheMenu) {
    MsgSender::SendNil(MsgID::OpenLoading);
    Run(900);
    EXPECT_TRUE(Live("Loading"));
    EXPECT_EQ(Count(MsgID::MahjongOpen), 0);
    // The two runs, 900 and 500 ms, lie on either side of the full second.
    Run(500);
    ASSERT_EQ(Count(MsgID::MahjongOpen), 1);
    EXPECT_EQ(Of(MsgID::MahjongOpen)[0].value, 2);
    EXPECT_EQ(Count(MsgID::OpenMenuWnd), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_ONCE_LOAD", 0), 1);
    Run(500);
    EXPECT_FALSE(Live("Loading"));

    sent.clear();
    MsgSender::SendNil(MsgID::OpenLoading);
    Run(1500);
    EXPECT_EQ(Count(MsgID::OpenMenuWnd), 1);
    EXPECT_EQ(Count(MsgID::MahjongOpen), 0);
}

TEST_F(LoadingTest, ClosingTwiceOpensTheNextScreenOnce) {
    // Set beforehand, so closing leads to the menu.
    PlayerPrefsMgr::SetInt("_ONCE_LOAD", 1);
    MsgSender::SendNil(MsgID::OpenLoading);
    // Closed long before the bar is full; neither the second Close nor the rest of the second may
    // open the menu again.
    Run(100);
    loading.window()->Close();
    loading.window()->Close();
    Run(1500);
    EXPECT_EQ(Count(MsgID::OpenMenuWnd), 1);
}

}  // namespace
}  // namespace game::test
