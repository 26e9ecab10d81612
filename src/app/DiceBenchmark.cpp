/*
 * Lets DiceBot play the dice game and prints the results, in two ways. RunDiceBalance plays the
 * rules alone, with its own bus, a temporary store, a virtual clock and BalanceWindows answering
 * in place of the real windows, and reports how the runs went. RunDiceFrameBenchmark drives a
 * running platform::App frame by frame and reports the time and allocations of each frame. Both
 * share the static state of DiceRunState and DiceMerge, and give the bot a move only when no merge
 * steps are pending.
 */
#include "app/DiceBenchmark.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/AllocationCounter.h"
#include "app/BenchStats.h"
#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "dice/Dice.h"
#include "dice/DiceBot.h"
#include "gui/Gui.h"
#include "platform/Platform.h"
#include "ui/Ui.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Returns the highest face on the board, or 0 when there is none; pieces with an id above 7 are
// left out.
int TopFace() {
    int top = 0;
    game::DiceBoard::ForEach([&](game::UIDiceGrid& d) {
        if (d._ID <= 7) top = std::max(top, d._ID);
    });
    return top;
}

// Stands in for the windows around a run: the no-move notice closes at once, continues are
// declined, the result window counts the run and closes. Callbacks run after the dispatch.
class BalanceWindows : public game::MessageReceiver {
  public:
    BalanceWindows() {
        for (game::MsgID id : {game::MsgID::DiceOpenNullStep, game::MsgID::DiceOpenContinue})
            RegisterHandler<game::MsgInt2Cb>(id, [this](game::MsgInt2Cb& m) -> game::IMessageResult* {
                // The handler only stores the callback. RunDiceBalance calls RunPending later in
                // its pass, when the code that sent the message has returned.
                pending.push_back(m.Cb);
                return nullptr;
            });
        RegisterHandler<game::MsgInt2Cb>(game::MsgID::DiceOpenResultWnd,
                                         [this](game::MsgInt2Cb& m) -> game::IMessageResult* {
                                             // RunDiceBalance waits for this number to change to
                                             // know that a run is over.
                                             ++results;
                                             game::DiceRunState::RunsThisStart += 1;
                                             pending.push_back(m.Cb);
                                             return nullptr;
                                         });
        RegisterHandler(game::MsgID::DiceRestart, [](game::IMessage&) -> game::IMessageResult* {
            // Without this, the loop in RunDiceBalance would not ask the bot for another move
            // after a restart.
            game::DiceRunState::Playing = true;
            return nullptr;
        });
    }
    // Runs the callbacks in the order they came. Each is moved out and erased before it is called,
    // because it may send messages that add to the list and move its storage. Callbacks added that
    // way are run in the same call.
    void RunPending() {
        while (!pending.empty()) {
            auto cb = std::move(pending.front());
            pending.erase(pending.begin());
            if (cb) cb();
        }
    }
    std::vector<game::MsgCallback> pending;
    int results = 0;
};

struct RunStats {
    int moves = 0;
    int score = 0;
    int top = 0;
    double mergesPerMove = 0;
};

// Prints one line of the table. With the ten values 1 to 10, the nearest-rank median is 6 and p90
// is 9. The number of decimals is passed once for each figure because each %9.*f takes its own.
void Row(const char* what, const std::vector<double>& v, int decimals) {
    const double best = v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    std::printf("  %-16s median %9.*f   p90 %9.*f   best %9.*f\n", what, decimals, Percentile(v, 0.5),
                decimals, Percentile(v, 0.9), decimals, best);
}

}  // namespace

int RunDiceBalance(int runs, uint64_t seed) {
    platform::Log::SetQuiet(true);
    // The process id keeps benchmarks running side by side out of each other's folder. Anything
    // left there is deleted first, so each start begins with an empty store.
    const auto dir =
        std::filesystem::temp_directory_path() / ("mergeduo-dicebench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    platform::KeyValueStore::Instance().Open(dir / "prefs.db");
    // Set in the store and through PlayerPrefsMgr before the first move, so the tutorial counts as
    // done whichever of the two is read.
    platform::KeyValueStore::Instance().SetInt(game::DiceRunState::kGuide, 1);
    game::PlayerPrefsMgr::SetInt(game::DiceRunState::kGuide, 1);
    // Seeded before ResetRun, so whatever is drawn from here on follows from the seed and a
    // balance table can be repeated.
    platform::Random::Seed(seed);
    game::MessageBus bus;
    BalanceWindows windows;

    std::vector<RunStats> stats;
    int64_t movesTotal = 0;
    const auto start = Clock::now();
    game::DiceMerge::ResetRun();
    game::DiceRunState::Playing = true;
    // Carries on from one run to the next, so the game's clock does not jump back between runs.
    double now = 0;
    for (int run = 0; run < runs; ++run) {
        RunStats s;
        const int64_t mergesBefore = game::DiceMerge::MergesTotal;
        const int resultsBefore = windows.results;
        // The pass that reports the result is still finished, so RunPending answers the result
        // window before the next run is started.
        while (windows.results == resultsBefore) {
            if (game::DiceRunState::Playing && game::DiceMerge::PendingSteps == 0) {
                game::DiceMove move;
                if (!game::DiceBot::Choose(move)) break;  // cannot happen: a full board ends first
                game::DiceBot::Play(move);
                ++s.moves;
                s.top = std::max(s.top, TopFace());
                s.score = std::max(s.score, game::DiceRunState::Score());
            }
            // Delayed steps of the chain and the end of the run, in 0.1 s of virtual time.
            now += 0.1;
            // The frame time and the timers have to advance by the same 0.1 s, or delayed steps
            // would drift from the clock.
            platform::Time::BeginFrame(now, now);
            gui::Timers::inst().Update(0.1f);
            // Read again because the timers may have merged more pieces, and before RunPending,
            // whose callbacks may already begin the next run.
            s.top = std::max(s.top, TopFace());
            s.score = std::max(s.score, game::DiceRunState::Score());
            windows.RunPending();
            bus.OnUpdate(16);
        }
        // MergesTotal keeps counting across runs, so a run's share is the difference from its
        // start. A run without moves gives 0 instead of a division by zero.
        s.mergesPerMove =
            s.moves ? static_cast<double>(game::DiceMerge::MergesTotal - mergesBefore) / s.moves : 0;
        movesTotal += s.moves;
        stats.push_back(s);
    }
    const double sec = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> moves, scores, tops, mpm;
    for (const RunStats& s : stats) {
        moves.push_back(s.moves);
        scores.push_back(s.score);
        tops.push_back(s.top);
        mpm.push_back(s.mergesPerMove);
    }
    std::printf("dice balance: %d runs by the bot (continues declined), seed %llu\n", runs,
                static_cast<unsigned long long>(seed));
    Row("moves per run", moves, 0);
    Row("final score", scores, 0);
    Row("top face", tops, 0);
    Row("merges per move", mpm, 2);
    int sevens = 0;
    for (double t : tops) sevens += t >= 7;
    std::printf("  runs reaching a 7: %d of %d\n", sevens, runs);
    std::printf("  bot speed: %.0f moves/s (rules only, %lld moves in %.2f s)\n",
                movesTotal / std::max(sec, 1e-9), static_cast<long long>(movesTotal), sec);
    // The store's file lies in the temporary folder, so it is closed before the folder is deleted.
    platform::KeyValueStore::Instance().Close();
    std::filesystem::remove_all(dir);
    return 0;
}

int RunDiceFrameBenchmark(platform::App& app) {
    // Boot and open the play screen with the tutorial done.
    auto frames = [&app](int n) {
        for (int i = 0; i < n; ++i) app.RunFrame();
    };
    // The app is given 300 frames to boot, which is 5 s at 60 frames per virtual second, before
    // the preference is set and the play screen opened.
    frames(300);
    platform::KeyValueStore::Instance().SetInt(game::DiceRunState::kGuide, 1);
    game::PlayerPrefsMgr::SetInt(game::DiceRunState::kGuide, 1);
    game::MsgSender::SendNil(game::MsgID::OpenDiceWnd);
    frames(120);
    // Windows that open over the board are closed by the bot as a player would: the start window by
    // a tap while nothing covers it, the notices and the result by their button, an ad once it lets
    // itself be closed; the continue offer is left to count down.
    auto closeWindows = [] {
        // The message is ignored on purpose: most attempts find no such window or button, and that
        // is no failure here.
        std::string error;
        gui::Automation::Click("AdOverlay/_TopBar/_CloseBtn", error);
        if (!game::WindowManager::Instance) return;
        int showing = 0;
        for (const auto& w : game::WindowManager::Instance->LiveWindows())
            showing += w.name != "DiceMain" && w.showing;
        for (const auto& w : game::WindowManager::Instance->LiveWindows()) {
            if (w.name == "DiceMain" || !w.showing) continue;
            if (w.name == "TargetWnd") {
                // A count of 1 means the start window is the only one showing besides DiceMain, so
                // nothing else is covering it.
                if (showing == 1) gui::Automation::Click(w.name, error);
            } else {
                gui::Automation::Click(w.name + "/_Content/_Continue", error);
            }
        }
    };
    // The warm-up plays at least one whole run, so the pools and caches reach what play needs (the
    // first bomb, rocket, firework, sound, notice and result each load their effects once).
    constexpr int kMinWarmupFrames = 3000, kMaxWarmupFrames = 30000;
    constexpr int kFrames = 6000;
    // The maximum doubles as the mark for "no run has ended yet". A first result at frame 5000
    // changes it to 5600, and one at frame 1000 to 3000, the minimum. If no run ends, the full
    // 30000 frames are used.
    int warmupFrames = kMaxWarmupFrames;
    std::vector<double> mergeFrames, allFrames;
    std::vector<uint64_t> allocs;
    // A window builds its view when it opens (and drops it when it closes): frames that open one
    // are counted apart from play.
    uint64_t windowAllocs = 0;
    int windowFrames = 0;
    int moves = 0;
    const auto start = Clock::now();
    // The limit is worked out anew on each pass, so a shorter warm-up brings the end forward and
    // 6000 frames are still measured.
    for (int f = 0; f < warmupFrames + kFrames; ++f) {
        // Ten more seconds after the first result, so its window closes and pays before measuring.
        if (warmupFrames == kMaxWarmupFrames && game::DiceRunState::RunsThisStart > 0)
            warmupFrames = std::max(f + 600, kMinWarmupFrames);
        // The bot's move and the clicks below come before the readings are taken, so their own
        // cost stays out of the frame's time and allocations.
        if (game::DiceRunState::InputAllowed() && game::DiceMerge::PendingSteps == 0) {
            game::DiceMove move;
            if (game::DiceBot::Choose(move)) {
                game::DiceBot::Play(move);
                ++moves;
            }
        }
        if (f % 60 == 0) closeWindows();
        // Read before the frame runs, so a frame that finishes the last pending step still counts
        // as a merge frame.
        const bool merging = game::DiceMerge::PendingSteps > 0;
        const uint64_t a0 = AllocationCount();
        const uint64_t views0 = game::WindowBase::ViewsBuilt();
        const auto t0 = Clock::now();
        app.RunFrame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const uint64_t a1 = AllocationCount();
        if (f < warmupFrames) continue;
        allFrames.push_back(ms);
        if (merging) mergeFrames.push_back(ms);
        // Such a frame keeps its place in the timings above; only its allocations are set apart.
        // The sizes of allocs and windowFrames therefore add up to kFrames.
        if (game::WindowBase::ViewsBuilt() != views0) {
            ++windowFrames;
            windowAllocs += a1 - a0;
            continue;
        }
        allocs.push_back(a1 - a0);
    }
    // Covers the warm-up as well, and so does the count of moves, so the rates below divide like
    // by like. With 3000 + 6000 frames the virtual time is 9000 / 60 = 150 s, and 300 moves would
    // print as 2.0 per virtual second.
    const double sec = std::chrono::duration<double>(Clock::now() - start).count();
    double playAllocs = 0;
    for (uint64_t a : allocs) playAllocs += static_cast<double>(a);
    std::printf("dice frames: %d frames after %d of warm-up, %d bot moves\n", kFrames, warmupFrames, moves);
    std::printf(
        "  bot moves per second (headless, animations at game speed): %.1f per virtual s, %.0f per real s\n",
        moves / ((kFrames + warmupFrames) / 60.0), moves / std::max(sec, 1e-9));
    std::printf("  frame update during merges: median %.3f ms, p99 %.3f ms (%zu frames)\n",
                Percentile(mergeFrames, 0.5), Percentile(mergeFrames, 0.99), mergeFrames.size());
    std::printf("  frame update, all frames:   median %.3f ms, p99 %.3f ms\n", Percentile(allFrames, 0.5),
                Percentile(allFrames, 0.99));
    // Percentile works on doubles, so the counts are copied over.
    std::vector<double> allocFrames(allocs.begin(), allocs.end());
    size_t quiet = 0;
    for (uint64_t a : allocs) quiet += a == 0;
    std::printf("  allocations per frame after warm-up: %.2f (%.0f in %d frames)\n",
                (playAllocs + static_cast<double>(windowAllocs)) / kFrames,
                playAllocs + static_cast<double>(windowAllocs), kFrames);
    // The lower bound of 1 avoids dividing by zero if every measured frame opened a window.
    std::printf("    play frames: %.2f on average, median %.0f, p99 %.0f; %zu of %zu allocate nothing\n",
                playAllocs / static_cast<double>(std::max<size_t>(allocs.size(), 1)),
                Percentile(allocFrames, 0.5), Percentile(allocFrames, 0.99), quiet, allocs.size());
    std::printf("    frames that open a window (its view is built): %d, %.0f allocations each\n",
                windowFrames, windowFrames ? static_cast<double>(windowAllocs) / windowFrames : 0.0);
    return 0;
}

}  // namespace app
