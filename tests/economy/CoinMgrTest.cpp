// The coin balance, the piggy-bank counter, the first-run checks and the online reward's clock.
#include <limits>

#include "EconomyFixture.h"

namespace game::test {
namespace {

// Checks the coin manager's balance, piggy bank and first-run state through bus messages and saved
// settings, and the online timer by moving the engine clock. A test seeds settings or the clock
// where it needs to, calls InitMgr, sends messages, then compares the replies with what the probe
// recorded. The manager's first day and hour are static, so they outlive a manager object and are
// reset by hand to imitate a new process.
class CoinMgrTest : public EconomyTest {
  protected:
    int Coins() { return MsgSender::SendNil(MsgID::GetCoin)->AsInt(); }
    CoinMgr coins;
};

// Day 69 is the day of the year: 31 + 28 + 10. Reading the store directly, past the settings
// cache, proves that the mark was written through at once.
TEST_F(CoinMgrTest, FreshInstallHasAHundredCoinsAndMarksTheFirstDayInTheStoreItself) {
    coins.InitMgr();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetCoin)->AsString(), "100");
    // 10 March is day 69; the mark is in the store before any flush of the cache.
    EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("FirstLoginGame", -1), 69);
    EXPECT_EQ(CoinMgr::FirstDay, 69);
    EXPECT_EQ(CoinMgr::FirstHour, 12);
}

TEST_F(CoinMgrTest, SpendingTheWholeBalanceWorksAndOneMoreIsRefusedWithoutAnySend) {
    coins.InitMgr();
    EXPECT_EQ(MsgSender::SendInt(MsgID::UseCoin, 100)->AsInt(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(probe.refreshes, std::vector<int>{0});
    EXPECT_EQ(probe.tasks, (std::vector<TaskEvent>{{TaskType::LJ_UseCoin, 100, true}}));

    // A refused spend answers 0 and leaves both probe lists at one entry. The default of -1 in the
    // last check tells a saved zero from a missing key.
    EXPECT_EQ(MsgSender::SendInt(MsgID::UseCoin, 1)->AsInt(), 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(probe.refreshes.size(), 1u);
    EXPECT_EQ(probe.tasks.size(), 1u);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("OrvoCoin", -1), 0);
}

TEST_F(CoinMgrTest, IncomeSavesRefreshesAndCountsTheDailyCoinTaskAndSurvivesARestart) {
    coins.InitMgr();
    EXPECT_EQ(MsgSender::SendInt(MsgID::InCome, 250)->AsInt(), 1);
    EXPECT_EQ(probe.refreshes, std::vector<int>{350});
    EXPECT_EQ(probe.tasks, (std::vector<TaskEvent>{{TaskType::Daily_GetCoin, 250, true}}));
    Restart();
    CoinMgr again;
    // The fixture's first manager is still on the bus, so the new one is asked directly for its
    // 100 + 250 = 350 coins.
    again.InitMgr();
    EXPECT_EQ(again.Coins(), 350);
}

TEST_F(CoinMgrTest, ASumPastTheThirtyTwoBitRangeIsHeldAtItsEdge) {
    // Seeded before InitMgr, so that the manager starts from this balance. It is 5 below the
    // limit, and adding 100 would wrap to a negative number in 32 bits.
    PlayerPrefsMgr::SetInt("OrvoCoin", std::numeric_limits<int>::max() - 5);
    coins.InitMgr();
    MsgSender::SendInt(MsgID::InCome, 100);
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
    MsgSender::SendInt(MsgID::InCome, std::numeric_limits<int>::max());
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
    // Spending a negative amount is an income and must not wrap either.
    EXPECT_EQ(MsgSender::SendInt(MsgID::UseCoin, std::numeric_limits<int>::min())->AsInt(), 1);
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
    EXPECT_EQ(probe.refreshes.back(), std::numeric_limits<int>::max());
}

TEST_F(CoinMgrTest, APayloadOfTheWrongClassChangesNothing) {
    coins.InitMgr();
    // A null result means that the payload was not accepted, which differs from the 0 that a
    // refused spend returns.
    EXPECT_EQ(MsgSender::SendNil(MsgID::InCome), nullptr);
    EXPECT_EQ(MsgSender::SendInt2(MsgID::UseCoin, 50, 1), nullptr);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(CoinMgrTest, PiggyBankFillsToItsCapacityAndEmptiesOnZeroOrLess) {
    coins.InitMgr();
    EXPECT_EQ(MsgSender::SendNil(MsgID::MaxPig)->AsInt(), 800);
    MsgSender::SendInt(MsgID::AddPig, 500);
    EXPECT_FALSE(MsgSender::SendNil(MsgID::FullPig)->AsBool());
    // 500 + 500 is cut to the capacity of 800, and the bank then reports itself full.
    MsgSender::SendInt(MsgID::AddPig, 500);
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetPig)->AsInt(), 800);
    EXPECT_TRUE(MsgSender::SendNil(MsgID::FullPig)->AsBool());
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_PIGCOINS", -1), 800);
    MsgSender::SendInt(MsgID::AddPig, 0);
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetPig)->AsInt(), 0);
    MsgSender::SendInt(MsgID::AddPig, 30);
    MsgSender::SendInt(MsgID::AddPig, -1);
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetPig)->AsInt(), 0);
    // Five AddPig messages were sent, and the ones that hit the cap or emptied the bank count as
    // refreshes too.
    EXPECT_EQ(probe.pigRefreshes, 5);
}

TEST_F(CoinMgrTest, FirstHoursAreOnlyTheFirstRunsSameDayWithinTwoHours) {
    struct Case {
        int day, hour;
        bool past;
    };
    coins.InitMgr();  // the first run: 10 March (day 69), 12:00
    // The first run was at 12, so 10 and 14 are still inside the two hours while 9 and 15 are
    // past. The next day is past even at the same hour.
    for (const Case& c : {Case{10, 12, false}, Case{10, 14, false}, Case{10, 10, false}, Case{10, 15, true},
                          Case{10, 9, true}, Case{11, 12, true}}) {
        SetLocalNow(2026, 3, c.day, c.hour);
        EXPECT_EQ(CoinMgr::IsPastFirstHours(), c.past) << c.day << " " << c.hour;
    }
    // A later run on the same calendar day of another year: FirstDay is unset, so always past.
    CoinMgr::FirstDay = 0;
    CoinMgr::FirstHour = 0;
    Restart();
    // 10 March 2027 is day 69 again, so the saved mark alone could not tell this run from the
    // first one.
    SetLocalNow(2027, 3, 10, 12);
    CoinMgr later;
    later.InitMgr();
    EXPECT_EQ(CoinMgr::FirstDay, 0);
    EXPECT_TRUE(CoinMgr::IsPastFirstHours());
}

TEST_F(CoinMgrTest, BeginnerPackDeadlineIsADayOfApplicationTimeAheadAtEveryStart) {
    SetEngineSeconds(30);
    coins.InitMgr();
    // 30 seconds of engine time plus 86400 for a day gives 86430.
    EXPECT_EQ(CoinMgr::GetBeginnerPackTime(), 86430);
    EXPECT_TRUE(CoinMgr::IsNewPlayerPackAvailable());
    PlayerPrefsMgr::SetInt("_HasBeginner", 1);
    EXPECT_FALSE(CoinMgr::IsNewPlayerPackAvailable());
}

TEST_F(CoinMgrTest, SignDayIsOpenUntilTodaysClaimIsSaved) {
    coins.InitMgr();
    EXPECT_TRUE(MsgSender::SendNil(MsgID::IsSignDay)->AsBool());
    // This is a count of days since 1970, unlike the day of the year kept in FirstLoginGame.
    PlayerPrefsMgr::SetInt("_SignDay", 20522);  // 10 March 2026 as a day number
    EXPECT_FALSE(MsgSender::SendNil(MsgID::IsSignDay)->AsBool());
    SetLocalNow(2026, 3, 11);
    EXPECT_TRUE(MsgSender::SendNil(MsgID::IsSignDay)->AsBool());
}

TEST(OnlineTimerTest, ReadyTenMinutesAfterFirstUseAndAgainAfterARestart) {
    platform::Time::Reset();
    OnlineTimer::ResetForTests();
    // The results fit a clock read in whole seconds: 5.5 counts as 5, so the wait ends at 605, and
    // 604.9 counts as 604 with one second left.
    SetEngineSeconds(5.5);
    EXPECT_EQ(OnlineTimer::Remaining(), 600);
    EXPECT_EQ(OnlineTimer::RemainingText(), "10:00");
    SetEngineSeconds(604.9);
    EXPECT_FALSE(OnlineTimer::IsReady());
    EXPECT_EQ(OnlineTimer::RemainingText(), "00:01");
    SetEngineSeconds(605);
    EXPECT_TRUE(OnlineTimer::IsReady());
    SetEngineSeconds(700);
    // Long after the deadline the text stays at zero and does not go negative; Restart then counts
    // a fresh 600 seconds from 700.
    EXPECT_EQ(OnlineTimer::RemainingText(), "00:00");
    OnlineTimer::Restart();
    EXPECT_EQ(OnlineTimer::Remaining(), 600);
    platform::Time::Reset();
    OnlineTimer::ResetForTests();
}

}  // namespace
}  // namespace game::test
