// The shared parts of package "Game" that every window builds on, and the background resources the
// theme names.
#include "WindowFixture.h"

namespace game::test {
namespace {

TEST(GamePackageTest, SharedPartsBuildWithTheChildrenWindowsBind) {
    // LoadSharedGameParts hands back a loaded "Game" as it is, so without this the test could run
    // on a package that an earlier test had loaded differently.
    gui::UIPackage::RemoveAllPackages();
    ASSERT_NE(LoadSharedGameParts(), nullptr);
    for (const char* name : {"GreenButton", "BlueButton", "OrangeButton", "GrayButton", "CloseButton",
                             "SwitchButton", "TabButton", "CoinBtn"}) {
        SCOPED_TRACE(name);
        auto obj = gui::UIPackage::CreateObject("Game", name);
        ASSERT_NE(obj, nullptr);
        auto* button = obj->As<gui::GButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->titleObject(), nullptr);
        EXPECT_GE(button->height(), 88) << "every button is at least 88 tall";
    }
    auto frame = gui::UIPackage::CreateObject("Game", "BtmPanel");
    ASSERT_NE(frame, nullptr);
    auto* panel = frame->As<gui::GComponent>();
    for (const char* child : {"title", "_CloseBtn", "_Theme", "_Gradient"})
        EXPECT_NE(panel->FindChild(child), nullptr) << child;
    EXPECT_NE(panel->FindTransition("Gradient"), nullptr);
    EXPECT_NE(dynamic_cast<gui::GButton*>(panel->FindChild("_CloseBtn")), nullptr);

    // The switch turns on through its controller.
    auto sw = gui::UIPackage::CreateObject("Game", "SwitchButton");
    auto* button = sw->As<gui::GButton>();
    EXPECT_EQ(button->mode(), gui::ButtonMode::Check);
    // The knob's place is copied before the switch turns. Only a difference is checked, so the
    // artwork may move without breaking the test.
    const gui::Vec2 offAt = button->FindChild("knob")->xy();
    button->SetSelected(true);
    EXPECT_NE(button->FindChild("knob")->xy(), offAt);
    gui::UIPackage::RemoveAllPackages();
}

TEST(GamePackageTest, EveryBackgroundNameTheThemeUsesResolves) {
    gui::UIPackage::RemoveAllPackages();
    ASSERT_NE(LoadSharedGameParts(), nullptr);
    for (int i = 0; i < ThemeData::kBackgroundCount; ++i) {
        SCOPED_TRACE(i);
        const std::string package = ThemeData::BackgroundPackage(i);
        ASSERT_NE(gui::UIPackage::AddPackage("UI/" + package), nullptr);
        for (const std::string& url : {ThemeData::IconUrl(package, ThemeData::BackgroundImage(i)),
                                       ThemeData::IconUrl("Game", ThemeData::BackgroundThumbnail(i))}) {
            const gui::PackageItem* item = gui::UIPackage::GetItemByURL(url);
            ASSERT_NE(item, nullptr) << url;
            EXPECT_EQ(item->kind, gui::PackageItemKind::Image) << url;
            // An item can be listed in its package while its file is gone, so the disk is checked
            // too. is_regular_file follows links, so the links made by LoadSharedGameParts pass
            // only when their targets exist.
            EXPECT_TRUE(std::filesystem::is_regular_file(item->file)) << url;
        }
    }
    gui::UIPackage::RemoveAllPackages();
}

}  // namespace
}  // namespace game::test
