// The shared parts of package "Game" that every window builds on.
#include <gtest/gtest.h>

#include "gui/Gui.h"

namespace game {
namespace {

TEST(GamePackageTest, SharedPartsBuildWithTheChildrenWindowsBind) {
    gui::UIPackage::RemoveAllPackages();
    ASSERT_NE(gui::UIPackage::AddPackage("UI/Game"), nullptr);
    for (const char* name : {"GreenButton", "BlueButton", "OrangeButton", "GrayButton", "CloseButton",
                             "SwitchButton", "TabButton", "CoinBtn"}) {
        SCOPED_TRACE(name);
        auto obj = gui::UIPackage::CreateObject("Game", name);
        ASSERT_NE(obj, nullptr);
        auto* button = obj->As<gui::GButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->titleObject(), nullptr);
        EXPECT_GE(button->height(), 88);
    }
    auto frame = gui::UIPackage::CreateObject("Game", "BtmPanel");
    ASSERT_NE(frame, nullptr);
    auto* panel = frame->As<gui::GComponent>();
    for (const char* child : {"title", "_CloseBtn", "_Theme", "_Gradient"})
        EXPECT_NE(panel->FindChild(child), nullptr) << child;
    EXPECT_NE(panel->FindTransition("Gradient"), nullptr);
    EXPECT_NE(dynamic_cast<gui::GButton*>(panel->FindChild("_CloseBtn")), nullptr);
    gui::UIPackage::RemoveAllPackages();
}

}  // namespace
}  // namespace game
