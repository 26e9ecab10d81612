// A package folder may hold several files; each developer's windows live in their own file.
#include <filesystem>
#include <fstream>

#include "platform/Paths.h"

#include "SceneFixture.h"

namespace gui::test {
namespace {

namespace fs = std::filesystem;

// Each test gets a scratch resource directory with an empty UI/Split folder, which it fills
// through Write and then loads as "UI/Split". The seed and test name in the directory's name keep
// the tests of one run apart. The resource directory and the packages are global state, so
// TearDown has to put both back.
class PackageSplitTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        previousRes_ = platform::Paths::ResDir();
        root_ = fs::temp_directory_path() /
                ("mergeduo-split-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A seed can repeat between runs, so files left by an interrupted run may still lie here,
        // and they would join the package as extra parts.
        fs::remove_all(root_);
        fs::create_directories(root_ / "UI" / "Split");
        platform::Paths::SetResDir(root_);
    }
    void TearDown() override {
        // AddPackage hands back a package that is already loaded, so a "Split" left over from this
        // test would be returned to the next one in place of its own files.
        UIPackage::RemoveAllPackages();
        platform::Paths::SetResDir(previousRes_);
        fs::remove_all(root_);
        ToolkitTest::TearDown();
    }
    // The stream is a temporary that is closed at the end of the statement, so the text is on disk
    // before a following AddPackage reads it. Writing the same name again replaces the earlier
    // content.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(root_ / "UI" / "Split" / file) << text;
    }

    fs::path root_;
    fs::path previousRes_;
};

constexpr const char* kMain = R"(<package name="Split">
  <component name="Frame" size="600,400">
    <text name="title" size="600,60" text="Frame"/>
  </component>
</package>)";

TEST_F(PackageSplitTest, OtherFilesJoinThePackageAndExtendAcrossFiles) {
    Write("package.xml", kMain);
    // b.xml extends what a.xml defines: items of every file are known before anything is built.
    Write("b.xml", R"(<package name="Split">
  <component name="Wnd" size="720,1280">
    <component name="_BtmPanel" extends="Panel"/>
  </component>
</package>)");
    Write("a.xml", R"(<package name="Split">
  <component name="Panel" extends="Frame" size="500,300"/>
</package>)");
    Write("notes.txt", "not a package file");

    UIPackage* pkg = UIPackage::AddPackage("UI/Split");
    ASSERT_NE(pkg, nullptr);
    // One item from each of the three XML files; notes.txt adds none and does not make the load
    // fail.
    ASSERT_EQ(pkg->items().size(), 3u);
    // package.xml first, then the rest by file name.
    EXPECT_EQ(pkg->items()[0].name, "Frame");
    EXPECT_EQ(pkg->items()[1].name, "Panel");
    EXPECT_EQ(pkg->items()[1].fileLabel, "UI/Split/a.xml");
    EXPECT_EQ(pkg->items()[2].name, "Wnd");

    auto obj = UIPackage::CreateObject("Split", "Wnd");
    ASSERT_NE(obj, nullptr);
    auto* panel = obj->As<GComponent>()->GetChildAs<GComponent>("_BtmPanel");
    ASSERT_NE(panel, nullptr);
    // _BtmPanel sets no size of its own, so it takes 500,300 from Panel, which in turn overrides
    // the 600,400 of Frame.
    EXPECT_EQ(panel->size(), (Vec2{500, 300}));
    // The title is declared in Frame alone, so finding it here shows that both steps of the chain,
    // a.xml to package.xml and b.xml to a.xml, were followed.
    EXPECT_NE(panel->GetChild("title"), nullptr);
}

// One bad file costs its own windows only: it is logged once with its file and line, and the
// components of the package's other files still load.
TEST_F(PackageSplitTest, ABadPartIsLeftOutWithOneLineNamingItsFile) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        // Pieces that must all occur in the log: the file and line, and where it matters the names
        // in conflict.
        std::vector<std::string> logged;
    };
    constexpr const char* kGood =
        "<package name=\"Split\">\n  <component name=\"Good\" size=\"2,2\"/>\n</package>";
    const Case cases[] = {
        {"duplicate across files",
         "Other.xml",
         "<package name=\"Split\">\n  <component name=\"Mine\" size=\"1,1\"/>\n"
         "  <component name=\"Frame\" size=\"1,1\"/>\n</package>",
         {"UI/Split/Other.xml:3", "'Frame'", "UI/Split/package.xml:2"}},
        {"foreign package name",
         "Other.xml",
         "<package name=\"Elsewhere\"/>",
         {"UI/Split/Other.xml:1", "'Elsewhere'", "'Split'"}},
        {"unknown attribute",
         "Other.xml",
         "<package name=\"Split\">\n<component name=\"X\" sise=\"1,1\"/></package>",
         {"UI/Split/Other.xml:2"}},
        {"empty file", "ExitWnd.xml", "", {"UI/Split/ExitWnd.xml:1"}},
        {"bad package.xml",
         "package.xml",
         "<package name=\"Split\"><component name=",
         {"UI/Split/package.xml:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the next AddPackage would return the package of the previous case and the
        // new files would go unread.
        UIPackage::RemoveAllPackages();
        fs::remove_all(root_ / "UI" / "Split");
        fs::create_directories(root_ / "UI" / "Split");
        Write("package.xml", kMain);
        Write("Zed.xml", kGood);
        // Written after the two good files, so the last case, whose file is package.xml,
        // overwrites kMain with the broken text.
        Write(c.file, c.text);
        LogCapture log;
        UIPackage* pkg = UIPackage::AddPackage("UI/Split");
        ASSERT_NE(pkg, nullptr);
        // The repeated load comes before the lines are counted, so the count of one also shows
        // that asking again logs nothing more.
        EXPECT_EQ(UIPackage::AddPackage("UI/Split"), pkg);
        ASSERT_EQ(log.lines.size(), 1u);
        for (const std::string& part : c.logged) EXPECT_TRUE(log.Contains(part)) << log.lines[0];
        EXPECT_NE(UIPackage::CreateObject("Split", "Good"), nullptr);
        EXPECT_EQ(pkg->GetItem("Mine"), nullptr);  // nothing of a left-out file
        EXPECT_EQ(pkg->GetItem("X"), nullptr);
        // Frame lives in package.xml, so it is missing just in the case that breaks that file. In
        // the duplicate case the Frame of package.xml stays and Other.xml is dropped whole,
        // including its valid Mine.
        EXPECT_EQ(pkg->GetItem("Frame") != nullptr, std::string(c.file) != "package.xml");
    }
}

TEST_F(PackageSplitTest, APackageWithNothingUsableIsLoggedOnceHoweverOftenAskedFor) {
    Write("package.xml", "");
    Write("Other.xml", "<package name=\"Split\"><oops/></package>");
    LogCapture log;
    // No file yields an item, so there is no package to return. The failure has to be remembered,
    // or three tries at two bad files would log six lines.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(UIPackage::AddPackage("UI/Split"), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);  // one line per bad file, once
    EXPECT_TRUE(log.Contains("UI/Split/package.xml:1"));
    EXPECT_TRUE(log.Contains("UI/Split/Other.xml:1"));
}

TEST_F(PackageSplitTest, RuntimeWarningsNameThePartFile) {
    Write("package.xml", kMain);
    Write("Late.xml", R"(<package name="Split">

  <component name="Broken" size="10,10">
    <image name="pic" src="nothing"/>
  </component>
</package>)");
    ASSERT_NE(UIPackage::AddPackage("UI/Split"), nullptr);
    LogCapture log;
    // An image whose source cannot be found costs a warning, not the whole component.
    EXPECT_NE(UIPackage::CreateObject("Split", "Broken"), nullptr);
    EXPECT_TRUE(log.Contains("UI/Split/Late.xml:4")) << (log.lines.empty() ? "" : log.lines[0]);
}

}  // namespace
}  // namespace gui::test
