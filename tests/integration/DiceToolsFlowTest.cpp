// The dice mode's tools and offers as a player meets them: the waste bin and its unlock, the
// continue offer's countdown (paused under the shop, ended by a rewarded interstitial), a mode switch
// from a hexa screen, and a kill in the middle of a chain.
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <thread>

#include "DiceGame.h"

namespace {

using namespace dice_flow;

// 1s on 0 and 100, 2s on 201 and 202, a 3 out of the way: the first piece is a single 1, and dropped
// on 200 it merges the 1s into a 2 there (+5), which merges with the 2s into a 3 (+8).
const std::string kChainRecord = "_DICE_HISTORY=\"{\"keys\":[0,100,201,202,404],\"values\":[1,1,2,2,3]}\"";

nlohmann::json Child(const nlohmann::json& ui, const std::string& name) {
    for (const auto& c : ui["children"])
        if (c["name"] == name) return c;
    ADD_FAILURE() << "no child " << name;
    return {};
}

TEST(DiceTools, TheBinRefusesAt49CoinsAndShowsTwoUsesAt120) {
    {
        DiceGame g(FreshDir("dice-bin-49"),
                   {"--pref", "_IsGuideA=1", "--pref", "_WENHAO2=1", "--pref", "OrvoCoin=49"});
        g.Send("click TargetWnd\nwait 500\n");
        const auto piece = g.Dice()["piece"];
        g.DragTo(g.Centre("DiceMain/_GarbageCan"));
        g.Send("wait 1000\n");
        // The piece came back, nothing was paid, and the shop offers coins.
        EXPECT_EQ(g.Dice()["piece"], piece);
        EXPECT_TRUE(g.Dice()["cells"].empty());
        EXPECT_EQ(g.Prefs()["OrvoCoin"], 49);
        EXPECT_TRUE(g.Showing("ShopWnd"));
        g.Send("quit\n");
        g.process().Wait();
    }
    DiceGame g(FreshDir("dice-bin-120"),
               {"--pref", "_IsGuideA=1", "--pref", "_WENHAO2=1", "--pref", "OrvoCoin=120"});
    g.Send("click TargetWnd\nwait 500\n");
    EXPECT_EQ(g.Dump("ui DiceMain/_GarbageCan")["ui"]["text"], "2");
    // One use takes 50 coins and leaves one.
    g.DragTo(g.Centre("DiceMain/_GarbageCan"));
    g.Send("wait 1000\n");
    EXPECT_EQ(g.Prefs()["OrvoCoin"], 70);
    EXPECT_EQ(g.Dump("ui DiceMain/_GarbageCan")["ui"]["text"], "1");
    g.Send("quit\n");
    g.process().Wait();
}

TEST(DiceTools, Crossing1300UnlocksTheBinAndStartsItsGuide) {
    const auto dir = FreshDir("dice-bin-guide");
    {
        DiceGame g(dir, {"--pref", "_IsGuideA=1", "--pref", "_UN_LOCK0=1", "--pref", "_WENHAO1=1", "--pref",
                         "_CurScore=1290", "--pref", kChainRecord});
        g.Send("click TargetWnd\nwait 500\n");
        EXPECT_FALSE(g.Dump("ui DiceMain/_GarbageCan")["ui"]["visible"]);
        ASSERT_EQ(g.Dice()["piece"],
                  nlohmann::json::parse(R"({"a":1,"b":0,"rotation":0,"single":true,"tool":false})"));
        g.DragTo(g.Cell(200));
        g.Send("wait 3000\n");
        // The dropped 1 scores its face, then the two merges 5 and 8.
        EXPECT_EQ(g.Dice()["score"], 1304);
        EXPECT_EQ(g.Prefs()["_WENHAO2"], 1);
        EXPECT_TRUE(g.Dump("ui DiceMain/_GarbageCan")["ui"]["visible"]);
        EXPECT_FALSE(g.Dump("ui DiceMain/_Wenhao2")["ui"]["visible"]);
        auto hint = g.Dump("ui 引导目标")["ui"];
        EXPECT_EQ(Child(hint, "title")["text"], "Move it to the bin!");
        EXPECT_EQ(Child(hint, "title1")["text"], "Drag the dice");
        // The first best above 500 in this run is celebrated; a tap closes it. The guide's hint and
        // hand wait under the celebration and show once it is gone; the guide ends with the first use
        // of the bin.
        EXPECT_TRUE(g.Showing("NewScore"));
        EXPECT_EQ(g.Dump("ui NewScore/_Card/_Title")["ui"]["text"], "Congratulations!");
        // It opened with the first new best of the run: the dropped die's point.
        EXPECT_EQ(g.Dump("ui NewScore/_Card/_Score")["ui"]["text"], "1291");
        EXPECT_FALSE(hint["visible"]);
        EXPECT_FALSE(g.Dump("ui Guide")["ui"]["visible"]);
        g.Send("click NewScore\nwait 800\n");
        EXPECT_TRUE(g.Dump("ui 引导目标")["ui"]["visible"]);
        EXPECT_TRUE(g.Dump("ui Guide")["ui"]["visible"]);
        g.DragTo(g.Centre("DiceMain/_GarbageCan"));
        g.Send("wait 1000\n");
        EXPECT_EQ(g.Prefs()["OrvoCoin"], 50);
        EXPECT_FALSE(g.Dump("ui 引导目标")["ui"]["visible"]);
        g.Send("quit\n");
        g.process().Wait();
    }
}

// A full board but one cell (404): any single dropped there leaves no move.
std::vector<std::string> FullBoardArgs(std::vector<std::string> more) {
    std::vector<std::string> args = {"--pref", "_IsGuideA=1",   "--pref", "ONCE_CONTINUE=1",
                                     "--pref", "_FreeRevive=3", "--pref", "AdRewardedSec=2",
                                     "--pref", Record(24)};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Fills the last cell; the no-move notice closes itself and the continue offer opens.
void FillTheBoard(DiceGame& g) {
    g.Send("click TargetWnd\nwait 500\n");
    g.DragTo(g.Cell(404));
    EXPECT_EQ(g.Dump("ui NullStep/_Band/_Tips")["ui"]["text"], "No more moves");
    g.Send("wait 2500\n");
    ASSERT_TRUE(g.Showing("ContinueWnd"));
}

TEST(DiceOffers, TheCountdownStandsStillUnderTheShopAndTooFewCoinsOpenIt) {
    DiceGame g(FreshDir("dice-offer-shop"), FullBoardArgs({"--pref", "OrvoCoin=100"}));
    FillTheBoard(g);
    EXPECT_EQ(g.Dump("ui ContinueWnd/_UseCoins")["ui"]["text"], "150");
    // 100 coins do not buy a 150-coin continue: the shop opens over the offer.
    g.Send("click ContinueWnd/_UseCoins\nwait 600\n");
    ASSERT_TRUE(g.Showing("ShopWnd"));
    // The bar's caption is the whole seconds left.
    const std::string before = g.Dump("ui ContinueWnd/_Bar")["ui"]["text"];
    g.Send("wait 15000\n");
    EXPECT_TRUE(g.Showing("ContinueWnd"));
    EXPECT_EQ(g.Dump("ui ContinueWnd/_Bar")["ui"]["text"], before);
    EXPECT_EQ(g.Dice()["cells"].size(), 25u);
    // With the shop closed the count goes on.
    g.Send("click ShopWnd/_BtmPanel/_CloseBtn\nwait 3000\n");
    EXPECT_LT(std::stoi(g.Dump("ui ContinueWnd/_Bar")["ui"]["text"].get<std::string>()), std::stoi(before));
    g.Send("quit\n");
    g.process().Wait();
}

TEST(DiceOffers, TheCountdownsEndOffersTheRewardedInterstitial) {
    struct Case {
        const char* name;
        int watchMs;  // before the close button
        bool continues;
    };
    for (const Case c : {Case{"watched", 3000, true}, Case{"aborted", 300, false}}) {
        SCOPED_TRACE(c.name);
        DiceGame g(FreshDir(std::string("dice-offer-ad-") + c.name), FullBoardArgs({"--pref", "OrvoCoin=0"}));
        FillTheBoard(g);
        g.Send("wait 10600\n");
        ASSERT_TRUE(g.Dump("ui AdOverlay")["ui"]["visible"]);
        // The offer waits for the ad's answer.
        EXPECT_TRUE(g.Showing("ContinueWnd"));
        g.Send("wait " + std::to_string(c.watchMs) + "\nclick AdOverlay/_TopBar/_CloseBtn\nwait 4000\n");
        EXPECT_FALSE(g.Showing("ContinueWnd"));
        if (c.continues) {
            // Nine dice flew off; the run goes on.
            EXPECT_EQ(g.Dice()["cells"].size(), 16u);
            EXPECT_FALSE(g.Showing("DiceGameOverWnd"));
        } else {
            EXPECT_TRUE(g.Showing("DiceGameOverWnd"));
        }
        g.Send("quit\n");
        g.process().Wait();
    }
}

TEST(DiceSwitch, OpeningTheDiceScreenOverAHexaTutorialTakesTheHexaScreenAndItsHintsAway) {
    // A first start goes straight into the hexa tutorial; the dice screen is then opened over it.
    DiceGame g(FreshDir("dice-over-hexa"));
    EXPECT_EQ(g.Dump("windows")["windows"],
              nlohmann::json::parse(R"([{"name":"DiceMain","pkg":"Game","showing":true}])"));
    // The one hint on screen is the dice tutorial's own.
    const nlohmann::json hint = g.Dump("ui 引导目标")["ui"];
    EXPECT_TRUE(hint["visible"]);
    EXPECT_EQ(Child(hint, "title")["text"], "Merge 3 identical dice! Score big!");
    g.Send("quit\n");
    g.process().Wait();
}

TEST(DiceSwitch, LeavingTheDiceTutorialTakesItsHintsAlongAndComingBackBringsThemBack) {
    // Home (the pause window's way out) and a hexa screen opened over the dice screen.
    for (const std::string leave : {"send OpenMenuWnd\nsend DiceClose\n", "send OpenHexaBlock\n"}) {
        SCOPED_TRACE(leave);
        DiceGame g(FreshDir("dice-leave-tutorial"), {"--pref", "AutoFirst=1", "--pref", "HEXA_GUIDE=3"});
        EXPECT_TRUE(g.Dump("ui 引导目标")["ui"]["visible"]);
        g.Send(leave + "wait 1500\n");
        EXPECT_FALSE(g.Showing("DiceMain"));
        // No hint is left on the root: the dump names nothing.
        g.Send("dump ui 引导目标\ndump ui _GuideJiantou\nwait 100\ndump windows\n");
        std::string line;
        ASSERT_TRUE(g.process().WaitForLine("DUMP ", line));
        EXPECT_EQ(line.rfind("DUMP {\"windows\"", 0), 0u) << line;
        g.Send("send OpenDiceWnd\nwait 1500\n");
        EXPECT_TRUE(g.Dump("ui 引导目标")["ui"]["visible"]);
        g.Send("quit\n");
        g.process().Wait();
    }
}

// What the settings store on disk holds for the run: cells as `dump dice` writes them, and the score.
struct Stored {
    nlohmann::json cells = nlohmann::json::object();
    int score = -1;
};

Stored ReadStore(const std::filesystem::path& dir) {
    Stored out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open the store";
        sqlite3_close(db);
        return out;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM prefs WHERE key IN ('_DICE_HISTORY', '_CurScore')",
                       -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (key == "_CurScore") {
            out.score = sqlite3_column_int(st, 1);
            continue;
        }
        const auto* text = sqlite3_column_text(st, 2);
        if (!text || !*text) continue;
        const auto record = nlohmann::json::parse(reinterpret_cast<const char*>(text));
        for (size_t i = 0; i < record["keys"].size(); ++i) {
            const int value = record["values"][i];
            out.cells[std::to_string(record["keys"][i].get<int>())] = {value % 10000, value / 10000};
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

TEST(DiceRestore, EveryFrameOfAChainSavesTheBoardWithItsScoreAndAKillMidChainBringsBothBack) {
    const auto dir = FreshDir("dice-kill-mid-chain");
    nlohmann::json atKill;
    {
        DiceGame g(dir, {"--pref", "_IsGuideA=1", "--pref", "_CurScore=40", "--pref", kChainRecord});
        g.Send("click TargetWnd\nwait 500\n");
        ASSERT_EQ(g.Dice()["piece"]["a"], 1);
        const auto from = g.Tray(), to = g.Cell(200);
        g.Send("drag " + std::to_string(from.first) + " " + std::to_string(from.second) + " " +
               std::to_string(to.first) + " " + std::to_string(to.second) + " 300\n");
        // Frame by frame, with whatever is pending written out: the store never holds a board
        // without the score that went with it.
        int frames = 0;
        for (; frames < 400; ++frames) {
            g.Send("wait 16\nsync\n");
            const nlohmann::json d = g.Dice();
            const Stored stored = ReadStore(dir);
            ASSERT_EQ(stored.cells, d["cells"]) << "frame " << frames;
            ASSERT_EQ(stored.score, d["score"]) << "frame " << frames;
            // Killed between the two steps of the chain.
            if (d["chain"] == 1) {
                atKill = d;
                break;
            }
        }
        ASSERT_FALSE(atKill.is_null()) << "the chain never started";
        EXPECT_EQ(atKill["score"], 46);
        g.process().Kill(SIGKILL);
        g.process().Wait();
    }
    // The restored board is the one of the frame of the kill, with its score.
    DiceGame again(dir, {"--pref", "_IsGuideA=1"});
    const nlohmann::json d = again.Dice();
    EXPECT_EQ(d["cells"], atKill["cells"]);
    EXPECT_EQ(d["score"], atKill["score"]);
    again.Send("quit\n");
    again.process().Wait();
}

}  // namespace
