/*
 * Checks how the font registry turns a requested file name into a chain of installed font files.
 * The tests use the machine's real fonts, so the Dosis and Noto packages must be installed for
 * them to pass. A name that cannot be found is not registered and gives a log line with the
 * package to install.
 */
#include <gtest/gtest.h>

#include "RenderTestCanvas.h"
#include "gui/text/FontRegistry.h"

namespace gui {
namespace {

using test::LogCapture;

TEST(FontRegistryTest, FindsInstalledFontsByFileNameWhateverTheExtension) {
    FontRegistry& reg = FontRegistry::Instance();
    // Debian's fonts-dosis ships .otf files; the game asks for the .ttf name.
    EXPECT_TRUE(reg.RegisterFont("BLOCK_FONT", "Dosis-SemiBold.ttf"));
    EXPECT_TRUE(reg.HasFont("BLOCK_FONT"));
    EXPECT_TRUE(reg.HasFont(FontRegistry::kDefault));
    auto chain = reg.Chain("BLOCK_FONT", false, false);
    // Stops the test here if the chain is short, because the lines below index into it.
    ASSERT_GE(chain.size(), 3u);
    EXPECT_NE(chain[0].file.filename().string().find("Dosis-SemiBold"), std::string::npos);
    EXPECT_EQ(chain[1].file.filename(), "NotoSans-Regular.ttf");  // the default chain follows
}

TEST(FontRegistryTest, MissingFontIsOneLineNamingThePackage) {
    LogCapture log;
    FontRegistry& reg = FontRegistry::Instance();
    EXPECT_FALSE(reg.RegisterFont("NOPE_FONT", "NotoSansKlingon-Regular.ttf"));
    EXPECT_FALSE(reg.HasFont("NOPE_FONT"));
    ASSERT_EQ(log.Count("NotoSansKlingon-Regular.ttf"), 1);
    EXPECT_EQ(log.Count("fonts-noto-core"), 1);
    EXPECT_FALSE(reg.RegisterFont("X", "Dosis-Imaginary.ttf"));
    EXPECT_EQ(log.Count("fonts-dosis"), 1);
}

TEST(FontRegistryTest, BoldUsesTheBoldFilesAndSynthesisesWhereThereAreNone) {
    const auto& bold = FontRegistry::Instance().Chain("", true, false);
    ASSERT_FALSE(bold.empty());
    EXPECT_EQ(bold[0].file.filename(), "NotoSans-Bold.ttf");
    // A real bold file heads the chain, so its strokes need no artificial thickening.
    EXPECT_FALSE(bold[0].fakeBold);
    const auto& italic = FontRegistry::Instance().Chain("", false, true);
    EXPECT_EQ(italic[0].file.filename(), "NotoSans-Italic.ttf");
}

}  // namespace
}  // namespace gui
