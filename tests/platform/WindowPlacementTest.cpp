// The saved window placement: what a run writes the next one reads, and a value that no longer fits
// the desktop (a monitor unplugged, a hand-edited setting) falls back to the default window.
#include <gtest/gtest.h>

#include "platform/WindowPlacement.h"

namespace platform {
namespace {

TEST(WindowPlacement, TextRoundTripsAndAnythingElseIsRefused) {
    for (const WindowPlacement& p :
         {WindowPlacement{{10, 20, 540, 960}, false}, WindowPlacement{{-1900, 0, 720, 1280}, true}}) {
        EXPECT_EQ(WindowPlacement::FromText(p.ToText()), p) << p.ToText();
    }
    EXPECT_EQ((WindowPlacement{{1, 2, 3, 4}, true}.ToText()), "1,2,3,4,full");
    for (const char* bad : {"", "1,2,3", "1,2,3,4,", "1,2,3,4,max", "1,2,0,4", "1,2,3,-4", "a,b,c,d",
                            "1,2,3,4 ", "1,2,99999999,4", "1,,3,4"}) {
        EXPECT_EQ(WindowPlacement::FromText(bad), std::nullopt) << bad;
    }
}

TEST(WindowPlacement, SavedRectMustSitOnADisplayAndFitIt) {
    const std::vector<WindowRect> displays{{0, 0, 1920, 1080}, {1920, 0, 1080, 1920}};
    struct Case {
        WindowRect saved;
        bool usable;
        const char* why;
    } cases[] = {
        {{100, 50, 540, 960}, true, "on the first display"},
        {{2000, 100, 720, 1280}, true, "on the second, taller display"},
        {{1700, 100, 540, 960}, true, "straddling both, centre on the first"},
        {{100, 50, 720, 1280}, false, "taller than the display its centre is on"},
        {{4000, 100, 540, 960}, false, "on a display that is gone"},
        {{-800, -900, 540, 960}, false, "centre above and left of every display"},
        {{100, 50, 60, 100}, false, "smaller than the least window"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::Usable(c.saved, displays, 160).has_value(), c.usable) << c.why;
    }
    EXPECT_EQ(WindowPlacement::Usable({100, 50, 540, 960}, {}, 160), std::nullopt) << "no display known";
}

}  // namespace
}  // namespace platform
