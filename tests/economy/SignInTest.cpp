// The daily sign-in: the streak over calendar days, clock changes, and the window's claim from the
// click to the coins.
#include <gtest/gtest.h>

#include "EconomyUiFixture.h"

namespace game::test {
namespace {

class SignInTest : public EconomyUiTest {
  protected:
    // Opens the sign-in on the given day, claims when it can and lets the show run; returns the coins
    // it paid (0 when the claim was not open).
    int ClaimOn(int year, int month, int day) {
        SetLocalNow(year, month, day);
        MsgSender::SendNil(MsgID::OpenSignWnd);
        Run(400);
        SignWnd* wnd = coins.Sign();
        EXPECT_NE(wnd, nullptr);
        if (!wnd || !wnd->IsShowing()) return 0;
        const int before = Coins();
        Click(*wnd, "_ClaimBtn");
        Run(6000);
        if (wnd->IsAlive()) wnd->CloseNow();
        return Coins() - before;
    }
};

TEST_F(SignInTest, ConsecutiveDaysClimbTheStreakAndAMissedDayStartsAgain) {
    struct Case {
        int month, day, pays;
    };
    const Case days[] = {{4, 10, 45}, {4, 11, 65},  {4, 12, 85},  {4, 13, 100}, {4, 15, 45},  {4, 16, 65},
                         {4, 17, 85}, {4, 18, 100}, {4, 19, 120}, {4, 20, 150}, {4, 21, 300}, {4, 22, 45}};
    for (const Case& d : days) EXPECT_EQ(ClaimOn(2025, d.month, d.day), d.pays) << d.month << "/" << d.day;
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_SignDay", 0), 20200);  // 22 April 2025
    EXPECT_EQ(PlayerPrefsMgr::GetInt(SignIn::kDayIndexKey, -1), 0);
}

TEST_F(SignInTest, TheTurnOfTheYearGoesOnAndAClockSetBackPaysNothing) {
    EXPECT_EQ(ClaimOn(2025, 12, 30), 45);
    EXPECT_EQ(ClaimOn(2025, 12, 31), 65);
    EXPECT_EQ(ClaimOn(2026, 1, 1), 85);
    // Back to a day already paid, and back a whole year to the same day of the year: nothing, and
    // the record stays where it was.
    EXPECT_EQ(ClaimOn(2025, 12, 31), 0);
    EXPECT_EQ(ClaimOn(2025, 1, 1), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("_SignDay", 0), 20454);
    EXPECT_EQ(ClaimOn(2026, 1, 2), 100);
}

TEST_F(SignInTest, ReopenedOnTheDayOfAClaimItShowsDayOneAndCannotClaim) {
    EXPECT_EQ(ClaimOn(2025, 4, 10), 45);
    MsgSender::SendNil(MsgID::OpenSignWnd);
    Run(400);
    SignWnd* wnd = coins.Sign();
    ASSERT_TRUE(wnd && wnd->IsShowing());
    EXPECT_EQ(wnd->currentIndex(), 0);
    auto* claim = economy::Part<gui::GButton>(wnd->GetView(), "_ClaimBtn");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->enabled());
    EXPECT_FALSE(MsgSender::SendNil(MsgID::IsSignDay)->AsBool());
}

TEST_F(SignInTest, NothingIsRecordedOrPaidUntilTheShowEndsAndAClosedShowStillPays) {
    SetLocalNow(2025, 4, 10);
    MsgSender::SendNil(MsgID::OpenSignWnd);
    Run(400);
    SignWnd* wnd = coins.Sign();
    ASSERT_NE(wnd, nullptr);
    Click(*wnd, "_ClaimBtn");
    Run(1000);
    EXPECT_TRUE(wnd->claiming());
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(MsgSender::SendNil(MsgID::IsSignDay)->AsBool());  // a kill now loses nothing
    Click(*wnd, "_ClaimBtn");                                     // input is held: no second claim
    wnd->CloseNow();
    EXPECT_EQ(Coins(), 145);
    EXPECT_FALSE(MsgSender::SendNil(MsgID::IsSignDay)->AsBool());
}

TEST_F(SignInTest, AStreakDayOutsideTheWeekStartsAgainWithOneLine) {
    SetLocalNow(2025, 4, 11);
    PlayerPrefsMgr::SetInt("_SignDay", 20188);
    PlayerPrefsMgr::SetInt(SignIn::kDayIndexKey, 9);
    EXPECT_EQ(SignIn::CurrentIndex(), 0);
    EXPECT_EQ(LogCount("outside 0..6"), 1);
}

// Every day's gift, the wide last day's too, sits on its card under the day's band, and its coins
// on the card as well.
TEST_F(SignInTest, EachGiftAndItsCoinsSitOnTheirCardUnderTheBand) {
    auto made = gui::UIPackage::CreateObject("Game", "SignWnd");
    auto* view = made ? made->As<gui::GComponent>() : nullptr;
    ASSERT_NE(view, nullptr);
    auto box = [](const gui::GObject& o) {
        const gui::Vec2 a = o.LocalToRoot({0, 0}), b = o.LocalToRoot({o.width(), o.height()});
        return gui::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
    };
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        auto* item =
            dynamic_cast<gui::GComponent*>(view->FindChildByPath("_Content._Item" + std::to_string(day)));
        auto* gift =
            dynamic_cast<gui::GComponent*>(view->FindChildByPath("_Content._Gift" + std::to_string(day)));
        ASSERT_TRUE(item && gift);
        const gui::Rect card = box(*item->GetChild("bg")), band = box(*item->GetChild("band"));
        for (const char* part : {"box", "coin"}) {
            const gui::Rect p = box(*gift->GetChild(part));
            EXPECT_GE(p.y, band.y + band.h) << part;
            EXPECT_LE(p.y + p.h, card.y + card.h) << part;
            EXPECT_GE(p.x, card.x) << part;
            EXPECT_LE(p.x + p.w, card.x + card.w) << part;
        }
    }
}

}  // namespace
}  // namespace game::test
