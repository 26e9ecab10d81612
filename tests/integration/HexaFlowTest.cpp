// The hexagon mode driven headless as a player would: drags from the tray released where the lifted
// piece's centre lies on a cell (centres read from `dump ui`), taps and clicks, the board read back
// with `dump hexa`.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "HexaGame.h"

using namespace hexa_flow;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::HintPanelBox;

namespace {

TEST(HexaFlow, TheFirstStartTeachesTheLessonStepByStepAndRestartsIntoRunTwo) {
    const auto dir = FreshDir("hexa-tutorial");
    HexaGame g(dir);
    auto h = g.Hexa();
    ASSERT_EQ(h["tutorial"], true);
    EXPECT_EQ(h["cells"], Cells({{"11", 1}, {"12", 1}, {"18", 2}}));

    // Step 1: only the guide cell 16 takes the piece.
    g.DragPieceTo(g.Cell(17));
    g.Send("wait 500\n");
    EXPECT_EQ(g.Hexa()["cells"], Cells({{"11", 1}, {"12", 1}, {"18", 2}}));
    g.DragPieceTo(g.Cell(16));
    g.Send("wait 1500\n");
    h = g.Hexa();
    EXPECT_EQ(h["cells"], Cells({{"16", 2}, {"18", 2}}));
    EXPECT_EQ(h["tutorialStep"], 2);
    EXPECT_EQ(h["score"], 30);

    // Step 2: the pair does not lift until it was turned once; a second turn does nothing.
    g.DragPairTo(17, 22);
    g.Send("wait 500\n");
    EXPECT_EQ(g.Hexa()["cells"].size(), 2u);
    g.TapTray();
    h = g.Hexa();
    EXPECT_EQ(h["piece"]["rotation"], 1);
    EXPECT_EQ(h["tutorialStep"], 3);
    g.TapTray();
    EXPECT_EQ(g.Hexa()["piece"]["rotation"], 1);

    // Step 3: the pair on 17 and 22 merges 16, 17, 18 into a 3 on 17; the praise window follows.
    g.DragPairTo(17, 22);
    g.Send("wait 2000\n");
    h = g.Hexa();
    EXPECT_EQ(h["cells"], Cells({{"17", 3}, {"22", 3}}));
    EXPECT_TRUE(g.Showing("GuideGoodWnd"));
    EXPECT_EQ(g.Dump("ui GuideGoodWnd/_Card/_DescLab")["ui"]["text"], "Tap to start!");
    EXPECT_EQ(g.Dump("ui GuideGoodWnd/_DescLab1")["ui"]["visible"], false);
    g.Send("click GuideGoodWnd/_Blank\nwait 1000\n");

    // Step 4: the pair (5, 4) cannot be dragged; the delete tool throws it away for free.
    EXPECT_EQ(g.Hexa()["piece"]["a"], 5);
    g.DragPieceTo(g.Cell(1));
    g.Send("wait 500\n");
    EXPECT_EQ(g.Hexa()["cells"].size(), 2u);
    g.Send("click HexaBlockWnd/_Delete\nwait 1500\n");
    h = g.Hexa();
    EXPECT_EQ(h["tutorialStep"], 5);
    EXPECT_EQ(h["deleteNum"], 5);
    EXPECT_EQ(h["piece"],
              nlohmann::json({{"single", true}, {"a", 3}, {"b", 0}, {"rotation", 0}, {"kind", 0}}));

    // Step 5: the 3 on 12 merges 12, 17, 22 into a 4; the lesson ends with 100 coins and a new run.
    const int coinsBefore = g.Coins();
    g.DragPieceTo(g.Cell(12));
    g.Send("wait 2000\n");
    h = g.Hexa();
    EXPECT_EQ(h["cells"], Cells({{"12", 4}}));
    EXPECT_EQ(h["tutorial"], false);
    EXPECT_TRUE(g.Showing("GuideGoodWnd"));
    // The last praise asks for a tap under its coins, clear of the tray, and only there.
    EXPECT_EQ(g.Dump("ui GuideGoodWnd/_Card/_DescLab")["ui"]["visible"], false);
    const nlohmann::json start = g.Dump("ui GuideGoodWnd/_DescLab1")["ui"];
    EXPECT_EQ(start["text"], "Tap to start!");
    EXPECT_EQ(start["visible"], true);
    const Box line = BoxOf(start), coins = BoxOf(g.Dump("ui GuideGoodWnd/_Card/coinPill")["ui"]);
    EXPECT_FALSE(line.Overlaps(BoxOf(g.Dump("ui HexaBlockWnd/_Touch")["ui"]))) << line;
    EXPECT_FALSE(line.Overlaps(coins)) << line << ", coins " << coins;
    g.Send("click GuideGoodWnd/_Blank\nwait 5000\n");
    h = g.Hexa();
    EXPECT_EQ(h["runCount"], 2);
    EXPECT_TRUE(h["cells"].empty());
    EXPECT_EQ(h["score"], 0);
    EXPECT_EQ(g.Coins(), coinsBefore + 100);
    // Run 2 shows its goal (merge up to 5).
    EXPECT_TRUE(g.Showing("TargetWnd"));
    g.Send("quit\n");
    EXPECT_EQ(g.process().Wait().exitCode, 0);
}

// The lesson's hint panel, in languages whose texts run short, long, right to left and in CJK,
// covers neither the score card, the tool row under it, nor the cells that each step asks for.
class HexaLessonHint : public testing::TestWithParam<const char*> {};

TEST_P(HexaLessonHint, ClearsTheScoreCardTheToolsAndTheStepsCells) {
    HexaGame g(FreshDir(std::string("hexa-hint-") + GetParam()), {"--lang", GetParam()});
    const Box card = BoxOf(g.Dump("ui HexaBlockWnd/card")["ui"]);
    const Box tools = BoxOf(g.Dump("ui HexaBlockWnd/_LookAds")["ui"]);
    auto check = [&](const char* step, std::initializer_list<int> cells) {
        SCOPED_TRACE(step);
        const nlohmann::json panel = g.Dump("ui 引导目标")["ui"];
        ASSERT_EQ(panel["visible"], true);
        const Box hint = HintPanelBox(panel);
        ASSERT_GT(hint.b, hint.t) << "the panel has no background";
        EXPECT_FALSE(hint.Overlaps(card)) << "hint " << hint << ", score card " << card;
        EXPECT_FALSE(hint.Overlaps(tools)) << "hint " << hint << ", tool row " << tools;
        for (int key : cells) {
            const Box cell = BoxOf(g.Dump("ui HexaBlockWnd/_Background/b" + std::to_string(key))["ui"]);
            // Hexagons interlock: only the cell's middle band is its own.
            const Box inner{cell.l, cell.t + (cell.b - cell.t) / 4, cell.r, cell.b - (cell.b - cell.t) / 4};
            EXPECT_FALSE(hint.Overlaps(inner)) << "hint " << hint << ", cell " << key << " " << cell;
        }
    };
    check("first piece", {11, 12, 16, 18});
    g.DragPieceTo(g.Cell(16));
    g.Send("wait 1500\n");
    check("turn the pair", {17, 22});
    g.TapTray();
    check("place the turned pair", {17, 22});
    g.Send("quit\n");
    EXPECT_EQ(g.process().Wait().exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, HexaLessonHint,
                         testing::Values("English", "Vietnamese", "Arabic", "Japanese", "German"));

// The goal card comes half a second into the run. A pause before that holds it: the card never
// covers the pause window (a click on its close button reaches it, where a card above would take the
// click), and it shows once play resumes. (The dice mode's card opens with its screen and holds the
// keys and touches until tapped away, so no pause comes before it.)
TEST(HexaFlow, APauseBeforeTheGoalCardHoldsItUntilPlayResumes) {
    HexaGame g(FreshDir("hexa-early-pause"), {"--pref", "HEXA_GUIDE=1", "--pref", "AutoFirst=1"}, false, 200);
    g.Send("click HexaBlockWnd/_PauseBtn\nwait 1000\n");
    EXPECT_TRUE(g.Showing("PauseWnd"));
    EXPECT_FALSE(g.Showing("TargetWnd"));
    g.Send("click PauseWnd/_BtmPanel/_CloseBtn\nwait 800\n");
    EXPECT_FALSE(g.Showing("PauseWnd"));
    EXPECT_TRUE(g.Showing("TargetWnd"));
    EXPECT_EQ(g.Dump("ui TargetWnd/_Card/_Item/title")["ui"]["text"], "5");
    g.Send("quit\n");
    const auto r = g.process().Wait();
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// A restart from a pause opened before the run's goal card came drops that card: the new run shows
// its own, and a later pause and resume bring back nothing.
TEST(HexaFlow, ARestartFromAnEarlyPauseShowsOnlyTheNewRunsGoal) {
    HexaGame g(FreshDir("hexa-early-pause-replay"), {"--pref", "HEXA_GUIDE=1", "--pref", "AutoFirst=1"},
               false, 200);
    g.Send("click HexaBlockWnd/_PauseBtn\nwait 1000\nclick PauseWnd/_ReplayBtn\nwait 3000\n");
    ASSERT_TRUE(g.Showing("TargetWnd"));
    // The restart ended run two: this is run three, whose goal is 8.
    EXPECT_EQ(g.Hexa()["runCount"], 3);
    EXPECT_EQ(g.Dump("ui TargetWnd/_Card/_Item/title")["ui"]["text"], "8");
    g.Send("click TargetWnd\nwait 500\nclick HexaBlockWnd/_PauseBtn\nwait 500\n");
    ASSERT_TRUE(g.Showing("PauseWnd"));
    g.Send("click PauseWnd/_BtmPanel/_CloseBtn\nwait 1000\n");
    EXPECT_FALSE(g.Showing("TargetWnd"));
    g.Send("quit\n");
    EXPECT_EQ(g.process().Wait().exitCode, 0);
}

TEST(HexaFlow, TheSecondRunShowsTheFiveGoalHalfASecondAfterItStarts) {
    const auto dir = FreshDir("hexa-run2");
    HexaGame g(dir, {"--pref", "HEXA_GUIDE=1", "--pref", "AutoFirst=1"}, false, 400);
    EXPECT_FALSE(g.Showing("TargetWnd"));
    g.Send("wait 200\n");
    EXPECT_TRUE(g.Showing("TargetWnd"));
    EXPECT_EQ(g.Hexa()["runCount"], 2);
    EXPECT_EQ(g.Dump("ui TargetWnd/_Card/_Item/title")["ui"]["text"], "5");
}

TEST(HexaFlow, AFullBoardOffersContinuesAtRisingPricesAndTheFourthEndsTheRun) {
    struct Case {
        int livesBefore;
        bool offer;
        const char* price;
    };
    for (const Case& c :
         {Case{0, true, "300"}, Case{1, true, "400"}, Case{2, true, "600"}, Case{3, false, ""}}) {
        SCOPED_TRACE(c.livesBefore);
        const auto dir = FreshDir("hexa-full-" + std::to_string(c.livesBefore));
        HexaGame g(
            dir,
            {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1", "--pref", "ONCE_CONTINUE=1", "--pref",
             "HEXA_LIVE=" + std::to_string(c.livesBefore), "--pref", "HEXA_BLOCK_RECORD=" + FullBoardBut1()},
            false);
        EXPECT_EQ(g.Hexa()["cells"].size(), 22u);
        g.FillTheLastCell();
        g.Send("wait 800\n");
        EXPECT_TRUE(g.Showing("NullStep"));
        EXPECT_EQ(g.Hexa()["inputLocked"], true);
        g.Send("wait 1500\n");
        EXPECT_EQ(g.Showing("ContinueWnd"), c.offer);
        EXPECT_EQ(g.Showing("ExpWnd"), !c.offer);
        if (c.offer) EXPECT_EQ(g.Dump("ui ContinueWnd/_UseCoins")["ui"]["text"], c.price);
        g.Send("quit\n");
        g.process().Wait();
    }
}

TEST(HexaFlow, AContinueClearsRoomTheCountdownWaitsForTheShopAndAnEndPaysAndRestarts) {
    const auto dir = FreshDir("hexa-continue");
    HexaGame g(
        dir,
        {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1", "--pref", "HEXA_BLOCK_RECORD=" + FullBoardBut1()},
        false);
    g.FillTheLastCell();
    g.Send("wait 2500\n");
    ASSERT_TRUE(g.Showing("ContinueWnd"));
    // The first offer ever is free.
    g.Send("click ContinueWnd/_Free\nwait 5000\n");
    auto h = g.Hexa();
    EXPECT_LT(h["cells"].size(), 23u);
    EXPECT_GE(h["cells"].size(), 11u);
    EXPECT_EQ(h["live"], 1);
    EXPECT_EQ(h["inputLocked"], false);
    // A kill now keeps the cleared board.
    const auto saved = g.Prefs()["HEXA_BLOCK_RECORD"].get<std::string>();
    EXPECT_NE(saved, "");
    g.Send("quit\n");
    g.process().Wait();

    // Back on a full board with the second offer: the shop stops the countdown; declining ends the run.
    const auto dir2 = FreshDir("hexa-continue2");
    HexaGame e(dir2,
               {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1", "--pref", "ONCE_CONTINUE=1", "--pref",
                "HEXA_STAR=1", "--pref", "HEXA_BLOCK_RECORD=" + FullBoardBut1()},
               false);
    e.FillTheLastCell();
    e.Send("wait 2500\nsend OpenShop\nwait 12000\n");
    EXPECT_TRUE(e.Showing("ContinueWnd"));
    e.Send("click ShopWnd/_BtmPanel/_CloseBtn\nwait 800\n");
    EXPECT_FALSE(e.Showing("ShopWnd"));
    const int coins = e.Coins();
    e.Send("click ContinueWnd/_BtmPanel/_CloseBtn\nwait 1500\n");
    EXPECT_TRUE(e.Showing("ExpWnd"));
    EXPECT_EQ(e.Dump("ui ExpWnd/_StarExp")["ui"]["text"], "20EXP");
    // The orbs fly to the level badge; the level notice follows them and a tap closes it.
    e.Send("wait 5000\n");
    EXPECT_TRUE(e.Showing("LvUpWnd"));
    EXPECT_EQ(e.Dump("ui LvUpWnd/_Card/_DescLab1")["ui"]["text"], "You reached level 2!");
    e.Send("click LvUpWnd\nwait 800\n");
    EXPECT_TRUE(e.Showing("GameOverWnd"));
    e.Send("wait 2000\nclick GameOverWnd/_Continue\nwait 6000\n");
    EXPECT_EQ(e.Coins(), coins + 10);
    auto r = e.Hexa();
    EXPECT_TRUE(r["cells"].empty());
    EXPECT_EQ(r["score"], 0);
    EXPECT_EQ(r["live"], 0);
    e.Send("quit\n");
    e.process().Wait();
}

TEST(HexaFlow, ABoardComesBackAfterAQuitAndAfterAKill) {
    const auto dir = FreshDir("hexa-restore");
    nlohmann::json cells, score;
    {
        HexaGame g(dir, {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1"}, false);
        g.Send("click TargetWnd\nwait 500\n");
        g.DragPieceTo(g.Cell(12));
        g.Send("wait 1000\n");
        g.DragPieceTo(g.Cell(3));
        g.Send("wait 1000\n");
        auto h = g.Hexa();
        cells = h["cells"];
        score = h["score"];
        ASSERT_FALSE(cells.empty());
        g.Send("quit\n");
        EXPECT_EQ(g.process().Wait().exitCode, 0);
    }
    {
        HexaGame g(dir, {}, false);
        auto h = g.Hexa();
        EXPECT_EQ(h["cells"], cells);
        EXPECT_EQ(h["score"], score);
        g.Send("click TargetWnd\nwait 500\n");
        g.DragPieceTo(g.Cell(20));
        g.Send("wait 1000\n");
        cells = g.Hexa()["cells"];
        // A second after the chain, the process dies (the store's writer works in real time).
        g.Send("wait 1000\n");
        g.Hexa();
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        g.process().Kill(SIGKILL);
        g.process().Wait();
    }
    HexaGame g(dir, {}, false);
    EXPECT_EQ(g.Hexa()["cells"], cells);
    g.Send("quit\n");
    g.process().Wait();
}

TEST(HexaFlow, PauseOpensItsWindowAndClosingItResumes) {
    const auto dir = FreshDir("hexa-pause");
    HexaGame g(dir, {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1"}, false);
    g.Send("click TargetWnd\nwait 500\nclick HexaBlockWnd/_PauseBtn\nwait 500\n");
    EXPECT_TRUE(g.Showing("PauseWnd"));
    g.Send("trace msgs on\nclick PauseWnd/_BtmPanel/_CloseBtn\nwait 800\ntrace msgs off\n");
    EXPECT_FALSE(g.Showing("PauseWnd"));
    g.Send("quit\n");
    auto r = g.process().Wait();
    EXPECT_NE(r.out.find("\"name\":\"Play\""), std::string::npos);
    EXPECT_NE(r.out.find("\"name\":\"ShowInterstitial\""), std::string::npos);
}

TEST(HexaFlow, TheDaysBestIsSavedUnderTheCalendarDayKey) {
    const auto dir = FreshDir("hexa-day");
    HexaGame g(dir, {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1"}, false);
    g.Send("click TargetWnd\nwait 500\n");
    g.DragPieceTo(g.Cell(12));
    g.Send("wait 1000\n");
    const auto prefs = g.Prefs();
    ASSERT_TRUE(prefs.contains("HEXA_TODY_BEST_SCORE_2025_36"));
    EXPECT_EQ(prefs["HEXA_TODY_BEST_SCORE_2025_36"], g.Hexa()["score"]);
    g.Send("quit\n");
    g.process().Wait();
}

}  // namespace
