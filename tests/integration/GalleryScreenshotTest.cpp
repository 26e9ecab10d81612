// Runs the real binary headless on the gallery and checks the screenshot and the layout it reports.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Writes the script to a file in dir, which must already exist, runs the game through the shell
// and returns the JSON of its DUMP lines in output order. exitCode is left untouched when popen
// fails, so the caller's -1 then survives as a failure.
std::vector<nlohmann::json> RunGalleryScript(const fs::path& dir, const std::string& script, int& exitCode) {
    const fs::path scriptFile = dir / "gallery.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game opens it.
    std::ofstream(scriptFile) << script;
    const std::string cmd = std::string(MERGEDUO_BINARY) + " --headless --gallery --data-dir " +
                            (dir / "data").string() + " --script " + scriptFile.string() + " 2>" +
                            (dir / "stderr.txt").string();
    std::vector<nlohmann::json> dumps;
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return dumps;
    char line[1 << 16];
    while (std::fgets(line, sizeof line, out)) {
        const std::string text(line);
        // Parsing runs with exceptions off: a malformed dump becomes a discarded value that still
        // takes its slot, so the indices of later dumps do not shift.
        if (text.rfind("DUMP ", 0) == 0)
            dumps.push_back(nlohmann::json::parse(text.substr(5), nullptr, false));
    }
    // pclose waits for the shell and hands back the raw wait status, not the bare exit code: 0
    // still means a normal exit with 0, but an exit with 1 arrives as 256.
    exitCode = pclose(out);
    return dumps;
}

TEST(GalleryScreenshotTest, ScreenshotIsDrawnAndObjectsAreWhereThePackagePutsThem) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("mergeduo-gallery-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path png = dir / "gallery.png";
    int exitCode = -1;
    // The checks below index the dumps by their order in this script, so adding or moving a dump
    // line means renumbering them. The screenshot comes before the click and the drag, so the
    // pixel checks see the page before either.
    const auto dumps = RunGalleryScript(dir,
                                        "wait 1000\n"
                                        "screenshot " +
                                            png.string() +
                                            "\n"
                                            "dump ui Gallery/header/title\n"
                                            "dump ui Gallery/mood\n"
                                            "dump ui Gallery/list\n"
                                            "click Gallery/switch\n"
                                            "drag 92 1156 520 1168 300\n"
                                            "wait 200\n"
                                            "dump ui Gallery/mood/caption\n"
                                            "dump ui Gallery/piece\n"
                                            "quit\n",
                                        exitCode);
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(dumps.size(), 5u);
    const nlohmann::json& title = dumps[0]["ui"];
    EXPECT_EQ(title["text"], "UI Gallery");
    EXPECT_EQ(title["rx"], 40);  // header finished its intro transition at (0, 0)
    EXPECT_EQ(title["ry"], 24);
    const nlohmann::json& mood = dumps[1]["ui"];
    EXPECT_EQ(mood["rx"], 366);
    EXPECT_EQ(mood["ry"], 288);
    EXPECT_EQ(mood["width"], 330);
    EXPECT_EQ(dumps[2]["ui"]["type"], "list");
    EXPECT_EQ(dumps[2]["ui"]["children"].size(), 50u);
    EXPECT_EQ(dumps[3]["ui"]["text"], "Starry night");  // the click switched the controller's page
    EXPECT_GE(dumps[4]["ui"]["rx"].get<float>(), 366);  // the drop target took the dragged piece

    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // A loaded PNG may have another pixel layout; after this conversion each pixel is one 32-bit
    // value, as the lambda below assumes.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 720);
    EXPECT_EQ(img->h, 1280);
    // The pitch counts bytes per row, padding included, so dividing by 4 gives the row step in
    // pixels. The mask drops alpha, leaving 0xRRGGBB to compare.
    auto pixel = [img](int x, int y) {
        return static_cast<const uint32_t*>(img->pixels)[y * (img->pitch / 4) + x] & 0xFFFFFF;
    };
    // Sampling each eighth pixel both ways gives 90 x 160 = 14400 samples at 720 x 1280; a frame
    // of a single colour would leave just one entry in the set.
    std::set<uint32_t> colours;
    for (int y = 0; y < img->h; y += 8) {
        for (int x = 0; x < img->w; x += 8) colours.insert(pixel(x, y));
    }
    EXPECT_GT(colours.size(), 40u) << "the screenshot looks blank";
    EXPECT_EQ(pixel(300, 60), 0x4D9DE0u);    // the header banner
    EXPECT_EQ(pixel(100, 1270), 0xFFF4E6u);  // the page background
    SDL_FreeSurface(img);
    fs::remove_all(dir);
}

}  // namespace
