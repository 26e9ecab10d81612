// The dice mode driven headless as a player would: drags from the tray to cell centres read from
// `dump ui`, taps, and the board read back with `dump dice`.
#include <chrono>
#include <thread>

#include "DiceGame.h"

namespace {

using namespace dice_flow;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::HintPanelBox;

TEST(DiceFlow, TutorialTeachesInThreeMovesThenTheBoardSurvivesAKill) {
    const auto dir = FreshDir("dice-tutorial");
    {
        DiceGame g(dir);
        EXPECT_TRUE(g.Dice()["cells"].empty());
        // The first piece only goes on 202; elsewhere it flies back.
        g.DragTo(g.Cell(302));
        EXPECT_TRUE(g.Dice()["cells"].empty());
        g.DragTo(g.Cell(202));
        EXPECT_EQ(g.Dice()["cells"]["202"], nlohmann::json({1, 0}));
        g.DragBetween(103, 203);
        auto d = g.Dice();
        EXPECT_EQ(d["cells"]["103"], nlohmann::json({2, 0}));
        EXPECT_EQ(d["cells"]["203"], nlohmann::json({1, 0}));
        // The third piece cannot be dragged before one tap turns it; a second tap does nothing.
        g.DragBetween(302, 303);
        EXPECT_EQ(g.Dice()["cells"].size(), 3u);
        g.TapTray();
        g.TapTray();
        EXPECT_EQ(g.Dice()["piece"]["rotation"], 1);
        g.DragBetween(302, 303);
        g.Send("wait 3000\n");
        d = g.Dice();
        EXPECT_EQ(d["cells"], nlohmann::json({{"203", {3, 0}}}));
        EXPECT_EQ(d["score"], 20);
        EXPECT_EQ(d["chain"], 2);
        const auto prefs = g.Dump("prefs")["prefs"];
        EXPECT_EQ(prefs["_IsGuideA"], 1);
        // Killed a second after the chain ended (the settings reach the disk in real time).
        g.Send("wait 1000\n");
        g.Dump("windows");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        g.process().Kill(SIGKILL);
        g.process().Wait();
    }
    DiceGame again(dir);
    const auto d = again.Dice();
    EXPECT_EQ(d["cells"], nlohmann::json({{"203", {3, 0}}}));
    EXPECT_EQ(d["score"], 20);
    again.Send("quit\n");
    again.process().Wait();
}

// The lesson's hint panel, in languages whose texts run short, long, right to left and in CJK,
// covers neither the score (caption and number) nor the cells that each step asks for.
class DiceLessonHint : public testing::TestWithParam<const char*> {};

TEST_P(DiceLessonHint, ClearsTheScoreAndTheStepsCells) {
    DiceGame g(FreshDir(std::string("dice-hint-") + GetParam()), {"--lang", GetParam()});
    const Box score = BoxOf(g.Dump("ui DiceMain/_Score")["ui"]);
    auto check = [&](const char* step, std::initializer_list<int> cells) {
        SCOPED_TRACE(step);
        const nlohmann::json panel = g.Dump("ui 引导目标")["ui"];
        ASSERT_EQ(panel["visible"], true);
        const Box hint = HintPanelBox(panel);
        ASSERT_GT(hint.b, hint.t) << "the panel has no background";
        EXPECT_FALSE(hint.Overlaps(score)) << "hint " << hint << ", score " << score;
        for (int key : cells) {
            const Box cell =
                BoxOf(g.Dump("ui DiceMain/_Desk/n" + std::to_string(5 * (key % 100) + key / 100))["ui"]);
            EXPECT_FALSE(hint.Overlaps(cell)) << "hint " << hint << ", cell " << key << " " << cell;
        }
    };
    check("first die", {202});
    g.DragTo(g.Cell(202));
    check("first pair", {103, 203});
    g.DragBetween(103, 203);
    check("turn the pair", {302, 303});
    g.TapTray();
    check("place the turned pair", {302, 303});
    g.Send("quit\n");
    EXPECT_EQ(g.process().Wait().exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, DiceLessonHint,
                         testing::Values("English", "Vietnamese", "Arabic", "Japanese"));

TEST(DiceFlow, QuitWithTwentyFourDiceKeepsThemAndTheScore) {
    const auto dir = FreshDir("dice-restore");
    {
        DiceGame g(dir, {"--pref", "_IsGuideA=1", "--pref", "_CurScore=480", "--pref", "_FreeRevive=2",
                         "--pref", Record(24)});
        const auto d = g.Dice();
        EXPECT_EQ(d["cells"].size(), 24u);
        EXPECT_EQ(d["score"], 480);
        g.Send("quit\n");
        g.process().Wait();
    }
    DiceGame g(dir);
    const auto d = g.Dice();
    EXPECT_EQ(d["cells"].size(), 24u);
    EXPECT_EQ(d["score"], 480);
    EXPECT_EQ(g.Dump("prefs")["prefs"]["_FreeRevive"], 2);
    g.Send("quit\n");
    g.process().Wait();
}

TEST(DiceFlow, EmptyOrFullRecordStartsFreshAtZero) {
    for (int dice : {0, 25}) {
        const auto dir = FreshDir("dice-fresh-" + std::to_string(dice));
        DiceGame g(dir, {"--pref", "_IsGuideA=1", "--pref", "_CurScore=300", "--pref", Record(dice)});
        const auto d = g.Dice();
        EXPECT_TRUE(d["cells"].empty()) << dice;
        EXPECT_EQ(d["score"], 0) << dice;
        g.Send("quit\n");
        g.process().Wait();
    }
}

}  // namespace
