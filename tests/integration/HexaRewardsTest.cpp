// The hexa mode's steps that run inside ad callbacks (pause Home and Restart, the merge-number
// reward's clearing) and its chests, driven headless through the real game and the simulated ads.
#include <gtest/gtest.h>

#include <set>

#include "HexaGame.h"

using namespace hexa_flow;

namespace {

// Past the first minute an interstitial is shown when asked for.
constexpr const char* kPastFirstMinute = "wait 61000\n";

// The simulated ad network's full-screen overlay is up. A missing overlay answers `dump ui` with an
// error line only, so a prefs dump follows as the marker of the end of the answer.
bool AdShowing(HexaGame& g) {
    g.Send("dump ui AdOverlay\ndump prefs\n");
    std::string line;
    EXPECT_TRUE(g.process().WaitForLine("DUMP ", line));
    const auto first = nlohmann::json::parse(line.substr(5));
    if (!first.contains("ui")) return false;
    EXPECT_TRUE(g.process().WaitForLine("DUMP ", line));
    return first["ui"]["visible"] == true;
}

int CoinsSaved(HexaGame& g) {
    return g.Prefs()["OrvoCoin"].get<int>();
}

std::multiset<int> Numbers(const nlohmann::json& cells) {
    std::multiset<int> out;
    for (const auto& [key, cell] : cells.items()) out.insert(cell[0].get<int>());
    return out;
}

TEST(HexaRewards, PauseHomeAndRestartWaitForTheInterstitialToClose) {
    {
        // Restart: the board stays while the ad shows; its close starts run two of this session.
        HexaGame g(FreshDir("hexa-pause-restart"), {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1"},
                   false);
        g.Send("click TargetWnd\nwait 500\n");
        g.DragPieceTo(g.Cell(12));
        g.Send(std::string("wait 1000\n") + kPastFirstMinute + "click HexaBlockWnd/_PauseBtn\nwait 500\n");
        ASSERT_TRUE(g.Showing("PauseWnd"));
        g.Send("click PauseWnd/_ReplayBtn\nwait 3000\n");
        EXPECT_TRUE(AdShowing(g));
        auto h = g.Hexa();
        EXPECT_EQ(h["score"], 10);
        EXPECT_EQ(h["cells"].size(), 1u);
        g.Send("wait 3000\nclick AdOverlay/_TopBar/_CloseBtn\nwait 3000\n");
        h = g.Hexa();
        EXPECT_EQ(h["score"], 0);
        EXPECT_TRUE(h["cells"].empty());
        EXPECT_TRUE(g.Showing("HexaBlockWnd"));
        g.Send("quit\n");
        EXPECT_EQ(g.process().Wait().exitCode, 0);
    }
    {
        // Home: the play screen stays under the ad; its close brings the menu and ends the screen.
        HexaGame g(FreshDir("hexa-pause-home"), {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1"}, false);
        g.Send(std::string("click TargetWnd\nwait 500\n") + kPastFirstMinute +
               "click HexaBlockWnd/_PauseBtn\nwait 500\nclick PauseWnd/_HomeBtn\nwait 3000\n");
        EXPECT_TRUE(AdShowing(g));
        EXPECT_TRUE(g.Showing("HexaBlockWnd"));
        g.Send("wait 3000\nclick AdOverlay/_TopBar/_CloseBtn\nwait 1500\n");
        EXPECT_FALSE(g.Showing("HexaBlockWnd"));
        EXPECT_TRUE(g.Showing("MenuWnd"));
        g.Send("quit\n");
        EXPECT_EQ(g.process().Wait().exitCode, 0);
    }
    {
        // Without an ad to show, Home goes to the menu at once.
        HexaGame g(FreshDir("hexa-pause-nofill"),
                   {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1", "--pref", "AdFillRate=0"}, false);
        g.Send(std::string("click TargetWnd\nwait 500\n") + kPastFirstMinute +
               "click HexaBlockWnd/_PauseBtn\nwait 500\nclick PauseWnd/_HomeBtn\nwait 1500\n");
        EXPECT_FALSE(g.Showing("HexaBlockWnd"));
        EXPECT_TRUE(g.Showing("MenuWnd"));
        g.Send("quit\n");
        EXPECT_EQ(g.process().Wait().exitCode, 0);
    }
}

// Placing the tray's 3 on 17 chains 3 -> 8 (17, 12, 16, 20, then one of 19..21); 1, 2 and 5 stand apart.
std::string ChainToEight() {
    return R"({"target":["22:3:0","13:3:0","12:4:0","7:4:0","16:5:0","15:5:0","20:6:0","11:6:0",)"
           R"("19:7:0","21:7:0","1:1:0","3:2:0","5:1:0","23:5:0"]})";
}

TEST(HexaRewards, TheMergeNumberRewardPaysThenClearsTheSmallNumbersOnceTheInterstitialCloses) {
    HexaGame g(FreshDir("hexa-merge-num"),
               {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1", "--pref", "OrvoCoin=100", "--pref",
                "HEXA_BLOCK_RECORD=" + ChainToEight()},
               false);
    g.Send(std::string("click TargetWnd\nwait 500\n") + kPastFirstMinute);
    ASSERT_EQ(g.Hexa()["piece"]["a"], 3);
    g.DragPieceTo(g.Cell(17));
    g.Send("wait 6000\n");
    ASSERT_TRUE(g.Showing("MergeNumWnd"));
    EXPECT_EQ(Numbers(g.Hexa()["cells"]), (std::multiset<int>{1, 1, 2, 5, 8}));
    // The first reward ever offers only the free 105.
    EXPECT_EQ(g.Dump("ui MergeNumWnd/_Claim")["ui"]["visible"], false);
    g.Send("click MergeNumWnd/_Free\nwait 3000\n");
    EXPECT_FALSE(g.Showing("MergeNumWnd"));
    EXPECT_EQ(CoinsSaved(g), 205);
    // The clearing waits for the interstitial.
    EXPECT_TRUE(AdShowing(g));
    EXPECT_EQ(Numbers(g.Hexa()["cells"]), (std::multiset<int>{1, 1, 2, 5, 8}));
    g.Send("wait 6000\nclick AdOverlay/_TopBar/_CloseBtn\nwait 3000\n");
    EXPECT_EQ(Numbers(g.Hexa()["cells"]), (std::multiset<int>{5, 8}));
    // The saved board has lost them too, so a kill now does not bring them back.
    const std::string record = g.Prefs()["HEXA_BLOCK_RECORD"].get<std::string>();
    EXPECT_NE(record.find("\"23:5:0\""), std::string::npos) << record;
    EXPECT_EQ(record.find(":1:0"), std::string::npos) << record;
    EXPECT_EQ(record.find(":2:0"), std::string::npos) << record;
    g.Send("quit\n");
    EXPECT_EQ(g.process().Wait().exitCode, 0);
}

TEST(HexaRewards, ATaskChestPaysOnceThroughItsRewardBox) {
    struct Case {
        const char* name;
        std::string leave;  // how the player leaves the box
        int paid;
    };
    for (const Case& c : {Case{"claim", "click BoxWnd/_Content/_Claim\nwait 3000\n", 100},
                          Case{"video",
                               "click BoxWnd/_Content/_LookAds\nwait 17000\n"
                               "click AdOverlay/_TopBar/_CloseBtn\nwait 4000\n",
                               200},
                          // The chest is opened already: closing the box takes the plain coins.
                          Case{"close", "click BoxWnd/_BtmPanel/_CloseBtn\nwait 3000\n", 100}}) {
        SCOPED_TRACE(c.name);
        HexaGame g(FreshDir(std::string("hexa-task-chest-") + c.name),
                   {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1", "--pref", "OrvoCoin=1000", "--pref",
                    "PROGRESS_2_ABC=10"});
        g.Send("send OpenTaskWnd\nwait 1000\nclick TaskWnd/_Panel/_TaskProgress/_Box0\nwait 1500\n");
        ASSERT_TRUE(g.Showing("BoxWnd"));
        EXPECT_EQ(g.Dump("ui BoxWnd/_Content/_Coin")["ui"]["text"], "100");
        g.Send(c.leave);
        EXPECT_FALSE(g.Showing("BoxWnd"));
        EXPECT_EQ(CoinsSaved(g), 1000 + c.paid);
        // The opened chest neither opens nor pays again.
        g.Send("click TaskWnd/_Panel/_TaskProgress/_Box0\nwait 3000\n");
        EXPECT_FALSE(g.Showing("BoxWnd"));
        EXPECT_EQ(CoinsSaved(g), 1000 + c.paid);
        g.Send("quit\n");
        EXPECT_EQ(g.process().Wait().exitCode, 0);
    }
}

TEST(HexaRewards, TheRunsStarFillsTheChestToFiveWhichPaysAHundredAndEmpties) {
    HexaGame g(FreshDir("hexa-star-chest"),
               {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1", "--pref", "ONCE_CONTINUE=1", "--pref",
                "HEXA_LIVE=3", "--pref", "HEXA_STAR=1", "--pref", "CUR_STAR=4", "--pref", "OrvoCoin=100",
                "--pref", "HEXA_BLOCK_RECORD=" + FullBoardBut1()},
               false);
    g.FillTheLastCell();
    g.Send("wait 2500\n");
    ASSERT_TRUE(g.Showing("ExpWnd"));
    g.Send("wait 4000\n");
    ASSERT_TRUE(g.Showing("StarClaimWnd"));
    EXPECT_FALSE(g.Showing("StarWnd"));
    g.Send("click StarClaimWnd/_Content/_Claim\nwait 3000\n");
    EXPECT_FALSE(g.Showing("StarClaimWnd"));
    const auto prefs = g.Prefs();
    EXPECT_EQ(prefs["CUR_STAR"], 0);
    EXPECT_EQ(prefs["OrvoCoin"], 200);
    // The experience window closes a second after the chest's.
    g.Send("wait 1500\n");
    EXPECT_FALSE(g.Showing("ExpWnd"));
    g.Send("quit\n");
    EXPECT_EQ(g.process().Wait().exitCode, 0);
}

TEST(HexaRewards, BelowFiveStarsTheMenuChestOnlyExplainsItself) {
    // Signed in far ahead and no rating/share ask, so no window covers the menu.
    HexaGame g(FreshDir("hexa-star-menu"),
               {"--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1", "--pref", "CUR_STAR=4", "--pref",
                "_SignDay=99999", "--pref", "_StartPrompt=0"});
    g.Send("click MenuWnd/_Bar/_Box\nwait 1000\n");
    EXPECT_TRUE(g.Showing("StarWnd"));
    EXPECT_FALSE(g.Showing("StarClaimWnd"));
    g.Send("click StarWnd/_Content/_Continue\nwait 1000\n");
    EXPECT_EQ(g.Prefs()["CUR_STAR"], 4);
    g.Send("quit\n");
    EXPECT_EQ(g.process().Wait().exitCode, 0);
}

}  // namespace
