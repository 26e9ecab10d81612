// The new-player pack: one payment of coins and tools after a successful video, only while on
// offer, with the time it has left.
#include <gtest/gtest.h>

#include "EconomyUiFixture.h"
#include "hexa/Hexa.h"

namespace game::test {
namespace {

class NewPlayerTest : public EconomyUiTest {
  protected:
    NewPlayerWnd* Open(int* closedWith) {
        MsgSender::SendCallBackBool(MsgID::OpenNewPlayer,
                                    [closedWith](bool ok) { *closedWith = ok ? 1 : 2; });
        Run(400);
        return coins.NewPlayer();
    }
};

TEST_F(NewPlayerTest, AVideoPaysCoinsAndToolsOnceWhenTheyLand) {
    const int toolsBefore = HexaRunState::DeleteCount();
    int closedWith = 0;
    NewPlayerWnd* wnd = Open(&closedWith);
    ASSERT_TRUE(wnd && wnd->IsShowing());
    probe.videoSucceeds = false;
    Click(*wnd, "_Btn");
    Run(200);
    EXPECT_FALSE(wnd->paying());
    probe.videoSucceeds = true;
    Click(*wnd, "_Btn");
    Run(100);
    ASSERT_TRUE(wnd->paying());
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_HasBeginner", 0), 0);  // a kill now loses nothing
    Click(*wnd, "_Btn");                                      // input is held
    Run(5000);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(HexaRunState::DeleteCount(), toolsBefore + 5);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_HasBeginner", 0), 1);
    EXPECT_FALSE(wnd->IsAlive());
    EXPECT_EQ(closedWith, 1);

    // Taken: opening it again pays nothing.
    wnd = Open(&closedWith);
    Click(*wnd, "_Btn");
    Run(5000);
    EXPECT_EQ(Coins(), 300);
}

TEST_F(NewPlayerTest, TheTimeShowsWhatIsLeftAndAnExpiredDeadlineStillPays) {
    CoinMgr::SetBeginnerPackTime(3 * 3600 + 5);
    int closedWith = 0;
    NewPlayerWnd* wnd = Open(&closedWith);
    ASSERT_NE(wnd, nullptr);
    Run(1100);
    auto* time = economy::Find(wnd->GetView(), "_Time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->text(), TextUtil::FormatTime(3 * 3600 + 5 - 1));
    CoinMgr::SetBeginnerPackTime(1);
    Run(1100);
    EXPECT_EQ(time->text(), TextUtil::FormatTime(0));
    Click(*wnd, "_Btn");
    Run(5000);
    EXPECT_EQ(Coins(), 300);
}

}  // namespace
}  // namespace game::test
