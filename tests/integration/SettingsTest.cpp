// The settings window and the language window, driven headless as a player would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

// Every start in this file uses the same seed, clock and language, so two runs given the same dir
// differ only in what the earlier one saved there.
std::vector<std::string> MenuArgs(const std::filesystem::path& dir, const std::string& lang = "English") {
    return {
        "--headless", "--data-dir", dir.string(), "--seed",      "7",        "--now", "2026-12-29T10:00:00",
        "--lang",     lang,         "--pref",     "AutoFirst=1", "--script", "-"};
}

// Drops the five characters of "DUMP " and parses the rest. A malformed line throws and so fails
// the test.
nlohmann::json DumpOf(const std::string& line) {
    return nlohmann::json::parse(line.substr(5));
}

// The text of the first object named `name` in a dumped subtree.
std::optional<std::string> TextOf(const nlohmann::json& node, const std::string& name) {
    // A node is tested before its children, so the outermost match in document order wins. A match
    // without a "text" key gives an empty string and ends the search there.
    if (node.value("name", "") == name) return node.value("text", "");
    // A node without children yields an empty array, so leaves end the recursion.
    for (const auto& child : node.value("children", nlohmann::json::array()))
        if (auto text = TextOf(child, name)) return text;
    // Nullopt never equals an expected string, so a missing object fails the comparison instead of
    // passing for an empty label.
    return std::nullopt;
}

// Wait long enough for the splash and the menu, then open the settings.
const char* kOpenSettings = "wait 3000\nsend OpenSettingWnd\nwait 500\n";

}  // namespace

// Two runs share one dir. The first flips each switch away from its default and the second flips
// it back, which only works if the second starts from the saved values.
TEST(Settings, EachSwitchChangesItsSavedValueAndSurvivesTheNextStart) {
    auto dir = FreshDir("settings-switches");
    auto r = RunGame(MenuArgs(dir), std::string(kOpenSettings) +
                                        "dump prefs\n"
                                        "click Settings/_SoundBtn/_Btn\n"
                                        "click Settings/_MusicBtn/_Btn\n"
                                        "click Settings/_VibBtn/_Btn\n"
                                        "wait 100\ndump prefs\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.Lines("DUMP ");
    // Fatal, because dumps[0] and dumps[1] are indexed below.
    ASSERT_EQ(dumps.size(), 2u) << r.out << r.err;
    // A first start: sound on, music off, vibration on.
    auto before = DumpOf(dumps[0])["prefs"];
    EXPECT_EQ(before["_SoundValue"], 1);
    EXPECT_EQ(before["_BgSoundValue"], 0);
    // The key may be missing before the switch is first used, and missing counts as on. After the
    // click it has to be present, so it is read without a default below.
    EXPECT_EQ(before.value("OpenVibrator", 1), 1);
    auto after = DumpOf(dumps[1])["prefs"];
    EXPECT_EQ(after["_SoundValue"], 0);
    EXPECT_EQ(after["_BgSoundValue"], 1);
    EXPECT_EQ(after["OpenVibrator"], 0);

    // The next start shows the switches as they were left, and a click turns each back.
    auto again = RunGame(MenuArgs(dir), std::string(kOpenSettings) +
                                            "click Settings/_SoundBtn/_Btn\n"
                                            "click Settings/_MusicBtn/_Btn\n"
                                            "click Settings/_VibBtn/_Btn\n"
                                            "wait 100\ndump prefs\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // This dump comes after the clicks. From the saved 0, 1, 0 they give 1, 0, 1; a start that
    // fell back to the defaults would end at 0, 1, 0 instead.
    auto restored = DumpOf(again.Lines("DUMP ").at(0))["prefs"];
    EXPECT_EQ(restored["_SoundValue"], 1);
    EXPECT_EQ(restored["_BgSoundValue"], 0);
    EXPECT_EQ(restored["OpenVibrator"], 1);
}

// The game starts in English and the script picks Japanese from the list. The four dumps come back
// in script order: prefs, Settings, SetLanguage, windows.
TEST(Settings, ChoosingJapaneseSavesItAndRedrawsEveryOpenWindow) {
    auto dir = FreshDir("settings-language");
    auto r = RunGame(MenuArgs(dir), std::string(kOpenSettings) +
                                        "click Settings/_LanguageBtn\nwait 500\n"
                                        "click SetLanguage/_List/Japanese\nwait 100\n"
                                        "dump prefs\ndump ui Settings\ndump ui SetLanguage\n"
                                        "dump windows\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.Lines("DUMP ");
    ASSERT_EQ(dumps.size(), 4u) << r.out << r.err;
    EXPECT_EQ(DumpOf(dumps[0])["prefs"]["lge"], "Japanese");

    // Settings was opened in English and is not reopened before this dump, so Japanese text here
    // proves that an open window was redrawn.
    auto settings = DumpOf(dumps[1])["ui"];
    EXPECT_EQ(TextOf(settings, "title"), "設定");
    EXPECT_EQ(TextOf(settings, "_SoundBtn"), "効果音");
    EXPECT_EQ(TextOf(settings, "_MusicBtn"), "音楽");
    EXPECT_EQ(TextOf(settings, "_VibBtn"), "振動");
    EXPECT_EQ(TextOf(settings, "_LanguageBtn"), "言語");
    // This label shows the name of the current language, not a translated caption.
    EXPECT_EQ(TextOf(settings, "_DescLab"), "日本語");
    EXPECT_EQ(TextOf(settings, "_Yisi"), "プライバシー");
    EXPECT_EQ(TextOf(settings, "_EmailBtn"), "お問い合わせ");

    auto language = DumpOf(dumps[2])["ui"];
    EXPECT_EQ(TextOf(language, "title"), "言語");
    // The tick moved to the language chosen; each item still names its language in its own script.
    nlohmann::json list;
    // Only direct children are searched. If none matches, the list stays null and the is_object
    // check below stops the test.
    for (const auto& child : language["children"])
        if (child["name"] == "_List") list = child;
    ASSERT_TRUE(list.is_object());
    ASSERT_EQ(list["children"].size(), 13u);
    for (const auto& item : list["children"]) {
        for (const auto& part : item["children"]) {
            if (part["name"] == "check") {
                // Both directions are checked: the tick must show on the Japanese item and be
                // hidden on every other one.
                EXPECT_EQ(part["visible"], item["name"] == "Japanese") << item["name"];
            }
        }
    }
    // TextOf returns the first label it meets, that of the first item, which must still read
    // English although the interface is now Japanese.
    EXPECT_EQ(TextOf(list, "label"), "English");

    // Both windows stay open; the language window is on top.
    auto windows = DumpOf(dumps[3])["windows"];
    // The two topmost entries are read next. More windows may lie below them, so the count is only
    // a lower bound.
    ASSERT_GE(windows.size(), 2u);
    EXPECT_EQ(windows.back()["name"], "SetLanguage");
    EXPECT_EQ(windows[windows.size() - 2]["name"], "Settings");
}

// The same message opens the window when sent bare and closes it when sent with 1. The wait of 600
// lets the close finish before the windows are dumped.
TEST(Settings, LinksOpenNothingHeadlessAndTheIntCloseMessageClosesTheWindow) {
    auto dir = FreshDir("settings-links");
    auto r = RunGame(MenuArgs(dir), std::string(kOpenSettings) +
                                        "click Settings/_Yisi\nclick Settings/_EmailBtn\n"
                                        "send OpenSettingWnd 1\nwait 600\ndump windows\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Headless runs only say what they would have opened.
    EXPECT_NE(r.err.find("not starting xdg-open https://"), std::string::npos) << r.err;
    // Only the start of each target is matched, so the rest of the address can change without
    // breaking the test.
    EXPECT_NE(r.err.find("not starting xdg-open mailto:support@"), std::string::npos) << r.err;
    // Kept in a variable: a range-for over a member of a temporary reads freed memory.
    auto dump = DumpOf(r.Lines("DUMP ").at(0));
    for (const auto& w : dump["windows"]) EXPECT_NE(w["name"], "Settings");
}

// Two windows are stacked over the menu and each back key should remove just the top one, so the
// windows are dumped after each press.
TEST(Settings, BackKeyClosesTheTopWindowFirst) {
    auto dir = FreshDir("settings-back");
    auto r = RunGame(MenuArgs(dir), std::string(kOpenSettings) +
                                        "send OpenLanguageWnd\nwait 500\n"
                                        "key back\nwait 600\ndump windows\n"
                                        "key back\nwait 600\ndump windows\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.Lines("DUMP ");
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    // Keeps the dump's order, bottom to top, so back() is the window on top.
    auto names = [](const nlohmann::json& windows) {
        std::vector<std::string> out;
        for (const auto& w : windows) out.push_back(w["name"]);
        return out;
    };
    auto first = names(DumpOf(dumps[0])["windows"]);
    EXPECT_EQ(std::count(first.begin(), first.end(), "SetLanguage"), 0);
    EXPECT_EQ(first.back(), "Settings");
    auto second = names(DumpOf(dumps[1])["windows"]);
    EXPECT_EQ(std::count(second.begin(), second.end(), "Settings"), 0);
    EXPECT_FALSE(second.empty());  // the menu below stays
}
