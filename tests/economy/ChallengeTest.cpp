// The daily challenge: counts per day key, milestones once per day.
#include "EconomyUiFixture.h"

namespace game::test {
namespace {

// Drives the challenge manager over the message bus with the local date fixed by the test.
// Messages add to and read the day's count, and a further one opens the window, which sends the
// milestone messages after a pause in which it takes no input. A local receiver records those
// messages, so the test can tell a milestone that is sent again from one that stays quiet.
class ChallengeTest : public EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        challenge.InitMgr();
    }
    struct Milestones : MessageReceiver {
        Milestones() {
            // The id is captured by value, because the loop variable is gone by the time a message
            // arrives.
            for (MsgID id : {MsgID::OpenLibaoWnd, MsgID::OpenChestWnd})
                RegisterHandler<MsgInt2Cb>(id, [this, id](MsgInt2Cb& m) -> IMessageResult* {
                    seen.push_back({id, m.Value1, m.Value2});
                    return nullptr;
                });
        }
        struct Seen {
            MsgID id;
            int a, b;
            bool operator==(const Seen&) const = default;
        };
        std::vector<Seen> seen;
    };
    ChallengeMgr challenge;
};

TEST_F(ChallengeTest, CountsLiveUnderTheNextMidnightAsAWholeNumberSoANewDayStartsAtZero) {
    // At 15:00 on 10 March the key is 20523 * 86400 = 1773187200, the coming midnight. On the 11th
    // the key is a day further on, where nothing has been counted.
    SetLocalNow(2026, 3, 10, 15);
    EXPECT_EQ(ChallengeMgr::DayKey(), std::to_string(20523LL * 86400));  // 11 March 00:00, local scale
    MsgSender::SendNil(MsgID::ChallengeAdd);
    MsgSender::SendNil(MsgID::ChallengeAdd);
    EXPECT_EQ(MsgSender::SendNil(MsgID::ChallengeNum)->AsInt(), 2);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("CHALLENGE_" + std::to_string(20523LL * 86400), 0), 2);
    SetLocalNow(2026, 3, 11, 9);
    EXPECT_EQ(MsgSender::SendNil(MsgID::ChallengeNum)->AsInt(), 0);
}

TEST_F(ChallengeTest, MilestonesOpenOnceADayAfterTheInputPause) {
    // The receiver has to exist before the window opens, or the first milestone would go
    // unrecorded.
    Milestones milestones;
    for (int i = 0; i < 2; ++i) MsgSender::SendNil(MsgID::ChallengeAdd);
    MsgSender::SendNil(MsgID::Challenge);
    Run(500);
    ChallengeWnd* w = challenge.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->GetView()->touchable());
    EXPECT_TRUE(milestones.seen.empty());
    Run(700);
    EXPECT_TRUE(w->GetView()->touchable());
    using Seen = Milestones::Seen;
    EXPECT_EQ(milestones.seen, (std::vector<Seen>{{MsgID::OpenLibaoWnd, 4, 2}}));
    w->Refresh();
    Run(1200);
    EXPECT_EQ(milestones.seen.size(), 1u);  // once a day
    // Two earlier counts and these three make five, which reaches the chest milestone and also
    // disables the start button.
    for (int i = 0; i < 3; ++i) MsgSender::SendNil(MsgID::ChallengeAdd);
    w->Refresh();
    Run(1200);
    EXPECT_EQ(milestones.seen.back(), (Seen{MsgID::OpenChestWnd, 150, 22}));
    auto* step = dynamic_cast<gui::GComponent*>(economy::Find(w->GetView(), "_Item4"));
    EXPECT_EQ(step->GetController("_Status")->selectedIndex(), 1);
    EXPECT_EQ(w->GetView()->GetController("_Status")->selectedIndex(), 1);
    EXPECT_FALSE(economy::Find(w->GetView(), "_Start")->enabled());
}

}  // namespace
}  // namespace game::test
