/*
 * Checks the way from package XML to live objects: parsing and its error messages, building items
 * with their bases, overrides, gears and transitions, and the limits on what one build may make.
 * Most tests load a package from a string, create an item by name and compare the object tree and
 * the captured log lines with the XML. Loaded packages and factory extensions are global, so they
 * are cleared between tests, and between rounds where a package name is used again. The last test
 * plays a whole window through many lives and compares counts of live objects.
 */
#include <filesystem>
#include <string>

#include "gui/package/PackageReader.h"

#include "SceneFixture.h"

namespace gui::test {
namespace {

// Passed along with the XML text as the folder in which image files such as coin.svg are looked
// up.
const std::filesystem::path kGalleryDir = std::filesystem::path(MERGEDUO_RES_DIR) / "UI" / "Gallery";

class PackageTest : public ToolkitTest {
  protected:
    // Packages stay registered until removed, and a later load under the same name would get the
    // old one back.
    void TearDown() override {
        ToolkitTest::TearDown();
        UIPackage::RemoveAllPackages();
    }
};

// ExitWnd nests two levels of extends: its _BtmPanel is a StandardFrame, whose _CloseBtn is a
// CloseButton. Loop and Loop2 extend each other on purpose, which must not stop the package from
// loading.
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
    // Tied to the right edge, the button keeps its size and moves by the same 40, from 500 to 540.
    EXPECT_FLOAT_EQ(panel->GetChild("_CloseBtn")->x(), 540);
    EXPECT_EQ(panel->GetChild("title")->text(), "Leave?");
    auto* close = panel->GetChildAs<GButton>("_CloseBtn");
    ASSERT_NE(close, nullptr);
    // The element in StandardFrame gives no text, so the "x" comes from the title child of
    // CloseButton.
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
    // The normal page has no gear for the title, so leaving busy brings back the stored default.
    // That must be "Leave?" from the derived element and not "Frame" from the base, which means
    // the gears take their defaults after the overrides are applied.
    EXPECT_EQ(panel->GetChild("title")->text(), "Leave?");

    Transition* upIn = view->GetTransition("up_in");
    ASSERT_NE(upIn, nullptr);
    upIn->Play();
    // No frame has run since Play, so the key at time 0 is applied at once. Otherwise the panel
    // would show for a frame at its resting place, y 380, before sliding in.
    EXPECT_FLOAT_EQ(panel->y(), 1280);
}

TEST_F(PackageTest, MissingItemsAreNullWithOneLogLineAndCyclesDoNotHang) {
    ASSERT_NE(UIPackage::AddPackageFromText(kFrames, "Frames/package.xml", kGalleryDir), nullptr);
    LogCapture log;
    EXPECT_EQ(UIPackage::CreateObject("Frames", "NoSuchWnd"), nullptr);
    EXPECT_EQ(UIPackage::CreateObject("Frames", "NoSuchWnd"), nullptr);
    EXPECT_EQ(UIPackage::CreateObject("Nope", "X"), nullptr);
    EXPECT_EQ(UIPackage::GetItemByURL("ui://Frames/ghost"), nullptr);
    // Four failed lookups give three lines, because the repeated NoSuchWnd is logged the first
    // time only. The count is taken before Loop is built, whose circle message would add to it.
    EXPECT_EQ(log.lines.size(), 3u);
    auto loop = UIPackage::CreateObject("Frames", "Loop");
    EXPECT_NE(loop, nullptr);  // built without the endless base, and said so
    EXPECT_TRUE(log.Contains("circle (Loop -> Loop2 -> Loop)"));
    // Loading twice is harmless and returns the same package.
    UIPackage* first = UIPackage::GetByName("Frames");
    EXPECT_EQ(UIPackage::AddPackageFromText(kFrames, "Frames/package.xml", kGalleryDir), first);
}

// L0 is a graph in a component; every further level holds the one below twice, so level k makes
// 3 * 2^k - 1 objects however the file stays a few lines long.
std::string Ladder(int levels) {
    std::string xml =
        R"(<package name="Ladder"><component name="L0"><graph name="g" size="4,4" color="#FF0000"/></component>)";
    for (int k = 1; k <= levels; ++k) {
        const std::string below = "L" + std::to_string(k - 1);
        xml += "<component name=\"L" + std::to_string(k) + "\"><component name=\"a\" extends=\"" + below +
               "\"/><component name=\"b\" extends=\"" + below + "\"/></component>\n";
    }
    return xml + "</package>";
}

TEST_F(PackageTest, ComponentsUsedManyTimesOverAreBuiltWithinTheObjectBound) {
    // 8 levels make 3 * 256 - 1 = 767 objects, well within the bound of 20000. 30 levels would
    // make 3221225471, so a builder that did not work out the total first would run out of memory
    // here.
    for (const int levels : {8, 30}) {
        SCOPED_TRACE(levels);
        ASSERT_NE(UIPackage::AddPackageFromText(Ladder(levels), "Ladder.xml", "."), nullptr);
        int made = 0;  // components of the ladder's items made
        for (int k = 0; k <= levels; ++k) {
            // The factory stands in for the plain component of every level and counts its calls.
            // The graph in L0 is not an item with an extension, so it does not add to the count.
            UIObjectFactory::SetExtension("ui://Ladder/L" + std::to_string(k), [&made] {
                ++made;
                return std::make_unique<GComponent>();
            });
        }
        LogCapture log;
        auto top = UIPackage::CreateObject("Ladder", "L" + std::to_string(levels));
        if (levels == 8) {
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(made, 511);  // 1 + 2 + ... + 256: every use of a level is a whole copy of it
            // Eight steps lead from L8 down to L0, and the ninth name is its graph, so the copies
            // reach down to the lowest level.
            EXPECT_NE(top->As<GComponent>()->FindChildByPath("a/b/a/b/a/b/a/b/g"), nullptr);
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        } else {
            EXPECT_EQ(top, nullptr);
            EXPECT_EQ(made, 0);  // refused before anything is made
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_TRUE(log.Contains("Ladder.xml:30: 'L30' would make more than 20000 objects"))
                << log.lines[0];
        }
        // The factories hold a reference to made, which ends with this round, so they have to go
        // before it does.
        UIObjectFactory::ClearExtensions();
        // Both rounds use the package name Ladder. The second text must not be answered with the
        // package of the first.
        UIPackage::RemoveAllPackages();
    }
}

// A list the package gives a count makes its items while it is built: they count towards the bound,
// and a list that holds itself is a circle like an extends.
TEST_F(PackageTest, ListItemsMadeWhileBuildingShareTheBoundAndTheCircleCheck) {
    // Nested shows that the bound counts whole subtrees: 5000 items alone would fit, but each Few
    // is a list with 3 rows of 2 objects, 7 in all, which makes 35000.
    constexpr const char* kLists = R"(<package name="Lists">
  <component name="Row" size="100,20"><graph name="g" size="100,20" color="#00FF00"/></component>
  <component name="Few" type="list" item="ui://Lists/Row" count="3" size="100,100"/>
  <component name="Flood" type="list" item="ui://Lists/Row" count="100000000"/>
  <component name="Self" type="list" item="ui://Lists/Self" count="2"/>
  <component name="Ping" type="list" item="ui://Lists/Pong" count="1"/>
  <component name="Pong" type="list" item="ui://Lists/Ping" count="1"/>
  <component name="Nested" type="list" item="ui://Lists/Few" count="5000"/>
</package>)";
    ASSERT_NE(UIPackage::AddPackageFromText(kLists, "Lists.xml", "."), nullptr);
    // Taken once the package is loaded, so the comparison at the end covers just the objects made
    // by the CreateObject calls.
    const int liveBefore = GObject::liveObjects();
    struct Case {
        const char* item;
        // For a circle, the number of items made before the chain closes. Self gets none, since
        // its first item would already be itself. Ping gets its one Pong, and the Ping inside that
        // is left out.
        int items;            // -1: not built
        const char* logLine;  // empty: nothing logged
    } cases[] = {
        {"Few", 3, ""},
        {"Flood", -1, "Lists.xml:4: 'Flood' would make more than 20000 objects"},
        {"Self", 0, "circle (Self -> Self)"},
        {"Ping", 1, "circle (Ping -> Pong -> Ping)"},
        {"Nested", -1, "'Nested' would make more than 20000 objects"},  // 5000 lists of 3 rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        LogCapture log;
        // Owned by the loop body, so each tree is gone before the next case and before the final
        // count of live objects.
        auto obj = UIPackage::CreateObject("Lists", c.item);
        if (c.items < 0) {
            EXPECT_EQ(obj, nullptr);
        } else {
            ASSERT_NE(obj, nullptr);
            auto* list = obj->As<GList>();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->numChildren(), c.items);
        }
        // Tests the first character, so an empty string selects the branch that wants a silent
        // log.
        if (*c.logLine) {
            EXPECT_TRUE(log.Contains(c.logLine)) << (log.lines.empty() ? "" : log.lines.front());
        } else {
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        }
    }
    EXPECT_EQ(GObject::liveObjects(), liveBefore);  // the refused trees left nothing behind
}

TEST(PackageReaderTest, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        // The start of the message, not the whole of it, so the wording after it may change
        // freely.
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
        // Searching backwards from position 0 can match at the very start and nowhere else, so the
        // result is 0 exactly when the message begins with the expected text.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

TEST_F(PackageTest, WindowCreatedAndDestroyedAHundredTimesLeavesNothingBehind) {
    OffscreenRenderer out;
    ASSERT_NE(UIPackage::AddPackage("UI/Gallery"), nullptr);
    // An ASSERT returns from the lambda alone; the test itself would go on to the next cycle.
    auto cycle = [&] {
        auto obj = UIPackage::CreateObject("Gallery", "Main");
        ASSERT_NE(obj, nullptr);
        // The root takes over ownership, and view stays as a plain pointer for use up to Dispose.
        auto* view = static_cast<GComponent*>(GRoot::inst().AddChild(std::move(obj)));
        if (Transition* t = view->FindTransition("pulse")) t->Play();
        // Just one frame runs before Dispose, so the fade and the delayed call below are both
        // still pending when their target goes away. Either would show up in the counts if it were
        // kept.
        view->TweenFade(0.5f, 1.0f);
        Timers::inst().CallLater(
            5, [] {}, view);
        UpdateFrame(1.0f / 60);
        out.Draw();
        view->Dispose();
        // Gives work put off to the next frame a chance to finish before the counts are compared.
        UpdateFrame(1.0f / 60);
        // Purging after the view is gone keeps textures it used from being counted as left behind.
        TextureCache::Instance().Purge();
    };
    // Warm-up: caches and pools that live for the program fill once (the renderer's shape masks are
    // made over a few frames, at most a handful per frame).
    for (int i = 0; i < 3; ++i) cycle();
    // Gallery is already loaded here, which is why removing it at the end must give one package
    // fewer than this count.
    const LiveCounts before = CurrentLiveCounts();
    for (int i = 0; i < 100; ++i) cycle();
    EXPECT_EQ(CurrentLiveCounts(), before) << ToString(before) << " -> " << ToString(CurrentLiveCounts());
    UIPackage::RemovePackage("Gallery");
    EXPECT_EQ(UIPackage::livePackages(), before.packages - 1);
}

}  // namespace
}  // namespace gui::test
