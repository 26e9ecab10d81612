// The pause windows' rank button and the rank window, driven headless through the real binary with
// the local game service on its own file in the data folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> prefs = {}) {
    // The day's sign-in gift counts as taken (a saved day ahead of today) and the rating/share ask is
    // off, so nothing covers the menu.
    std::vector<std::string> args = {"--headless",          "--data-dir", dir.string(),     "--now",
                                     "2026-12-30T12:00:00", "--lang",     "English",        "--pref",
                                     "AutoFirst=1",         "--pref",     "_SignDay=99999", "--pref",
                                     "_StartPrompt=0"};
    for (const std::string& p : prefs) {
        args.push_back("--pref");
        args.push_back(p);
    }
    args.push_back("--script");
    args.push_back("-");
    return args;
}

// Showing windows by name, from each DUMP {"windows":...} line.
std::vector<std::vector<std::string>> Showing(const testing_support::RunResult& r) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& line : r.Lines("DUMP ")) {
        auto dump = nlohmann::json::parse(line.substr(5));
        std::vector<std::string> names;
        for (const auto& w : dump["windows"])
            if (w["showing"]) names.push_back(w["name"]);
        out.push_back(names);
    }
    return out;
}

}  // namespace

TEST(Ranking, TheRankButtonOpensTheServicesBoardOnceSignedIn) {
    auto dir = FreshDir("ranking-board");
    // The silent sign-in starts 2 s after the managers and takes 3 s here: the button pressed while
    // it runs starts no second one and opens nothing; pressed after it, the board opens at once.
    auto r = RunGame(Args(dir, {"_GsSignInDelay=3000"}),
                     "wait 3500\nsend OpenSourcePhb\nwait 3500\ndump windows\n"
                     "send OpenSourcePhb\nwait 400\ndump windows\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto showing = Showing(r);
    ASSERT_EQ(showing.size(), 2u) << r.out;
    EXPECT_EQ(showing[0], (std::vector<std::string>{"MenuWnd"}));
    EXPECT_EQ(showing[1], (std::vector<std::string>{"MenuWnd", "GsBoardWnd"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "gameservice.db"));
}

TEST(Ranking, ARefusedSignInOpensNothingAndTheRankWindowOpensOnce) {
    auto dir = FreshDir("ranking-refused");
    auto r = RunGame(Args(dir, {"_GsSignInRefuse=1"}),
                     "wait 3000\nsend OpenSourcePhb\nwait 500\ndump windows\n"
                     "send OpenPhb\nsend OpenPhb\nwait 500\ndump windows\n"
                     "send ClosePhb\nwait 500\ndump windows\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto showing = Showing(r);
    ASSERT_EQ(showing.size(), 3u) << r.out;
    EXPECT_EQ(showing[0], (std::vector<std::string>{"MenuWnd"}));
    EXPECT_EQ(showing[1], (std::vector<std::string>{"MenuWnd", "RankWnd"}));
    EXPECT_EQ(showing[2], (std::vector<std::string>{"MenuWnd"}));
}
