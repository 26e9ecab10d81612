// The free gift: the pick, the value it opens on, and one payment per opening however it closes.
#include <gtest/gtest.h>

#include "EconomyUiFixture.h"

namespace game::test {
namespace {

// Drives the free gift from the opening message to the landed coins, and separately samples the
// draw of its values. The window tests share OpenAndPick, which leaves the window open with a pick
// made. They then close it or ask for a video, and compare the balance with the starting 100. The
// opening callback keeps a pointer to the test's counter, so that counter must outlive the window.
class FreeGiftTest : public EconomyUiTest {
  protected:
    // Registers in its constructor, so as a fixture member it answers yes before SetUp runs.
    struct HasVideo : MessageReceiver {
        HasVideo() {
            RegisterHandler(MsgID::HasVideo, [](IMessage&) { return MsgRstBool::Get(true); });
        }
    } hasVideo;

    FreeGiftWnd* OpenAndPick(int slot, int* calledBack) {
        MsgSender::SendInt2Cb(MsgID::OpenFreeGift, 0, 0, [calledBack] { ++*calledBack; });
        FreeGiftWnd* wnd = coins.FreeGift();
        EXPECT_NE(wnd, nullptr);
        Run(1000);
        EXPECT_FALSE(gui::Stage::inst().touchEnabled()) << "the gifts take no pick while they shuffle";
        Run(2000);
        EXPECT_TRUE(gui::Stage::inst().touchEnabled());
        TapCentre(wnd->GetView()->FindChildByPath("_Content._GiftGroup." + std::to_string(slot)));
        Run(100);
        EXPECT_TRUE(wnd->picked());
        Run(2500);
        return wnd;
    }
};

TEST_F(FreeGiftTest, ThePickOpensOnOneOfTheThreeValuesAndEveryCloseAfterItPaysOnce) {
    platform::Random::Seed(11);
    int calledBack = 0;
    FreeGiftWnd* wnd = OpenAndPick(2, &calledBack);
    const auto& values = wnd->values();
    EXPECT_NE(std::find(values.begin(), values.end(), wnd->prize()), values.end());
    for (int v : values) EXPECT_TRUE(v >= 50 && v <= 100 && v % 5 == 0) << v;

    wnd->Close();
    EXPECT_EQ(calledBack, 1);  // when the coins start to fly
    wnd->Close();              // a second request mid-flight
    Click(*wnd, "_LookAdsBtn");
    Run(3000);
    EXPECT_EQ(Coins(), 100 + wnd->prize());
    EXPECT_EQ(calledBack, 1);
    EXPECT_FALSE(wnd->IsAlive());
}

TEST_F(FreeGiftTest, AVideoDoublesTheValueAndAFailedOneLeavesItAsIs) {
    int calledBack = 0;
    FreeGiftWnd* wnd = OpenAndPick(0, &calledBack);
    probe.videoSucceeds = false;
    Click(*wnd, "_LookAdsBtn");
    Run(500);
    EXPECT_TRUE(wnd->IsShowing());
    EXPECT_EQ(Coins(), 100);
    probe.videoSucceeds = true;
    Click(*wnd, "_LookAdsBtn");
    Run(3000);
    // The failed video left the gift open and unpaid, so only the doubled value is added: a prize
    // of 75 would give 250.
    EXPECT_EQ(Coins(), 100 + 2 * wnd->prize());
    EXPECT_EQ(calledBack, 1);
}

TEST(FreeGiftDrawTest, ValuesAreTheElevenStepsFrom50To100) {
    platform::Random::Seed(5);
    std::map<int, int> seen;
    // If the draw is even, 11000 draws give each of the eleven values about 1000 hits, so a
    // missing value is no accident of chance.
    for (int i = 0; i < 11000; ++i) ++seen[FreeGiftWnd::DrawValue()];
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_EQ(seen.begin()->first, 50);
    EXPECT_EQ(seen.rbegin()->first, 100);
}

}  // namespace
}  // namespace game::test
