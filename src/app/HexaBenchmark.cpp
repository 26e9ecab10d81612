/*
 * Plays the hexa mode with a greedy bot and prints figures, either on the balance of the rules or
 * on their speed and that of the play screen. Choose scores the placements of the current piece
 * with Worth, and BotMove makes the best one and schedules the merge check. PlayRun repeats this
 * with queued steps drained after each move; the play screen instead lets them run in virtual
 * time. The board, generator and schedule are shared static state, so each part has to reset them
 * and set the schedule's mode before it plays.
 */
#include "app/HexaBenchmark.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "app/AllocationCounter.h"
#include "app/BenchStats.h"
#include "core/Core.h"
#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "gui/Gui.h"
#include "hexa/DropTargets.h"
#include "hexa/Hexa.h"
#include "platform/Platform.h"
#include "ui/Ui.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// A move's worth: merging now beats building up, bigger numbers beat smaller, and a block next to
// its equals beats a lonely one.
int Worth(int key, int num, int skipKey) {
    // Static so that scoring many placements reuses the same memory. Cell keys index seen
    // directly, so they must stay below 24.
    static std::vector<int> keys;
    static std::array<bool, 24> seen;
    keys.clear();
    seen.fill(false);
    // The cell being scored and its partner count as already visited, which keeps them out of the
    // group search.
    seen[static_cast<size_t>(key)] = true;
    if (skipKey) seen[static_cast<size_t>(skipKey)] = true;
    game::DropTargets::CollectEqual(key, num, keys, seen);
    // The extra one is the block about to be placed, which is not on the board yet.
    const int group = static_cast<int>(keys.size()) + 1;
    int occupied = 0;
    for (int dir = 1; dir <= 6; ++dir)
        if (game::HexaBoard::Neighbour(dir, key) != game::HexaBoard::Side::Empty) ++occupied;
    // A group of three or more outweighs everything else. Number 5 in a group of 3 gives 1000 +
    // 100 + 3 = 1103; in a group of 2 with four sides occupied it gives 80 + 20 - 5 = 95.
    if (group >= 3) return 1000 + num * 20 + group;
    return group * 40 + occupied * 5 - num;
}

// keyA 0 means no move, and keyB 0 means a single piece, which fills one cell.
struct Move {
    int keyA = 0, keyB = 0;
    game::BlockRotation rotation = game::BlockRotation::NONE;
};

// The bot's choice for the piece in the tray; keyA 0 when nothing fits.
Move Choose(const game::BlockData& p) {
    Move best;
    // Lower than the scores Worth gives, so the first placement that fits is accepted. Later ones
    // must be strictly better, so ties go to the lowest key and rotation.
    int bestWorth = -1000000;
    for (int key = 1; key <= game::HexaBoard::kCells; ++key) {
        if (game::HexaBoard::TryGetBlock(key)) continue;
        if (p.IsSingle) {
            // A bomb is worth 0 everywhere, so it lands in the first empty cell.
            const int w = p.IsBomb() ? 0 : Worth(key, p.NumA, 0);
            if (w > bestWorth) bestWorth = w, best = {key, 0, game::BlockRotation::NONE};
            continue;
        }
        for (int r = 0; r < 6; ++r) {
            const auto rot = static_cast<game::BlockRotation>(r);
            // 0 means there is no cell on that side, so the pair would hang over the edge.
            const int other = game::HexaBoard::PairNeighbour(key, rot);
            if (!other || game::HexaBoard::TryGetBlock(other)) continue;
            // The lower number merges first: count it as it stands, the other beside it.
            const int w = Worth(key, p.NumA, other) + Worth(other, p.NumB, key);
            if (w > bestWorth) bestWorth = w, best = {key, other, rot};
        }
    }
    return best;
}

// Places the tray piece the bot's way; false when it fits nowhere.
bool BotMove() {
    game::BlockData* p = game::BlockGenerator::GetCurrent();
    const Move m = Choose(*p);
    if (!m.keyA) return false;
    p->Rotation = m.rotation;
    if (!game::HexaBoard::PlacePiece(*p, m.keyA, m.keyB)) return false;
    // Only after PlacePiece has succeeded; a refused piece stays current. p is not used from here
    // on.
    game::BlockGenerator::Discard();
    // Marks the board as busy during the 0.1 s before the merge check. The delayed step takes the
    // mark back before CheckLoop, so the two must stay paired.
    ++game::HexaBoard::ChainsPending;
    game::HexaSchedule::After(0.1f, [] {
        --game::HexaBoard::ChainsPending;
        game::HexaBoard::CheckLoop();
    });
    return true;
}

// The benchmark's settings live in a folder of their own, removed when it ends.
std::filesystem::path OpenScratchStore() {
    // A writable array, because mkdtemp fills in the X's in place. The returned pointer refers to
    // this array and is copied into a path before it goes away.
    char tmpl[] = "/tmp/mergeduo-hexa-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    // An empty path tells the caller that no folder was made and no store opened.
    if (!dir) return {};
    platform::KeyValueStore::Instance().Open(std::filesystem::path(dir) / "prefs.db");
    return dir;
}

// top is the highest number seen on the board after any move of the run, not just at its end;
// merges counts this run alone.
struct RunResult {
    int moves = 0;
    int score = 0;
    int top = 0;
    long long merges = 0;
};

// Needs the schedule in queued mode, so that Drain can run the delayed steps at once. The run ends
// when the piece fits nowhere, when no cell is empty, or at the move cap.
RunResult PlayRun() {
    game::HexaBoard::ClearAll();
    game::BlockGenerator::ResetForRun();
    game::HexaRunState::ClearMergeNums();
    game::HexaRunState::RunCount = 4;
    RunResult r;
    // MergesMade keeps counting across runs, so the run's share is the difference from this value.
    const long long mergesBefore = game::HexaBoard::MergesMade;
    for (;;) {
        if (!BotMove()) break;
        ++r.moves;
        // Runs the merge check that BotMove scheduled. Without it the next move would be chosen on
        // a board whose merges are still waiting.
        game::HexaSchedule::Drain();
        for (int key = 1; key <= game::HexaBoard::kCells; ++key)
            if (game::UIGrid* g = game::HexaBoard::TryGetBlock(key)) r.top = std::max(r.top, g->Num);
        if (game::BlockGenerator::EmptyCells == 0) break;
        // A stop for a run that would otherwise go on without end.
        if (r.moves > 100000) break;
    }
    r.score = game::HexaRunState::Score();
    r.merges = game::HexaBoard::MergesMade - mergesBefore;
    ++game::HexaRunState::GamesOver;
    return r;
}

// runs must be above 0, as the "best" column reads the largest element of each list;
// RunHexaBenchmark sees to that.
int Balance(int runs) {
    game::MessageBus bus;
    std::vector<double> moves, scores, tops, mpm;
    const auto start = Clock::now();
    long long allMoves = 0;
    for (int i = 0; i < runs; ++i) {
        const RunResult r = PlayRun();
        moves.push_back(r.moves);
        scores.push_back(r.score);
        tops.push_back(r.top);
        // One ratio per run, so the table shows the median of runs rather than a pooled average:
        // 30 merges in 40 moves enter as 0.75. A run without moves enters as 0.
        mpm.push_back(r.moves ? static_cast<double>(r.merges) / r.moves : 0);
        allMoves += r.moves;
    }
    const double sec = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("hexa balance: %d runs by the bot, continues declined (%lld moves in %.1f s)\n", runs,
                allMoves, sec);
    std::printf("%-22s %10s %10s %10s\n", "", "median", "p90", "best");
    // Numbers are formatted to text first, so rows with different precision share the same column
    // widths.
    auto row = [](const char* name, const std::vector<double>& v, const char* fmt) {
        char a[32], b[32], c[32];
        std::snprintf(a, sizeof a, fmt, Percentile(v, 0.5));
        std::snprintf(b, sizeof b, fmt, Percentile(v, 0.9));
        std::snprintf(c, sizeof c, fmt, *std::max_element(v.begin(), v.end()));
        std::printf("%-22s %10s %10s %10s\n", name, a, b, c);
    };
    row("run length (moves)", moves, "%.0f");
    row("final score", scores, "%.0f");
    row("top number reached", tops, "%.0f");
    row("merges per move", mpm, "%.2f");
    return 0;
}

int Speed() {
    // The rules alone, delayed steps drained at once.
    auto rulesBus = std::make_unique<game::MessageBus>();
    const auto start = Clock::now();
    long long total = 0;
    int runs = 0;
    // The clock is checked between runs only, so the last run is finished and the loop passes 2 s
    // a little. The rate therefore uses the time measured afterwards.
    while (std::chrono::duration<double>(Clock::now() - start).count() < 2.0) {
        total += PlayRun().moves;
        ++runs;
    }
    const double sec = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("hexa rules: %lld bot moves in %d runs, %.0f moves/s\n", total, runs, total / sec);
    // Released before the play screen's own bus is built, so the two never exist together.
    rulesBus.reset();

    // The real play screen, frame by frame: one move every 0.5 s of virtual time.
    game::HexaSchedule::SetQueued(false);
    // Drops steps left over from the rules part, which would otherwise act on the new screen's
    // board.
    game::HexaSchedule::Clear();
    // Declared before the managers and windows below, so it is destroyed after them.
    game::MessageBus bus;
    game::TimeMgr timer;
    game::TableStatusMgr tables;
    tables.InitMgr();
    auto windows = std::make_unique<game::WindowManager>();
    windows->InitMgr();
    gui::FontRegistry::Instance().RegisterFont("BLOCK_FONT", "Dosis-SemiBold.ttf");
    game::PlayerPrefsMgr::SetInt("HEXA_GUIDE", 5);
    game::HexaManager manager;
    manager.InitMgr();
    game::FlyMgr fly;
    fly.InitMgr();
    game::MsgSender::SendNil(game::MsgID::OpenHexaBlock);
    constexpr int kFrameMs = 16;
    // The warm-up plays long enough for the pools and caches to reach what play needs (the first
    // bomb, star, praise and reward each load their effects once).
    constexpr int kWarmup = 3000, kFrames = 6000;
    std::vector<double> chainMs;
    chainMs.reserve(kFrames);
    long long allocs = 0, allocsQuiet = 0, allocsWindows = 0;
    int quietFrames = 0, moveFrames = 0, boardsFilled = 0, windowFrames = 0;
    // A window builds its view when it opens (and drops it when it closes): frames that open one
    // are counted apart from play.
    double nowMs = 0;
    // Frames 0 to 2999 warm up and 3000 to 8999 are measured.
    for (int f = 0; f < kWarmup + kFrames; ++f) {
        const bool measure = f >= kWarmup;
        const uint64_t a0 = AllocationCount();
        const uint64_t views0 = game::WindowBase::ViewsBuilt();
        const auto t0 = Clock::now();
        bool moved = false;
        // 30 frames of 16 ms make 480 ms, the half second between moves.
        if (f % 30 == 0 && !game::BlockGenerator::InputLocked) {
            // From 20 blocks on the board is reset without trying a move, because the test stops
            // at its first true half.
            if (game::HexaBoard::Count() >= 20 || !BotMove()) {
                // Start again on a fresh board so the chains keep coming.
                game::HexaBoard::ClearAll();
                game::BlockGenerator::ResetForRun();
                ++boardsFilled;
            } else {
                moved = true;
                // The bot places pieces without going through the tray, so the tray must be told
                // to show the next one.
                if (game::HexaBlockWnd* w = manager.play(); w && w->touch()) w->touch()->tray().ShowPiece();
            }
        }
        nowMs += kFrameMs;
        // Time moves 16 ms per frame however long the frame really took, so the game plays at the
        // same pace on a slow machine. It is set first so that the updates below see this frame's
        // time.
        platform::Time::BeginFrame(nowMs / 1000.0, nowMs / 1000.0);
        timer.Tick(nowMs);
        bus.OnUpdate(kFrameMs);
        windows->OnUpdate(kFrameMs);
        gui::Automation::UpdateFrame(kFrameMs / 1000.0f);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const uint64_t da = AllocationCount() - a0;
        const bool windowOpened = game::WindowBase::ViewsBuilt() != views0;
        if (!measure) continue;
        // Read after the update, so a frame that finishes the last pending chain is not among
        // these.
        if (game::HexaBoard::ChainsPending > 0) chainMs.push_back(ms);
        allocs += static_cast<long long>(da);
        // Opening a window takes precedence: a frame that also had a bot move is counted here, and
        // not as a move frame.
        if (windowOpened) {
            ++windowFrames;
            allocsWindows += static_cast<long long>(da);
        } else if (moved) {
            ++moveFrames;
        } else {
            ++quietFrames;
            allocsQuiet += static_cast<long long>(da);
        }
    }
    std::printf("hexa play screen: %d frames (%d with a bot move, %d boards started again)\n", kFrames,
                moveFrames, boardsFilled);
    std::printf("  update in chains: median %.3f ms, p99 %.3f ms over %zu frames\n", Percentile(chainMs, 0.5),
                Percentile(chainMs, 0.99), chainMs.size());
    // Move frames and quiet frames together: with 60 window frames, 6000 - 60 = 5940.
    const int playFrames = kFrames - windowFrames;
    std::printf("  allocations per frame after warm-up: %.2f (%lld in %d frames)\n",
                static_cast<double>(allocs) / kFrames, allocs, kFrames);
    std::printf("    play frames: %.2f (%d frames; without a move: %.2f)\n",
                playFrames ? static_cast<double>(allocs - allocsWindows) / playFrames : 0.0, playFrames,
                quietFrames ? static_cast<double>(allocsQuiet) / quietFrames : 0.0);
    std::printf("    frames that open a window (its view is built): %d, %.0f allocations each\n",
                windowFrames, windowFrames ? static_cast<double>(allocsWindows) / windowFrames : 0.0);
    game::MsgSender::SendNil(game::MsgID::CloseHexaBlock);
    return 0;
}

}  // namespace

// A positive runs prints the balance table; 0 or less measures speed. The seed is fixed so that
// the random sequence starts the same each time, and the scratch store is opened before the first
// setting is written.
int RunHexaBenchmark(int runs) {
    platform::Log::SetQuiet(true);
    platform::Random::Seed(20261230);
    const std::filesystem::path scratch = OpenScratchStore();
    game::HexaSchedule::SetQueued(true);
    game::PlayerPrefsMgr::SetInt("HEXA_GUIDE", 5);
    const int rc = runs > 0 ? Balance(runs) : Speed();
    game::HexaSchedule::Clear();
    game::HexaSchedule::SetQueued(false);
    // Closed before its folder is removed, since the database file lies inside it.
    platform::KeyValueStore::Instance().Close();
    std::error_code ignored;
    // With an error_code, remove_all reports failure instead of throwing, so a folder that cannot
    // be deleted does not change the result.
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
    return rc;
}

}  // namespace app
