// A returning player meets the daily sign-in a second after the menu, claims it, and is not asked
// again that day.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

// The clock is a parameter because the three starts share one dir and differ in their time.
std::vector<std::string> Args(const std::filesystem::path& dir, const std::string& now) {
    return {"--headless", "--data-dir", dir.string(), "--seed",      "3",        "--now", now,
            "--lang",     "English",    "--pref",     "AutoFirst=1", "--script", "-"};
}

// Reads only the window dumps, so a ui dump in the same run is skipped. Being listed is not
// enough: the window must also be marked as showing.
bool Showing(const testing_support::RunResult& r, const std::string& name) {
    for (const auto& line : r.Lines("DUMP {\"windows\"")) {
        const nlohmann::json dump = nlohmann::json::parse(line.substr(5));
        for (const auto& w : dump["windows"])
            if (w["name"] == name && w["showing"] == true) return true;
    }
    return false;
}

TEST(SignInFlow, TheDailyGiftOpensAfterTheMenuPaysOnceAndWaitsForTomorrow) {
    const auto dir = FreshDir("signin-flow");
    // Used on both days that have a gift. It yields two window dumps and one dump of the coin
    // label, taken after the claim.
    const std::string claim =
        "wait 2600\ndump windows\nclick SignWnd/_Content/_ClaimBtn\nwait 6000\ndump windows\n"
        "dump ui MenuWnd/_CoinBtn/title\nquit\n";
    auto first = RunGame(Args(dir, "2025-04-10T09:00:00"), claim);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto coins = first.Lines("DUMP {\"ui\"");
    ASSERT_EQ(coins.size(), 1u);
    // The closing quote is part of the match, so a longer number such as 1450 cannot pass.
    EXPECT_NE(coins[0].find("\"text\":\"145\""), std::string::npos) << coins[0];
    ASSERT_EQ(first.Lines("DUMP {\"windows\"").size(), 2u);

    // Later the same day: the menu alone.
    auto again = RunGame(Args(dir, "2025-04-10T18:00:00"), "wait 2600\ndump windows\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_FALSE(Showing(again, "SignWnd"));
    // Shows that the dump really lists windows, so the missing sign-in above is not just an empty
    // result.
    EXPECT_TRUE(Showing(again, "MenuWnd"));

    // The next morning the streak goes on with day 2.
    auto next = RunGame(Args(dir, "2025-04-11T08:00:00"), claim);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    const auto later = next.Lines("DUMP {\"ui\"");
    ASSERT_EQ(later.size(), 1u);
    // The balance carries over in the dir: 145 from the first day plus 65 from this start makes
    // 210.
    EXPECT_NE(later[0].find("\"text\":\"210\""), std::string::npos) << later[0];
}

}  // namespace
