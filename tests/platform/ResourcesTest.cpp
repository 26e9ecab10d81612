/*
 * Looks up resource files by extensionless path inside a scratch folder, and creates the data
 * folder. Both folders are process-wide settings in Paths, so the tests save the earlier value and
 * put it back. A missing file gives an empty result without a log line, while a path that leaves
 * the folder is refused with one error.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace platform {
namespace {

using test::LogRecorder;
using test::ScratchDir;
using test::WriteFile;

// Points the resource folder at a fresh scratch folder for each test and restores the earlier one
// before the scratch folder is deleted.
class ResourceFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = Paths::ResDir();
        Paths::SetResDir(dir.path());
    }
    void TearDown() override { Paths::SetResDir(previous_); }
    ScratchDir dir;

  private:
    std::filesystem::path previous_;
};

// With both BoxNum.txt and BoxNum.json present, the default order picks .txt; a path that already
// names its file is found as given.
TEST_F(ResourceFolder, FindsByPathWithoutExtensionInTheKnownOrder) {
    WriteFile(dir / "cfg/BoxNum.txt", "txt");
    WriteFile(dir / "cfg/BoxNum.json", "json");
    WriteFile(dir / "cfg/locales/en.tsv", "tsv");
    WriteFile(dir / "UI/Game.bytes", "bytes");
    WriteFile(dir / "cfg/daily/daily", "as given");  // "cfg/daily" is a folder and must not match
    struct Case {
        const char* path;
        const char* file;
    };
    for (Case c : {Case{"cfg/BoxNum", "cfg/BoxNum.txt"}, Case{"cfg/locales/en", "cfg/locales/en.tsv"},
                   Case{"UI/Game", "UI/Game.bytes"}, Case{"cfg/daily/daily", "cfg/daily/daily"},
                   Case{"cfg/BoxNum.json", "cfg/BoxNum.json"}}) {
        auto found = Resources::Find(c.path);
        ASSERT_TRUE(found) << c.path;
        EXPECT_EQ(*found, dir / c.file) << c.path;
    }
    EXPECT_FALSE(Resources::Find("cfg/daily", {""}));
    EXPECT_FALSE(Resources::Find("cfg/Missing"));
    // An explicit extension list replaces the default order, so .json is found although .txt
    // exists.
    EXPECT_EQ(Resources::Find("cfg/BoxNum", {".json"}), dir / "cfg/BoxNum.json");
}

TEST_F(ResourceFolder, LoadTextKeepsBytesAsTheyAre) {
    // The explicit length carries the string past its embedded NUL. The byte order mark, the CRLF
    // and the NUL must all come back unchanged.
    const std::string bytes = std::string("\xEF\xBB\xBFid\tname\r\n1\t\xE5\xA4\xA7\0tail", 21);
    WriteFile(dir / "cfg/sound.txt", bytes);
    EXPECT_EQ(Resources::LoadText("cfg/sound"), bytes);
    WriteFile(dir / "empty.txt", "");
    // An empty file yields an empty string, which callers can tell from the nullopt of a missing
    // one.
    EXPECT_EQ(Resources::LoadText("empty"), "");
    LogRecorder log;
    EXPECT_EQ(Resources::LoadText("nothing/here"), std::nullopt);
    EXPECT_EQ(log.Errors(), 0);  // absence is for the caller to judge
}

TEST_F(ResourceFolder, PathsLeavingTheFolderAreRefusedWithOneLineEach) {
    // The file really exists, so "../outside" fails because it is refused and not because nothing
    // is there.
    WriteFile(dir.path().parent_path() / "outside.txt", "secret");
    LogRecorder log;
    // Covers parent steps at the start and in the middle, an absolute path, an empty path,
    // backslashes as separators and an embedded NUL.
    const std::vector<std::string> bad = {"../outside",
                                          "cfg/../../outside",
                                          "/etc/passwd",
                                          "..",
                                          "",
                                          "cfg\\..\\..\\x",
                                          std::string("cfg/BoxNum\0.txt", 15)};
    for (const std::string& path : bad) EXPECT_FALSE(Resources::Find(path)) << path;
    EXPECT_EQ(log.Errors(), static_cast<int>(bad.size()));
    EXPECT_FALSE(Resources::LoadText("../outside"));
    // This file lies beside the scratch folder, whose destructor would not remove it.
    std::filesystem::remove(dir.path().parent_path() / "outside.txt");
    WriteFile(dir / "a..b.txt", "dots in a name are fine");
    EXPECT_TRUE(Resources::Find("a..b"));
}

TEST(Paths, DataDirIsCreatedOrFailsWithOneLine) {
    ScratchDir dir;
    std::filesystem::path previous = Paths::DataDir();
    Paths::SetDataDir(dir / "nested/data");
    EXPECT_TRUE(Paths::EnsureDataDir());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "nested/data"));
    EXPECT_EQ(Paths::DataDir(), dir / "nested/data");

    // A regular file in the parent's place makes it impossible to create the folder below it.
    WriteFile(dir / "blocker", "a file, not a folder");
    Paths::SetDataDir(dir / "blocker/data");
    LogRecorder log;
    EXPECT_FALSE(Paths::EnsureDataDir());
    EXPECT_EQ(log.Errors(), 1);
    Paths::SetDataDir(previous);
}

}  // namespace
}  // namespace platform
