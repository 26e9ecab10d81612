/*
 * Runs the whole game against a small HTTP server in the same process and measures how long its
 * frames take while downloads arrive. StartWebBenchmarkServer prepares the answers and starts an
 * accepting thread, which gives each connection its own thread in Serve. RunWebBenchmark then
 * drives the game's frames, adds requests that stall on purpose, and waits for the icons and the
 * stalled requests to finish. At the end g_stop releases the serving threads so that they can be
 * joined.
 */
#include "app/WebBenchmark.h"

#include <SDL.h>
#include <SDL_image.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BenchStats.h"
#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"
#include "ui/moregame/DownloadJson.h"
#include "ui/moregame/MoreGameMgr.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kGames = 200;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Read by the accepting and serving threads and set once by the benchmark, hence atomic. The loops
// that stall a client check it on each pass.
std::atomic<bool> g_stop{false};
std::string g_icon;  // a 512 x 512 PNG, the largest icon the game takes
std::string g_list;

std::string MakeIcon() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA32);
    // Stripes, so the PNG does not compress to nothing.
    for (int y = 0; y < 512; ++y) {
        SDL_Rect row{0, y, 512, 1};
        SDL_FillRect(s, &row, SDL_MapRGBA(s->format, y & 0xFF, (y * 7) & 0xFF, (y * 13) & 0xFF, 0xFF));
    }
    std::string bytes = game::DownloadJson::EncodePng(s);
    SDL_FreeSurface(s);
    return bytes;
}

// send may take only part of the bytes, so the rest is sent in further rounds. MSG_NOSIGNAL turns
// a connection closed by the client into a false result instead of a signal that would end the
// process; the slow and endless answers stop on that result.
bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void Answer(int fd, const std::string& body) {
    SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body);
}

// One connection: the request line picks the behaviour.
void Serve(int fd) {
    char buffer[4096];
    std::string request;
    // A request can arrive in pieces, so reading goes on until the blank line that ends the
    // headers, the size limit, or the end of the connection.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < sizeof buffer) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // With no space in the request, find returns npos and adding 1 wraps it to 0, which the next
    // line takes as no path. For "GET /slow HTTP/1.1" start is 4 and end is 9, giving "/slow".
    const size_t start = request.find(' ') + 1, end = request.find(' ', start);
    const std::string path = start && end != std::string::npos ? request.substr(start, end - start) : "";
    if (path.ends_with("cfg/GetGameCount.json")) {
        Answer(fd, std::to_string(kGames));
    } else if (path.ends_with("cfg/more_game.json")) {
        Answer(fd, g_list);
    } else if (path.find("icon_ms/") != std::string::npos) {
        Answer(fd, g_icon);
    } else if (path.starts_with("/slow")) {  // headers, then a byte a second
        // The promised length is far more than is sent at this rate, so the client sees an answer
        // that keeps moving but does not complete.
        SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        while (!g_stop && SendAll(fd, "x")) std::this_thread::sleep_for(1s);
    } else if (path.starts_with("/endless")) {  // more than any cap allows, as fast as it goes
        SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n");
        const std::string chunk(64 * 1024, 'y');
        while (!g_stop && SendAll(fd, chunk)) {
        }
    } else if (path.starts_with("/silent")) {  // never answers
        while (!g_stop) std::this_thread::sleep_for(50ms);
    } else {
        Answer(fd, "Ok");
    }
    ::close(fd);
}

int g_listenFd = -1;
std::thread g_acceptor;
// Appended to by the accepting thread alone; the benchmark touches it only after that thread has
// been joined.
std::vector<std::thread> g_connections;

}  // namespace

// Returns the port the server listens on, or 0 when the socket could not be set up, in which case
// no thread is started.
int StartWebBenchmarkServer() {
    // The icon and the list are built before the accepting thread exists, so the serving threads
    // can read them without a lock.
    g_icon = MakeIcon();
    nlohmann::json list = nlohmann::json::array();
    for (int id = 1; id <= kGames; ++id)
        list.push_back({{"id", id},
                        {"pkg_name", "com.example.game" + std::to_string(id)},
                        {"name", "Game " + std::to_string(id)},
                        {"game_type", 1},
                        {"game_group", id},
                        {"version", 1}});
    g_list = list.dump();
    g_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname reads the choice back into addr.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (g_listenFd < 0 || ::bind(g_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(g_listenFd, 64) != 0 ||
        ::getsockname(g_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return 0;
    g_acceptor = std::thread([] {
        while (!g_stop) {
            const int fd = ::accept4(g_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) break;
            // Finished threads stay in the vector until the end, so this limits the connections
            // served over the whole run, not those open at once.
            if (g_connections.size() < 512)
                g_connections.emplace_back(Serve, fd);
            else
                ::close(fd);
        }
    });
    return ntohs(addr.sin_port);
}

int RunWebBenchmark(platform::App& app) {
    const std::string base = game::PlayerPrefsMgr::GetString(game::MoreGameMgr::kReportKey);
    // The first frames boot the game (packages, tables, managers): counted apart.
    constexpr int kBootFrames = 120;
    std::vector<double> boot, frames, iconFrames;
    int iconsBefore = 0;
    int stallsAnswered = 0;
    bool stallsSent = false;
    int maxPending = 0;
    const auto start = Clock::now();
    auto next = Clock::now();
    // The run ends early once the icons and the stalled requests are done; 40 s is the limit when
    // they are not.
    for (int f = 0; Clock::now() - start < 40s; ++f) {
        if (!stallsSent && f == 120) {
            // Requests that stall while the promotion downloads: each must end within its bounds.
            for (const char* path : {"/silent", "/slow", "/endless", "/silent2", "/slow2"})
                game::DownloadJson::DownJson(base + path,
                                             [&stallsAnswered](const std::string&) { ++stallsAnswered; });
            stallsSent = true;
        }
        maxPending = std::max(maxPending, static_cast<int>(platform::WebClient::Instance().Pending()));
        const auto t0 = Clock::now();
        app.RunFrame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        int icons = 0;
        for (const auto& g : game::MoreGameMgr::Games()) icons += g.img;
        (f < kBootFrames ? boot : frames).push_back(ms);
        // A rise in the icon count during RunFrame marks this as a frame that took in at least one
        // icon.
        if (icons > iconsBefore) iconFrames.push_back(ms);
        iconsBefore = icons;
        if (icons == kGames && stallsAnswered == 5) break;
        // The deadline advances from the previous deadline, not from now, so the pace holds on
        // average: after a 20 ms frame the next one starts at once and has about 13.3 ms to its
        // own deadline.
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    const double sec = std::chrono::duration<double>(Clock::now() - start).count();
    int icons = 0;
    for (const auto& g : game::MoreGameMgr::Games()) icons += g.img;
    const size_t over = static_cast<size_t>(
        std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kFrameBudgetMs; }));
    std::printf("web frames: %zu frames paced at 60 Hz over %.1f s of real time, after %d frames of boot\n",
                frames.size(), sec, kBootFrames);
    std::printf(
        "  cross-promotion: %zu games listed, %d of %d icons of 512 x 512 checked, decoded, re-encoded "
        "and saved\n",
        game::MoreGameMgr::Games().size(), icons, kGames);
    std::printf(
        "  stalled requests (silent, a byte a second, endless): %d of 5 ended; at most %d requests in "
        "flight\n",
        stallsAnswered, maxPending);
    auto line = [](const char* what, const std::vector<double>& v) {
        std::printf("  %-36s median %.3f ms, p99 %.3f ms, max %.3f ms (%zu frames)\n", what,
                    Percentile(v, 0.5), Percentile(v, 0.99),
                    v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()), v.size());
    };
    line("frame time after boot:", frames);
    line("frames that took in a saved icon:", iconFrames);
    line("boot frames (not counted):", boot);
    std::printf("  frames after boot over 16.7 ms: %zu\n", over);
    // The flag is set first so that the stalling loops end, and shutting down the listening socket
    // wakes the blocked accept. The acceptor is joined before the connection list is walked, since
    // it could still be adding to it.
    g_stop = true;
    platform::WebClient::Instance().Shutdown();
    ::shutdown(g_listenFd, SHUT_RDWR);
    ::close(g_listenFd);
    if (g_acceptor.joinable()) g_acceptor.join();
    for (std::thread& t : g_connections) t.join();
    // Slow frames are reported but do not fail the run; only missing icons or unanswered stalled
    // requests do.
    return icons == kGames && stallsAnswered == 5 ? 0 : 1;
}

}  // namespace app
