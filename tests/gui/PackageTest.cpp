#include <filesystem>

#include "gui/package/PackageReader.h"

#include "SceneFixture.h"

namespace gui::test {
namespace {

const std::filesystem::path kGalleryDir = std::filesystem::path(MERGEDUO_RES_DIR) / "UI" / "Gallery";

class PackageTest : public ToolkitTest {
  protected:
    void TearDown() override {
        ToolkitTest::TearDown();
        UIPackage::RemoveAllPackages();
    }
};

constexpr const char* kFrames = R"(<package name="Frames">
  <image name="coin" file="coin.svg"/>
  <component name="CloseButton" type="button" size="88,88">
    <graph name="bg" size="88,88" shape="ellipse" color="#FF6B6B"/>
    <text name="title" size="88,88" align="center" valign="middle" text="x"/>
  </component>
  <component name="StandardFrame" size="600,520">
    <graph name="bg" size="600,520" color="#FFFFFF" radius="32" relations="width,height"/>
    <text name="title" xy="0,20" size="600,60" align="center" font-size="44" text="Frame"/>
    <button name="_CloseBtn" extends="CloseButton" xy="500,12" relations="right"/>
    <controller name="_Mode" pages="normal,busy">
      <gear page="busy" target="_CloseBtn" visible="false"/>
      <gear page="busy" target="title" text="Busy" color="#FF0000"/>
    </controller>
  </component>
  <component name="ExitWnd" size="720,1280">
    <graph name="dim" size="720,1280" color="#000000" alpha="0.55"/>
    <component name="_BtmPanel" extends="StandardFrame" xy="60,380" size="640,560">
      <set target="title" text="Leave?"/>
      <image name="icon" src="coin" xy="20,20"/>
    </component>
    <transition name="up_in">
      <key target="_BtmPanel" time="0" xy="60,1280" ease="cubic-out"/>
      <key target="_BtmPanel" time="0.25" xy="60,380"/>
    </transition>
  </component>
  <component name="Loop" extends="Loop2"/>
  <component name="Loop2" extends="Loop"/>
</package>)";

TEST_F(PackageTest, ExtendsBuildsTheBaseThenAppliesTheDerivedOverrides) {
    ASSERT_NE(UIPackage::AddPackageFromText(kFrames, "Frames/package.xml", kGalleryDir), nullptr);
    auto obj = UIPackage::CreateObject("Frames", "ExitWnd");
    ASSERT_NE(obj, nullptr);
    auto* view = obj->As<GComponent>();
    EXPECT_EQ(view->name(), "ExitWnd");
    auto* panel = view->GetChildAs<GComponent>("_BtmPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->xy(), (Vec2{60, 380}));
    EXPECT_EQ(panel->size(), (Vec2{640, 560}));
    // The base's children followed the size change through their relations.
    EXPECT_FLOAT_EQ(panel->GetChild("bg")->width(), 640);
    EXPECT_FLOAT_EQ(panel->GetChild("_CloseBtn")->x(), 540);
    EXPECT_EQ(panel->GetChild("title")->text(), "Leave?");
    auto* close = panel->GetChildAs<GButton>("_CloseBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->title(), "x");
    auto* icon = panel->GetChildAs<GImage>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->width(), 0);  // natural size of the SVG

    // The base's controller came along; its gears captured the derived values as defaults.
    Controller* mode = panel->GetController("_Mode");
    ASSERT_NE(mode, nullptr);
    mode->SetSelectedPage("busy");
    EXPECT_FALSE(close->visible());
    EXPECT_EQ(panel->GetChild("title")->text(), "Busy");
    mode->SetSelectedPage("normal");
    EXPECT_EQ(panel->GetChild("title")->text(), "Leave?");

    Transition* upIn = view->GetTransition("up_in");
    ASSERT_NE(upIn, nullptr);
    upIn->Play();
    EXPECT_FLOAT_EQ(panel->y(), 1280);
}

TEST_F(PackageTest, MissingItemsAreNullWithOneLogLineAndCyclesDoNotHang) {
    ASSERT_NE(UIPackage::AddPackageFromText(kFrames, "Frames/package.xml", kGalleryDir), nullptr);
    LogCapture log;
    EXPECT_EQ(UIPackage::CreateObject("Frames", "NoSuchWnd"), nullptr);
    EXPECT_EQ(UIPackage::CreateObject("Frames", "NoSuchWnd"), nullptr);
    EXPECT_EQ(UIPackage::CreateObject("Nope", "X"), nullptr);
    EXPECT_EQ(UIPackage::GetItemByURL("ui://Frames/ghost"), nullptr);
    EXPECT_EQ(log.lines.size(), 3u);
    auto loop = UIPackage::CreateObject("Frames", "Loop");
    EXPECT_NE(loop, nullptr);  // built without the endless base, and said so
    EXPECT_TRUE(log.Contains("deeper"));
    // Loading twice is harmless and returns the same package.
    UIPackage* first = UIPackage::GetByName("Frames");
    EXPECT_EQ(UIPackage::AddPackageFromText(kFrames, "Frames/package.xml", kGalleryDir), first);
}

TEST(PackageReaderTest, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<package name=\"P\">\n<component name=\"A\">\n<text name=\"t\"\n</component></package>",
         "P.xml:4:"},
        {"<package name=\"P\">\n\n<component name=\"A\" size=\"1,x\"/></package>",
         "P.xml:3: attribute 'size'"},
        {"<package name=\"P\">\n<component name=\"A\">\n  <graph name=\"g\" "
         "colour=\"#fff\"/>\n</component></package>",
         "P.xml:3: unknown attribute 'colour'"},
        {"<package name=\"P\">\n<component name=\"A\">\n<graph color=\"red\"/></component></package>",
         "P.xml:3: attribute 'color'"},
        {"<package name=\"P\"><component name=\"A\">\n<transition name=\"t\">\n<key time=\"0\" "
         "ease=\"wobbly\"/>"
         "</transition></component></package>",
         "P.xml:3: unknown ease"},
        {"<package name=\"P\"><component name=\"A\">\n<controller name=\"c\" pages=\"a,b\">\n<gear "
         "page=\"z\" target=\"x\"/>"
         "</controller></component></package>",
         "P.xml:3: controller 'c' has no page 'z'"},
        {"<package name=\"P\">\n<image name=\"i\" file=\"../../etc/passwd\"/></package>",
         "P.xml:2: image file"},
        {"<package name=\"P\">\n<component name=\"A\"/>\n<component name=\"A\"/></package>",
         "P.xml:3: a second item"},
        {"<pkg/>", "P.xml:1: the root element"},
        {"", "P.xml:1:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(PackageReader::Parse(c.text, "P.xml", ".", error), nullptr) << c.text;
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

TEST_F(PackageTest, WindowCreatedAndDestroyedAHundredTimesLeavesNothingBehind) {
    OffscreenRenderer out;
    ASSERT_NE(UIPackage::AddPackage("UI/Gallery"), nullptr);
    auto cycle = [&] {
        auto obj = UIPackage::CreateObject("Gallery", "Main");
        ASSERT_NE(obj, nullptr);
        auto* view = static_cast<GComponent*>(GRoot::inst().AddChild(std::move(obj)));
        if (Transition* t = view->FindTransition("pulse")) t->Play();
        view->TweenFade(0.5f, 1.0f);
        Timers::inst().CallLater(
            5, [] {}, view);
        UpdateFrame(1.0f / 60);
        out.Draw();
        view->Dispose();
        UpdateFrame(1.0f / 60);
        TextureCache::Instance().Purge();
    };
    // Warm-up: caches and pools that live for the program fill once (the renderer's shape masks are
    // made over a few frames, at most a handful per frame).
    for (int i = 0; i < 3; ++i) cycle();
    const LiveCounts before = CurrentLiveCounts();
    for (int i = 0; i < 100; ++i) cycle();
    EXPECT_EQ(CurrentLiveCounts(), before) << ToString(before) << " -> " << ToString(CurrentLiveCounts());
    UIPackage::RemovePackage("Gallery");
    EXPECT_EQ(UIPackage::livePackages(), before.packages - 1);
}

}  // namespace
}  // namespace gui::test
