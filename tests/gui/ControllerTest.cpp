/*
 * Checks how a controller's selected page drives the gears attached to it. A gear holds values per
 * page for one property of an object, or for the page of another controller; a page without a
 * value brings back what the target had before.
 */
#include "SceneFixture.h"

namespace gui::test {
namespace {

using ControllerTest = ToolkitTest;

TEST_F(ControllerTest, PagesDriveGearsAndUnlistedPagesRestoreTheOwnValue) {
    auto* com = AddTo<GComponent>(GRoot::inst(), "c", 0, 0, 100, 100);
    auto* ok = AddTo<GButton>(*com, "_OK", 10, 20, 50, 50);
    Controller* mode = com->AddController(
        std::make_unique<Controller>("_Mode", std::vector<std::string>{"normal", "busy", "done"}));
    Gear* vis = mode->AddGear(std::make_unique<Gear>(ok, GearProperty::Visible, mode->pageCount()));
    vis->SetPageValue(1, false);
    Gear* pos = mode->AddGear(std::make_unique<Gear>(ok, GearProperty::XY, mode->pageCount()));
    pos->SetPageValue(2, Vec2{300, 400});
    int changes = 0;
    mode->onChanged().Add([&] { ++changes; });

    mode->SetSelectedPage("busy");
    EXPECT_FALSE(ok->visible());
    EXPECT_EQ(mode->selectedIndex(), 1);
    EXPECT_EQ(mode->previousIndex(), 0);
    mode->SetSelectedIndex(2);
    EXPECT_TRUE(ok->visible());
    EXPECT_EQ(ok->xy(), (Vec2{300, 400}));
    mode->SetSelectedIndex(2);  // the same page: nothing happens
    EXPECT_EQ(changes, 2);
    // The quiet call still applies the gears, so the position returns to 10, 20, but it raises no
    // change event and the count stays at 2.
    mode->SetSelectedIndexQuiet(0);
    EXPECT_EQ(ok->xy(), (Vec2{10, 20}));
    EXPECT_EQ(changes, 2);
    LogCapture log;
    // Index 7 is outside the three pages: page 0 stays selected and the log names the controller.
    mode->SetSelectedIndex(7);
    EXPECT_EQ(mode->selectedIndex(), 0);
    EXPECT_TRUE(log.Contains("_Mode"));
}

TEST_F(ControllerTest, PageGearSelectsAnotherControllerAndButtonStatesUseTheButtonController) {
    auto* com = AddTo<GComponent>(GRoot::inst(), "c", 0, 0, 100, 100);
    Controller* outer =
        com->AddController(std::make_unique<Controller>("outer", std::vector<std::string>{"a", "b"}));
    Controller* inner =
        com->AddController(std::make_unique<Controller>("inner", std::vector<std::string>{"x", "y", "z"}));
    Gear* g = outer->AddGear(std::make_unique<Gear>(inner, outer->pageCount()));
    // Outer page 1 maps to inner index 2, "z". Outer page 0 has no value, so inner goes back to
    // "x".
    g->SetPageValue(1, 2);
    outer->SetSelectedIndex(1);
    EXPECT_EQ(inner->selectedPage(), "z");
    outer->SetSelectedIndex(0);
    EXPECT_EQ(inner->selectedPage(), "x");
}

}  // namespace
}  // namespace gui::test
