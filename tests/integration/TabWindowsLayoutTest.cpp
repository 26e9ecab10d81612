// The menu's tab windows keep their content clear of what covers the bottom of the screen: as popups
// the bottom banner, as tabs the tab bar. Each list is scrolled to its end first, so its last row is
// the lowest thing it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir) {
    return testing_support::MenuArgs(dir);
}

struct Page {
    const char* window;
    const char* open;        // the message that opens it as a popup
    const char* tab;         // the tab bar's button for it
    const char* pageButton;  // clicked to show the page; null: the page it opens on
    const char* content;     // the list (or the panel of entries) whose lowest child is checked
};

const Page kPages[] = {
    {"TaskWnd", "OpenTaskWnd", "_Task", nullptr, "_Panel/_Task"},
    {"TaskWnd", "OpenTaskWnd", "_Task", "_Panel/_Btn2", "_Panel/_Chengjiu"},
    {"ThemeWnd", "OpenTheme", "_Theme", nullptr, "_Panel/_ListBg"},
    {"ThemeWnd", "OpenTheme", "_Theme", "_Panel/_Btn2", "_Panel/_ListBlock"},
    {"ShopWnd", "OpenShop", "_Shop", nullptr, "_Panel"},
    {"RewardWnd", "OpenReward", "_Reward", nullptr, "_Panel"},
};

std::string Path(const Page& p, const std::string& part) {
    return std::string(p.window) + "/" + part;
}

// Shows the page, flings its content to the end and dumps the content and what covers the bottom.
std::string Visit(const Page& p, const std::string& cover) {
    std::string s = "wait 900\n";
    if (p.pageButton) s += "click " + Path(p, p.pageButton) + "\nwait 400\n";
    for (int i = 0; i < 8; ++i) s += "drag 360 1040 360 520 120\nwait 250\n";
    s += "wait 1500\ndump ui " + Path(p, p.content) + "\ndump ui " + cover + "\n";
    return s;
}

float Bottom(const nlohmann::json& o) {
    return o["ry"].get<float>() + o["height"].get<float>();
}

float LowestChild(const nlohmann::json& o) {
    float lowest = 0;
    for (const auto& c : o["children"])
        if (c["visible"]) lowest = std::max(lowest, Bottom(c));
    return lowest;
}

}  // namespace

TEST(TabWindowsLayout, TheLastRowEndsAboveTheBannerAsAPopupAndAboveTheTabBarAsATab) {
    std::string script = "wait 1500\n";
    for (const Page& p : kPages)
        script += "send " + std::string(p.open) + "\n" + Visit(p, "AdBanner") + "key back\n";
    // As tabs, one after another through the bar.
    const char* shown = "MenuWnd";
    for (const Page& p : kPages) {
        if (std::string(shown) != p.window)
            script += "click " + std::string(shown) + "/_Menu/" + p.tab + "\n";
        script += Visit(p, Path(p, "_Menu"));
        shown = p.window;
    }
    script += "quit\n";
    const auto r = RunGame(Args(FreshDir("tab-windows-layout")), script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto ui = r.Dumps("ui");
    const size_t pages = std::size(kPages);
    ASSERT_EQ(ui.size(), 4 * pages) << r.out;
    for (size_t i = 0; i < 2 * pages; ++i) {
        const Page& p = kPages[i % pages];
        const bool popup = i < pages;
        SCOPED_TRACE(std::string(p.window) + "/" + p.content + (popup ? " as a popup" : " as a tab"));
        const auto& content = ui[2 * i];
        const auto& cover = ui[2 * i + 1];
        ASSERT_TRUE(content["visible"]);
        ASSERT_TRUE(cover["visible"]);
        const float last = LowestChild(content);
        ASSERT_GT(last, 0) << "nothing shown";
        EXPECT_LE(last, Bottom(content) + 0.5f) << "the list did not scroll to its last row";
        EXPECT_LE(Bottom(content), cover["ry"].get<float>());
        EXPECT_LE(last, cover["ry"].get<float>());
    }
    // The popups' banner is the bottom strip the ads layer places.
    EXPECT_FLOAT_EQ(ui[1]["ry"].get<float>(), 1160);
}
