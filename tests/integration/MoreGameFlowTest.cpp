// Cross-promotion through the real binary against a real local HTTP server: the count, the list
// and the icons downloaded in the background, the menu's button, the window, a click, an install
// and its report; bad answers, a stalled server and a quit in the middle of it.
#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "ui/moregame/DownloadJson.h"

using testing_support::FreshDir;
using testing_support::GameProcess;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

std::string Png(int w, int h, uint32_t rgb) {
    return game::DownloadJson::SolidPng(w, h, rgb);
}

std::string Fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(MERGEDUO_SOURCE_DIR) / "tests/integration/fixtures/promo" / name,
                     std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

json Game(int id, const std::string& pkg, int group, int version = 1) {
    return {{"id", id},       {"pkg_name", pkg},     {"name", "Game " + std::to_string(id)},
            {"game_type", 1}, {"game_group", group}, {"version", version}};
}

// The publisher's server: what it serves is set by the test; it counts what it was asked.
class PromoServer {
  public:
    PromoServer() {
        server_.Get("/promo/cfg/GetGameCount.json", [this](const auto&, auto& res) {
            ++countHits;
            if (stallCount) {
                for (int i = 0; i < 400 && !stopping_; ++i) std::this_thread::sleep_for(25ms);
                return;
            }
            res.set_content(Get(count), "text/plain");
        });
        server_.Get("/promo/cfg/more_game.json", [this](const auto&, auto& res) {
            ++listHits;
            res.set_content(Get(list), "text/plain");
        });
        server_.Get(R"(/promo/icon_ms/(\d+)_s\.png)", [this](const httplib::Request& req, auto& res) {
            const int id = std::stoi(req.matches[1]);
            std::lock_guard lock(mutex_);
            ++iconHits[id];
            auto it = icons.find(id);
            if (it == icons.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
        server_.Get("/index.php/api/matrix_game/index", [this](const httplib::Request& req, auto& res) {
            std::string answer;
            {
                std::lock_guard lock(mutex_);
                reports.push_back(req.get_param_value("log"));
                answer = reportAnswer;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(reportDelayMs.load()));
            res.set_content(answer, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~PromoServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Get(const std::string& field) {
        std::lock_guard lock(mutex_);
        return field;
    }
    void Set(std::string& field, std::string value) {
        std::lock_guard lock(mutex_);
        field = std::move(value);
    }
    std::vector<std::string> Reports() {
        std::lock_guard lock(mutex_);
        return reports;
    }
    int IconHits(int id) {
        std::lock_guard lock(mutex_);
        return iconHits[id];
    }

    std::string count = "0", list = "[]", reportAnswer = "Ok";
    std::map<int, std::string> icons;
    std::atomic<int> countHits{0}, listHits{0}, reportDelayMs{0};
    std::atomic<bool> stallCount{false};

  private:
    std::mutex mutex_;
    std::map<int, int> iconHits;
    std::vector<std::string> reports;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
};

std::vector<std::string> Args(const std::filesystem::path& dir, const PromoServer& server,
                              const std::string& installed = "") {
    // A player past the first hours (three earlier starts), the day's gift taken and no ask on top.
    return {"--headless",
            "--data-dir",
            dir.string(),
            "--now",
            "2026-12-30T12:00:00",
            "--lang",
            "English",
            "--pref",
            "AutoFirst=3",
            "--pref",
            "_SignDay=99999",
            "--pref",
            "_StartPrompt=0",
            "--pref",
            "_MoreGameURL=\"" + server.Base() + "/promo/\"",
            "--pref",
            "_MatrixReportURL=\"" + server.Base() + "\"",
            "--pref",
            "_InstalledApps=\"" + installed + "\"",
            "--script",
            "-"};
}

// Sends a command that answers with one DUMP line and returns its JSON.
json Dump(GameProcess& game, const std::string& what) {
    game.Send("dump " + what + "\n");
    std::string line;
    if (!game.WaitForLine("DUMP ", line, 10000)) return {};
    return json::parse(line.substr(5));
}

json Prefs(GameProcess& game) {
    return Dump(game, "prefs")["prefs"];
}

// Runs game time in small steps until done() holds for the saved settings or 10 s of real time pass.
template <class Done>
json WaitForPrefs(GameProcess& game, Done done) {
    json prefs;
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        game.Send("wait 100\n");
        prefs = Prefs(game);
        if (done(prefs)) break;
        std::this_thread::sleep_for(20ms);
    }
    return prefs;
}

json SavedGames(const json& prefs) {
    if (!prefs.contains("MoreGameKey")) return json::array();
    return json::parse(prefs["MoreGameKey"].get<std::string>())["target"];
}

int IconsDone(const json& prefs) {
    int n = 0;
    for (const auto& g : SavedGames(prefs)) n += g["img"].get<int>();
    return n;
}

json FindNamed(const json& node, const std::string& name) {
    if (node.value("name", "") == name) return node;
    for (const auto& c : node.value("children", json::array()))
        if (auto found = FindNamed(c, name); !found.is_null()) return found;
    return nullptr;
}

}  // namespace

TEST(MoreGameFlow, PromotedGamesDownloadShowAndRewardTheirInstall) {
    PromoServer server;
    server.Set(server.count, "4");
    server.Set(server.list,
               json::array({Game(1, "com.example.alpha", 1), Game(2, "com.example.beta", 1),
                            Game(3, "com.example.installed", 2), Game(4, "com.example.delta", 3)})
                   .dump());
    // Icons of our own fixture games.
    const char* art[] = {"bubble", "tower", "garden", "star"};
    for (int id : {1, 2, 3, 4}) server.icons[id] = Fixture(std::string(art[id - 1]) + ".png");
    auto dir = FreshDir("promo-flow");
    GameProcess game(Args(dir, server, "com.example.installed"));

    // The installed game is never added; the three others get their icons, one a frame.
    json prefs = WaitForPrefs(game, [](const json& p) { return IconsDone(p) == 3; });
    ASSERT_EQ(IconsDone(prefs), 3) << prefs.dump();
    std::vector<int> ids;
    for (const auto& g : SavedGames(prefs)) ids.push_back(g["id"]);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4}));
    for (int id : {1, 2, 4})
        EXPECT_TRUE(std::filesystem::exists(dir / (std::to_string(id) + "_s.png"))) << id;
    EXPECT_EQ(server.IconHits(3), 0);

    // The menu's button appears with the number of games left to install.
    game.Send("wait 100\n");
    json button = Dump(game, "ui MenuWnd/_MoreGameBtn")["ui"];
    EXPECT_TRUE(button["visible"]);
    EXPECT_EQ(button["text"], "3");

    // The window offers one game of group 1 and the game of group 3.
    game.Send("click MenuWnd/_MoreGameBtn\nwait 500\n");
    json list = Dump(game, "ui MoreGameWnd2/_List2")["ui"];
    ASSERT_EQ(list["children"].size(), 2u) << list.dump();
    std::set<std::string> names;
    for (const auto& item : list["children"]) names.insert(FindNamed(item, "_Name")["text"]);
    EXPECT_TRUE(names.count("Game 4")) << list.dump();
    EXPECT_TRUE(names.count("Game 1") + names.count("Game 2") == 1) << list.dump();
    EXPECT_EQ(FindNamed(Dump(game, "ui MoreGameWnd2")["ui"], "_DescLab")["text"].get<std::string>().find(
                  "0/3") != std::string::npos,
              true);

    // A tap on the first game goes to its store page and counts the click.
    const json& first = list["children"][0];
    const std::string clickedName = FindNamed(first, "_Name")["text"];
    const int clickedId = clickedName.back() - '0';
    const std::string clickedPkg = clickedId == 1   ? "com.example.alpha"
                                   : clickedId == 2 ? "com.example.beta"
                                                    : "com.example.delta";
    game.Send("tap " + std::to_string(first["rx"].get<int>() + 200) + " " +
              std::to_string(first["ry"].get<int>() + 60) + "\nwait 100\n");
    prefs = Prefs(game);
    for (const auto& g : SavedGames(prefs))
        EXPECT_EQ(g["_ClickNum"], g["id"] == clickedId ? 1 : 0) << g.dump();

    // The player installs it and comes back: one task step, one install reported and acknowledged.
    game.Send("trace msgs on\npref _InstalledApps \"com.example.installed," + clickedPkg +
              "\"\nfocus 0\nfocus 1\nwait 100\ntrace msgs off\n");
    prefs = WaitForPrefs(game, [&](const json&) { return !server.Reports().empty(); });
    prefs = WaitForPrefs(game, [](const json& p) { return p.value("_Matrix_daily_new_user", -1) == 0; });
    EXPECT_EQ(server.Reports(), (std::vector<std::string>{"1|desktop"}));
    EXPECT_EQ(prefs.value("_Matrix_daily_new_user", -1), 0);
    auto r = game.Wait(10000);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int downloads = 0, reports = 0;
    for (const std::string& line : r.Lines("MSG ")) {
        json m = json::parse(line.substr(4));
        if (m["name"] == "CompleteTask" && m["payload"]["Type"] == 8) ++downloads;
        if (m["name"] == "UpdateMatrixGame" && m["payload"]["Value"] == 1) ++reports;
    }
    EXPECT_EQ(downloads, 1) << r.out;
    EXPECT_EQ(reports, 1) << r.out;
    json last;
    for (const std::string& line : r.Lines("DUMP ")) last = json::parse(line.substr(5));
    for (const auto& g : SavedGames(last["prefs"])) EXPECT_EQ(g["_ClickNum"], 0) << g.dump();
}

TEST(MoreGameFlow, ACountOfNothingFetchesNoList) {
    for (const char* count : {"0", "", "x", "12x"}) {
        PromoServer server;
        server.Set(server.count, count);
        auto dir = FreshDir("promo-count");
        GameProcess game(Args(dir, server));
        WaitForPrefs(game, [&](const json&) { return server.countHits > 0; });
        game.Send("wait 500\n");
        json prefs = Prefs(game);
        auto r = game.Wait(10000);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(server.countHits, 1) << count;
        EXPECT_EQ(server.listHits, 0) << count;
        EXPECT_FALSE(prefs.contains("MoreGameKey")) << count;
    }
}

TEST(MoreGameFlow, ABadIconEndsTheChainAndANewVersionFetchesTheIconAgain) {
    PromoServer server;
    server.Set(server.count, "2");
    server.Set(server.list, json::array({Game(1, "com.example.alpha", 1), Game(2, "com.example.beta", 2),
                                         Game(3, "com.example.gamma", 3)})
                                .dump());
    server.icons[1] = Png(64, 64, 0x3BB273);
    server.icons[2] = "<html>moved</html>";
    server.icons[3] = Png(64, 64, 0xF2C14E);
    auto dir = FreshDir("promo-icons");
    {
        GameProcess game(Args(dir, server));
        json prefs = WaitForPrefs(game, [&](const json&) { return server.IconHits(2) > 0; });
        game.Send("wait 500\n");
        prefs = Prefs(game);
        ASSERT_EQ(game.Wait(10000).exitCode, 0);
        std::vector<int> done;
        for (const auto& g : SavedGames(prefs)) done.push_back(g["img"]);
        EXPECT_EQ(done, (std::vector<int>{1, 0, 0}));  // the chain stopped at the bad icon
        EXPECT_FALSE(std::filesystem::exists(dir / "2_s.png"));
        EXPECT_FALSE(std::filesystem::exists(dir / "2_s.png.part"));
        EXPECT_EQ(server.IconHits(3), 0);
    }
    // The next run: game 1 has a new version, so its icon comes again; the others now arrive.
    server.icons[2] = Png(64, 64, 0xFF7A59);
    server.Set(server.list, json::array({Game(1, "com.example.alpha", 1, 2), Game(2, "com.example.beta", 2),
                                         Game(3, "com.example.gamma", 3)})
                                .dump());
    GameProcess game(Args(dir, server));
    json prefs = WaitForPrefs(game, [](const json& p) { return IconsDone(p) == 3; });
    ASSERT_EQ(game.Wait(10000).exitCode, 0);
    EXPECT_EQ(IconsDone(prefs), 3) << prefs.dump();
    EXPECT_EQ(server.IconHits(1), 2);
    EXPECT_EQ(server.IconHits(2), 2);
    EXPECT_EQ(server.IconHits(3), 1);
}

TEST(MoreGameFlow, InstallsAreReportedOneAtATimeAndKeptUntilOk) {
    PromoServer server;
    server.Set(server.reportAnswer, "busy");
    auto dir = FreshDir("promo-report");
    GameProcess game(Args(dir, server));
    // A refused report keeps the count; the next one sends the sum.
    game.Send("wait 2000\nsend UpdateMatrixGame 2\n");
    json prefs = WaitForPrefs(game, [&](const json&) { return server.Reports().size() == 1; });
    // Frames in real time until the refusal has surely come back.
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(100ms);
        game.Send("wait 50\n");
    }
    EXPECT_EQ(Prefs(game).value("_Matrix_daily_new_user", -1), 2);
    server.Set(server.reportAnswer, "Ok");
    server.reportDelayMs = 300;
    // Two installs while one report is on its way: the second waits, and goes once the first is Ok.
    game.Send("send UpdateMatrixGame 1\nsend UpdateMatrixGame 1\nwait 50\n");
    EXPECT_EQ(Prefs(game).value("_Matrix_daily_new_user", -1), 4);  // stored before any answer
    prefs = WaitForPrefs(game, [](const json& p) { return p.value("_Matrix_daily_new_user", -1) == 0; });
    EXPECT_EQ(prefs.value("_Matrix_daily_new_user", -1), 0);
    EXPECT_EQ(server.Reports(), (std::vector<std::string>{"2|desktop", "3|desktop", "1|desktop"}));
    ASSERT_EQ(game.Wait(10000).exitCode, 0);
}

TEST(MoreGameFlow, AQuitWhileTheServerStallsExitsAtOnce) {
    PromoServer server;
    server.stallCount = true;
    auto dir = FreshDir("promo-stall");
    GameProcess game(Args(dir, server));
    WaitForPrefs(game, [&](const json&) { return server.countHits > 0; });
    ASSERT_EQ(server.countHits, 1);
    const auto start = std::chrono::steady_clock::now();
    game.Send("wait 100\nquit\n");
    auto r = game.Wait(10000);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The stalled request would hold on for 10 s; the quit does not wait for it.
    EXPECT_LT(took, 3s);
}
