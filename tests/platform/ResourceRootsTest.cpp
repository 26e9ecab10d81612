// A developer build keeps what it generates (the sound clips) in its own res folder beside the
// binary and everything else in the source tree: lookups search both, the binary's folder first.
// An installed game has one folder, share/mergeduo beside its bin/.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace platform {
namespace {

using test::LogRecorder;
using test::ScratchDir;
using test::WriteFile;

class TwoRoots : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = Paths::ResRoots();
        Paths::SetResRoots({dir / "build/res", dir / "source/res"});
    }
    void TearDown() override { Paths::SetResRoots(previous_); }
    ScratchDir dir;

  private:
    std::vector<std::filesystem::path> previous_;
};

TEST_F(TwoRoots, FirstFolderWinsAndLookupsFallThroughToTheNext) {
    WriteFile(dir / "build/res/Sound/tick.wav", "generated");
    WriteFile(dir / "source/res/Sound/tick.ogg", "shipped");
    WriteFile(dir / "source/res/cfg/sound.txt", "table");
    WriteFile(dir / "source/res/UI/Game/package.xml", "<package/>");

    // The first folder wins even when the second has a file with an earlier extension.
    EXPECT_EQ(Resources::Find("Sound/tick", {".ogg", ".wav"}), dir / "build/res/Sound/tick.wav");
    EXPECT_EQ(Resources::LoadText("cfg/sound"), "table");
    EXPECT_EQ(Resources::Find("UI/Game/package", {".xml"}), dir / "source/res/UI/Game/package.xml");
    EXPECT_EQ(Resources::Find("Sound/missing", {".wav"}), std::nullopt);
    EXPECT_EQ(Paths::ResDir(), dir / "build/res");
}

TEST_F(TwoRoots, EscapingPathsAreRefusedBeforeAnyFolderIsSearched) {
    // A file above the first folder sits inside the second one's parent tree: still out of reach.
    WriteFile(dir / "build/secret.txt", "secret");
    WriteFile(dir / "source/res/ok.txt", "ok");
    LogRecorder log;
    EXPECT_FALSE(Resources::Find("../secret"));
    EXPECT_FALSE(Resources::Find("../../build/secret"));
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(Resources::Find("ok"));
}

TEST(ResRoots, DefaultListIsTheInstalledFolderElseTheBuildTreesFoldersEachOnce) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "build/res");
    std::filesystem::create_directories(dir / "src/res");
    EXPECT_EQ(Paths::DefaultResRoots(dir / "build", dir / "src/res"),
              (std::vector<std::filesystem::path>{dir / "build/res", dir / "src/res"}));
    // A binary without a res folder beside it (a test program) uses the source tree alone.
    EXPECT_EQ(Paths::DefaultResRoots(dir / "tests", dir / "src/res"),
              std::vector<std::filesystem::path>{dir / "src/res"});
    // Installed into the source folder's parent: the same folder is listed once.
    EXPECT_EQ(Paths::DefaultResRoots(dir / "src", dir / "src/./res"),
              std::vector<std::filesystem::path>{dir / "src/res"});
    // Installed (bin/ beside share/mergeduo): that folder alone, even with a source tree on the machine.
    std::filesystem::create_directories(dir / "prefix/bin/res");
    std::filesystem::create_directories(dir / "prefix/share/mergeduo");
    EXPECT_EQ(Paths::DefaultResRoots(dir / "prefix/bin", dir / "src/res"),
              std::vector<std::filesystem::path>{dir / "prefix/share/mergeduo"});
    // Nothing exists: the source folder stays, so failed lookups name where they looked.
    EXPECT_EQ(Paths::DefaultResRoots(dir / "none", dir / "gone/res"),
              std::vector<std::filesystem::path>{dir / "gone/res"});
}

}  // namespace
}  // namespace platform
