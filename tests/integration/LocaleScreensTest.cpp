// Every shell and economy screen opened in every language: no text may miss its translation (the
// "没查到：" log line) or draw characters no font has (the "missing glyphs" log line).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::GameProcess;

namespace {

const char* const kLanguages[] = {"English",
                                  "ChineseSimplified",
                                  "ChineseTraditional",
                                  "Russian",
                                  "French",
                                  "Spanish",
                                  "Japanese",
                                  "Arabic",
                                  "Korean",
                                  "Portuguese",
                                  "German",
                                  "Indonesian",
                                  "Vietnamese"};

std::vector<std::string> Args(const std::filesystem::path& dir, const std::string& language) {
    return {"--headless",          "--data-dir", dir.string(), "--seed", "3",           "--now",
            "2026-12-29T10:00:00", "--lang",     language,     "--pref", "AutoFirst=1", "--pref",
            "_SignDay=99999",      "--script",   "-"};
}

// The menu's tab windows and the shell's windows one after another, then the economy windows left open on top
// of each other, and the online box once its ten minutes have passed.
const char* const kScript =
    "wait 1500\n"
    "send OpenShop\nwait 400\nsend OpenReward\nwait 400\nsend OpenTheme\nwait 400\nsend OpenTaskWnd\nwait "
    "400\n"
    "send OpenMenuWnd\nwait 600\n"
    "send OpenSettingWnd\nwait 300\nkey back\nwait 300\nsend OpenLanguageWnd\nwait 300\nkey back\nwait 300\n"
    "send OpenExitWnd\nwait 300\nkey back\nwait 300\nsend OpenStopWnd\nwait 300\nkey back\nwait 300\n"
    "click MenuWnd/_Bar/_Box\nwait 400\nkey back\nwait 300\npref CUR_STAR 5\nclick MenuWnd/_Bar/_Box\nwait "
    "400\n"
    "send OpenRotateWnd\nwait 300\nsend OpenPigWnd\nwait 300\nsend Challenge\nwait 300\n"
    "send OpenFreeCoins 0\nwait 300\nsend OpenFreeCoins 1\nwait 300\nsend OpenSignWnd\nwait 300\n"
    "send OpenFreeGift\nwait 300\nsend OpenNewPlayer\nwait 300\nsend ThemeSaleWnd 3\nwait 300\n"
    "send Ziroz2048BlockBuyWnd 3 0\nwait 300\n"
    "wait 200000\ntap 700 590\nwait 200000\ntap 700 590\nwait 201000\nsend OpenOnlineWnd\nwait 400\n"
    "dump windows\nquit\n";

// Lines of the game's output that report a missing translation or glyph.
std::vector<std::string> Faults(const testing_support::RunResult& r) {
    std::vector<std::string> faults;
    std::istringstream in(r.out + "\n" + r.err);
    for (std::string line; std::getline(in, line);)
        if (line.find("没查到：") != std::string::npos || line.find("missing glyphs") != std::string::npos)
            faults.push_back(line);
    return faults;
}

}  // namespace

TEST(LocaleScreens, EveryWindowInEveryLanguageFindsItsTextsAndGlyphs) {
    // One short game per language, all running at once.
    std::vector<std::unique_ptr<GameProcess>> games;
    for (const char* language : kLanguages) {
        games.push_back(
            std::make_unique<GameProcess>(Args(FreshDir(std::string("locale-") + language), language)));
        games.back()->Send(kScript);
    }
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(kLanguages[i]);
        const auto r = games[i]->Wait();
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(Faults(r), std::vector<std::string>{});
        const auto windows = r.Lines("DUMP ");
        ASSERT_EQ(windows.size(), 1u) << r.out;
        for (const char* name :
             {"StarClaimWnd", "RotateWnd", "PigWnd", "ChallengeWnd", "FreeCoinsWnd", "FreeCoinsWndA",
              "SignWnd", "FreeGiftWnd", "NewPlayerWnd", "ThemeSaleWnd", "BoxWnd"})
            EXPECT_NE(windows[0].find(std::string("\"name\":\"") + name + "\""), std::string::npos) << name;
    }
}
