// Downloads for cross-promotion against a real local HTTP server: texts, data-folder files and
// icons, with the icon checks before anything is decoded or written.
#include <httplib.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "ui/UiTestFixture.h"
#include "ui/moregame/DownloadJson.h"

namespace game::test {
namespace {

using namespace std::chrono_literals;

// A real PNG of w x h from SDL.
std::string Png(int w, int h) {
    return DownloadJson::SolidPng(w, h, 0x4D9DE0);
}

// Each test gets its own data folder and a server on the loopback address. Web answers reach the
// test only while Until is turning the loop, so a test starts its requests, calls Until and then
// checks what came.
class DownloadJsonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        dir_ = std::filesystem::temp_directory_path() /
               ("mergeduo-download-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::Paths::SetDataDir(dir_);
        ResetUi();
        server_.Get("/cfg/GetGameCount.json",
                    [](const auto&, auto& res) { res.set_content("3", "text/plain"); });
        server_.Get("/cfg/more_game.json",
                    [](const auto&, auto& res) { res.set_content(R"([{"id":1}])", "text/plain"); });
        server_.Get("/missing", [](const auto&, auto& res) { res.status = 404; });
        // The server thread reads good_ and huge_ at each request, so tests change copies and
        // leave the members alone.
        server_.Get("/icon_ms/good.png",
                    [this](const auto&, auto& res) { res.set_content(good_, "image/png"); });
        server_.Get("/icon_ms/huge.png",
                    [this](const auto&, auto& res) { res.set_content(huge_, "image/png"); });
        // Binding here rather than in the thread means port_ is known before Url is called. The
        // system picks a free port.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        // The client stops before its server, and the thread is joined once stop has made the
        // listen call return. A thread still joinable at destruction would end the program.
        platform::WebClient::Instance().Shutdown();
        server_.stop();
        thread_.join();
        ResetUi();
        std::filesystem::remove_all(dir_);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Web answers and delayed calls, as the frame loop runs them, until done() or 5 s.
    template <class Done>
    static void Until(Done done) {
        // Running out of time is not reported: the loop just ends, so callers have to check
        // afterwards that their answer came.
        for (auto end = std::chrono::steady_clock::now() + 5s;
             !done() && std::chrono::steady_clock::now() < end;) {
            platform::WebClient::Instance().Deliver();
            gui::Automation::UpdateFrame(0.016f);
            std::this_thread::sleep_for(5ms);
        }
    }

    std::filesystem::path dir_;
    std::string good_ = Png(96, 96), huge_ = Png(600, 40);

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(DownloadJsonTest, TextsAndDataFolderFiles) {
    struct Case {
        std::string url, name, answer;
    };
    // With a file name, the text goes to the data folder and the answer is 11 instead of the
    // contents. The 404, the name leading out of the folder and the example.com address all answer
    // with an empty text.
    const std::vector<Case> cases = {
        {Url("/cfg/GetGameCount.json"), "", "3"},
        {Url("/missing"), "", ""},
        {Url("/cfg/more_game.json"), "more_game.json", "11"},
        {Url("/missing"), "kept.json", ""},
        {Url("/cfg/more_game.json"), "../escape.json", ""},
        {"http://example.com/cfg/more_game.json", "", ""},
    };
    // An empty text is a proper answer here, so optional marks the ones still waiting. The vector
    // has its full size from the start, which keeps its elements in place, and each callback holds
    // its own copy of i.
    std::vector<std::optional<std::string>> answers(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        DownloadJson::DownJson(
            cases[i].url, [&answers, i](const std::string& t) { answers[i] = t; }, cases[i].name);
    Until([&] {
        for (const auto& a : answers)
            if (!a) return false;
        return true;
    });
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(answers[i].has_value()) << cases[i].url;
        EXPECT_EQ(*answers[i], cases[i].answer) << cases[i].url << " " << cases[i].name;
    }
    std::ifstream saved(dir_ / "more_game.json");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(saved)), {}), R"([{"id":1}])");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "kept.json"));
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "escape.json"));

    std::optional<std::string> bundle;
    DownloadJson::LoadABJson(Url("/x"), [&](const std::string& t) { bundle = t; });
    EXPECT_FALSE(bundle.has_value());  // not at once: at the next frame
    Until([&] { return bundle.has_value(); });
    EXPECT_EQ(bundle, std::optional<std::string>(""));
}

TEST_F(DownloadJsonTest, IconsAreCheckedBeforeTheyAreDecodedOrWritten) {
    const std::string file = (dir_ / "7_s.png").string();
    std::string lying = good_;
    // Bytes 16 to 19 of a PNG are the width, high byte first, after the 8-byte signature and the
    // length and type of the first chunk. The width goes from 96 to 8 here, while the checksum and
    // pixel data still belong to 96.
    lying[16] = lying[17] = lying[18] = 0;
    lying[19] = 8;  // claims 8 wide: the data no longer decodes
    struct Case {
        const char* what;
        std::string bytes;
        bool saved;
    };
    // The good image has to come last: the refused ones expect no file at this path, and the code
    // below reads the one it leaves.
    for (const Case& c : std::vector<Case>{{"not a PNG", "<html>not found</html>", false},
                                           {"too wide", huge_, false},
                                           {"truncated", good_.substr(0, 60), false},
                                           {"header lies", lying, false},
                                           {"good", good_, true}}) {
        EXPECT_EQ(DownloadJson::SaveIcon(c.bytes, file), c.saved) << c.what;
        EXPECT_EQ(std::filesystem::exists(file), c.saved) << c.what;
        EXPECT_FALSE(std::filesystem::exists(file + ".part")) << c.what;
    }
    int w = 0, h = 0;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(DownloadJson::PngSize(std::string((std::istreambuf_iterator<char>(in)), {}), w, h));
    EXPECT_EQ(w, 96);
    EXPECT_EQ(h, 96);

    // DownImg refuses the huge one and reads the saved one back through file://.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    // A software renderer draws into the surface and needs no window, yet gives the cache
    // something to make textures with.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    gui::TextureCache::Instance().SetRenderer(renderer);
    // A refusal also answers, with a null texture, so fromHuge alone could not show whether its
    // answer has come.
    int answered = 0;
    gui::TextureRef fromFile, fromHuge;
    DownloadJson::DownImg("file://" + file, [&](gui::TextureRef t, int, int) {
        fromFile = t;
        ++answered;
    });
    DownloadJson::DownImg(Url("/icon_ms/huge.png"), [&](gui::TextureRef t, int, int) {
        fromHuge = t;
        ++answered;
    });
    Until([&] { return answered == 2; });
    EXPECT_NE(fromFile, nullptr);
    EXPECT_EQ(fromHuge, nullptr);
    // The order matters: the texture is let go while its renderer still exists, then the cache
    // drops the renderer, and the surface goes last because the renderer draws into it.
    fromFile = nullptr;
    gui::TextureCache::Instance().SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace game::test
