// The rating or share ask a second after the menu on later starts, through the real binary.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

// The windows showing a second and a half after the menu opened, for a start at `now`.
std::vector<std::string> ShowingAfterStart(const std::string& now, std::vector<std::string> prefs) {
    auto dir = FreshDir("start-prompt");
    std::vector<std::string> args = {"--headless", "--data-dir",  dir.string(), "--now",         now,
                                     "--pref",     "AutoFirst=1", "--pref",     "_SignDay=99999"};
    for (const std::string& p : prefs) {
        args.push_back("--pref");
        args.push_back(p);
    }
    args.push_back("--script");
    args.push_back("-");
    auto r = RunGame(args, "wait 3500\ndump windows\nquit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> names;
    for (const std::string& line : r.Lines("DUMP ")) {
        auto dump = nlohmann::json::parse(line.substr(5));
        for (const auto& w : dump["windows"])
            if (w["showing"]) names.push_back(w["name"]);
    }
    return names;
}

}  // namespace

TEST(StartPrompt, LaterStartsAskForARatingOrASharePerTheDraw) {
    // The draw follows the clock of the start: over a few starts both outcomes come up.
    struct Case {
        std::vector<std::string> prefs;
        std::string asked;
    };
    for (const Case& c : std::vector<Case>{{{}, "GoodWnd"}, {{"_OpenedStore=1"}, "ShareFriendWnd"}}) {
        int asked = 0, quiet = 0;
        for (int minute = 0; minute < 10 && (asked == 0 || quiet == 0); ++minute) {
            auto names = ShowingAfterStart("2026-12-30T09:0" + std::to_string(minute) + ":00", c.prefs);
            ASSERT_FALSE(names.empty());
            EXPECT_EQ(names[0], "MenuWnd");
            if (names.size() == 1) {
                ++quiet;
                continue;
            }
            EXPECT_EQ(names, (std::vector<std::string>{"MenuWnd", c.asked}));
            ++asked;
        }
        EXPECT_GT(asked, 0) << c.asked;
        EXPECT_GT(quiet, 0) << c.asked;
    }
    // Turned off, the menu stays bare whatever the draw.
    for (int minute = 0; minute < 4; ++minute)
        EXPECT_EQ(ShowingAfterStart("2026-12-30T09:0" + std::to_string(minute) + ":00", {"_StartPrompt=0"}),
                  (std::vector<std::string>{"MenuWnd"}));
}
