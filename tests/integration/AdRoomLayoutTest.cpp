// Windows that ask for an ad keep their own content out from under it: the exit window's buttons above
// the medium rectangle at the bottom, the stop window's art and play button between the rectangle at
// the top and the banner, the language list's frame above the banner. Boxes are read with `dump ui`
// once the ads are up, in a long and a short language.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "HexaGame.h"
#include "services/AdBannerView.h"

using testing_support::Box;
using testing_support::BoxOf;
using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir, const std::string& language) {
    return testing_support::MenuArgs(dir, language);
}

// The medium rectangle as drawn: `dump ui` gives its unscaled size.
Box MediumRect(const nlohmann::json& ui) {
    Box b = BoxOf(ui);
    b.r = b.l + game::AdBannerView::kMediumRectWidth;
    b.b = b.t + game::AdBannerView::kMediumRectHeight;
    return b;
}

}  // namespace

TEST(AdRoomLayout, WindowContentStaysClearOfTheAdsTheWindowAsksFor) {
    const char* script =
        "wait 1500\n"
        "send OpenExitWnd\nwait 1000\n"
        "dump ui AdMediumRect\ndump ui ExitWnd/_BtmPanel\ndump ui ExitWnd/_OK\ndump ui ExitWnd/_Cancel\n"
        "key back\nwait 600\n"
        "send OpenStopWnd\nwait 1000\n"
        "dump ui AdMediumRect\ndump ui AdBanner\ndump ui StopWnd/_Card/art\ndump ui StopWnd/_CloseBtn\n"
        "dump ui StopWnd/_Title\n"
        "key back\nwait 800\n"
        "send OpenLanguageWnd\nwait 1000\ndump ui AdBanner\ndump ui SetLanguage/_BtmPanel\n"
        "quit\n";
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        const auto r = RunGame(Args(FreshDir(std::string("ad-room-") + language), language), script);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto ui = r.Dumps("ui");
        ASSERT_EQ(ui.size(), 11u) << r.out;
        for (const auto& o : ui) ASSERT_TRUE(o["visible"]) << o["name"];

        // Exit: the rectangle at the bottom; the frame and both buttons above it.
        const Box rect = MediumRect(ui[0]);
        EXPECT_GT(rect.t, 640) << "the rectangle is not at the bottom";
        for (int i : {1, 2, 3}) EXPECT_LE(BoxOf(ui[i]).b, rect.t) << ui[i]["name"] << " " << BoxOf(ui[i]);

        // Stop: the rectangle at the top and the banner at the bottom; the art, the button and its
        // title between them.
        const Box top = MediumRect(ui[4]);
        const Box banner = BoxOf(ui[5]);
        EXPECT_LT(top.b, 640) << "the rectangle is not at the top";
        for (int i : {6, 7, 8}) {
            const Box b = BoxOf(ui[i]);
            EXPECT_GE(b.t, top.b) << ui[i]["name"] << " " << b;
            EXPECT_LE(b.b, banner.t) << ui[i]["name"] << " " << b;
        }

        // Language: the whole frame above the banner.
        EXPECT_LE(BoxOf(ui[10]).b, BoxOf(ui[9]).t) << BoxOf(ui[10]);
    }
}

// The continue offer asks for the rectangle under it: its frame and buttons end above it.
TEST(AdRoomLayout, TheContinueOfferEndsAboveTheRectangleUnderIt) {
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        hexa_flow::HexaGame g(FreshDir(std::string("ad-room-continue-") + language),
                              {"--lang", language, "--pref", "HEXA_GUIDE=5", "--pref", "AutoFirst=1",
                               "--pref", "ONCE_CONTINUE=1", "--pref", "_StartPrompt=0", "--pref",
                               "_SignDay=99999", "--pref", "HEXA_BLOCK_RECORD=" + hexa_flow::FullBoardBut1()},
                              false);
        g.FillTheLastCell();
        g.Send("wait 2500\n");
        ASSERT_TRUE(g.Showing("ContinueWnd"));
        const Box rect = MediumRect(g.Dump("ui AdMediumRect")["ui"]);
        EXPECT_GT(rect.t, 640) << "the rectangle is not at the bottom";
        for (const char* part : {"_BtmPanel", "_LookAds", "_UseCoins"}) {
            const Box b = BoxOf(g.Dump(std::string("ui ContinueWnd/") + part)["ui"]);
            EXPECT_LE(b.b, rect.t) << part << " " << b;
        }
        g.Send("quit\n");
        g.process().Wait();
    }
}
