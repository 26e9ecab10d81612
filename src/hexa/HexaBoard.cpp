/*
 * Keeps the 23 cells as a static table of block pointers and works out what follows a placement.
 * CheckLoop looks for one group of three or more equal numbers, MergeGroup folds it into a single
 * block and schedules CheckLoop again, until a search finds no group and the chain is reported,
 * saved and passed to BlockGenerator. PlacedKeyA, PlacedKeyB and ComboCount carry the state from
 * one step to the next, and the searches share one set of scratch buffers. Removed blocks go to
 * the pool at once or stay alive for an animation, so delayed steps test that a block is still the
 * same one.
 */
#include "hexa/HexaBoard.h"

#include <algorithm>

#include "core/MsgSender.h"
#include "core/ObjectPool.h"
#include "effects/DiceBoomEffectLight.h"
#include "hexa/BlockGenerator.h"
#include "hexa/BoomBar.h"
#include "hexa/DropTargets.h"
#include "hexa/HexaRunState.h"
#include "hexa/HexaSchedule.h"
#include "hexa/HexaTutorial.h"
#include "hexa/UIBoom.h"
#include "hexa/UIEffect.h"
#include "hexa/UITweenGrid.h"
#include "platform/Random.h"

namespace game {
namespace {

// Slot 0 stays unused so that a key from 1 to 23 is its own index; null means an empty cell.
std::array<UIGrid*, 24>& Cells() {
    static std::array<UIGrid*, 24> cells{};
    return cells;
}

// Scratch collections reused by every search, so a merge step allocates nothing once warm.
struct Scratch {
    // The searches overlap, so the buffers are not interchangeable: CountNextNumber fills
    // neighbourGroup while MergeGroup still walks group. It also overwrites visited, which is
    // harmless only because CheckLoop returns right after MergeGroup.
    std::vector<UIGrid*> candidates;
    std::vector<UIGrid*> group;
    std::vector<UIGrid*> neighbourGroup;
    std::array<bool, 24> visited{};
    std::vector<std::pair<int, int>> counts;  // key -> count, in insertion order
    Scratch() {
        candidates.reserve(24);
        group.reserve(24);
        neighbourGroup.reserve(24);
        counts.reserve(24);
    }
};

Scratch& S() {
    static Scratch s;
    return s;
}

// Without a root there is nothing to draw on: effects are skipped and their results applied
// directly, so the rules also run with no screen.
bool Visuals() {
    return static_cast<bool>(UIGrid::_Root);
}

// A delayed step on a block: skipped when the block went back to the pool in the meantime.
template <class F>
void AfterOn(float delaySec, UIGrid* g, F step) {
    // Read when the step is scheduled. Blocks are pooled, so by the time the step runs the same
    // pointer may stand for a different use of the object.
    const uint32_t gen = g->Generation();
    HexaSchedule::After(delaySec, [g, gen, step] {
        if (g->Generation() == gen && !g->pooled) step(g);
    });
}

}  // namespace

// Any key outside 1 to 23 gives null, so the 0 that NeighbourKey returns at an edge can be passed
// in.
UIGrid* HexaBoard::TryGetBlock(int key) {
    if (key < 1 || key > kCells) return nullptr;
    return Cells()[static_cast<size_t>(key)];
}

// The rows hold 5, 4, 5, 4 and 5 cells: 1-5, 6-9, 10-14, 15-18, 19-23. The shorter rows sit half a
// cell in, so a step up is -5 or -4 and a step down +4 or +5. The listed keys are the ends of rows
// where that sum would land in a wrong row: from 10, upper left would give 5, so it returns 0,
// while upper right gives 6.
int HexaBoard::NeighbourKey(int direction, int key) {
    if (key < 1 || key > kCells) return 0;
    switch (direction) {
        case 1:
            return key < 6 || key == 10 || key == 19 ? 0 : key - 5;
        case 2:
            return key < 6 || key == 14 || key == 23 ? 0 : key - 4;
        case 3:
            return key > 18 || key == 5 || key == 14 ? 0 : key + 5;
        case 4:
            return key > 18 || key == 1 || key == 10 ? 0 : key + 4;
        case 5:
            return key == 1 || key == 6 || key == 10 || key == 15 || key == 19 ? 0 : key - 1;
        case 6:
            return key == 5 || key == 9 || key == 14 || key == 18 || key == 23 ? 0 : key + 1;
        default:
            return 0;
    }
}

HexaBoard::Side HexaBoard::Neighbour(int direction, int key, UIGrid** block) {
    const int n = NeighbourKey(direction, key);
    if (block) *block = nullptr;
    if (!n) return Side::Edge;
    UIGrid* g = TryGetBlock(n);
    if (!g) return Side::Empty;
    if (block) *block = g;
    return Side::Occupied;
}

// Plain arithmetic: key 5 with NONE gives 6, which is the start of the next row and no neighbour.
// PairNeighbour returns 0 for the same input.
int HexaBoard::PairKey(int key, BlockRotation rotation) {
    switch (rotation) {
        case BlockRotation::NONE:
            return key + 1;
        case BlockRotation::R60:
            return key + 5;
        case BlockRotation::R120:
            return key + 4;
        case BlockRotation::R180:
            return key - 1;
        case BlockRotation::R240:
            return key - 5;
        case BlockRotation::R300:
            return key - 4;
    }
    return 0;
}

int HexaBoard::PairNeighbour(int key, BlockRotation rotation) {
    // Indexed by the rotation's enum value, so the table must keep the order of BlockRotation.
    // Each entry is the direction whose offset equals the one in PairKey, such as R60 with
    // direction 3, both +5.
    static constexpr int kDirection[6] = {6, 3, 4, 5, 1, 2};
    return NeighbourKey(kDirection[static_cast<int>(rotation)], key);
}

// Refuses a bad key or an occupied cell and changes nothing then. Unlike PlacePiece it adds no
// score and leaves PlacedKeyA and PlacedKeyB alone.
bool HexaBoard::AddBlock(int num, int key, BlockKind kind) {
    if (key < 1 || key > kCells || TryGetBlock(key)) return false;
    UIGrid* g = UIGrid::Take();
    Cells()[static_cast<size_t>(key)] = g;
    g->Place(key, num);
    g->SetKind(kind);
    SortBlocks();
    return true;
}

// With recycle the result is null even on success. Without it the block only leaves the table, and
// the caller takes over the pointer and must see it through its animation.
UIGrid* HexaBoard::RemoveBlock(int key, bool recycle) {
    UIGrid* g = TryGetBlock(key);
    if (!g) return nullptr;
    Cells()[static_cast<size_t>(key)] = nullptr;
    if (recycle) {
        ObjectPool::Recycle(g);
        return nullptr;
    }
    return g;
}

void HexaBoard::ClearAll() {
    for (int key = 1; key <= kCells; ++key) RemoveBlock(key, true);
}

void HexaBoard::SortBlocks() {
    for (int key = 1; key <= kCells; ++key)
        if (UIGrid* g = TryGetBlock(key)) g->SetOrder(key);
}

int HexaBoard::Count() {
    int n = 0;
    for (int key = 1; key <= kCells; ++key) n += TryGetBlock(key) ? 1 : 0;
    return n;
}

// Both cells are checked before a block is taken, so a refused piece leaves the board untouched.
// Whether the two cells touch is not checked; the caller has to pass a matching pair. The method
// starts no merge search itself.
bool HexaBoard::PlacePiece(const BlockData& piece, int keyA, int keyB) {
    if (keyA < 1 || keyA > kCells || TryGetBlock(keyA)) return false;
    if (!piece.IsSingle && (keyB < 1 || keyB > kCells || keyB == keyA || TryGetBlock(keyB))) return false;
    UIGrid* a = UIGrid::Take();
    Cells()[static_cast<size_t>(keyA)] = a;
    a->Place(keyA, piece.NumA);
    if (piece.IsSingle) {
        SortBlocks();
        // MergeGroup favours these cells as the landing place, and 0 means no second cell.
        PlacedKeyA = keyA;
        PlacedKeyB = 0;
        const BlockKind kind = piece.Kind;
        a->SetKind(kind);
        if (kind != BlockKind::BOOM) HexaRunState::AddScore(piece.NumA);
        return true;
    }
    UIGrid* b = UIGrid::Take();
    Cells()[static_cast<size_t>(keyB)] = b;
    b->Place(keyB, piece.NumB);
    SortBlocks();
    PlacedKeyA = keyA;
    PlacedKeyB = keyB;
    a->SetKind(piece.KindOf(0));
    b->SetKind(piece.KindOf(1));
    HexaRunState::AddScore(piece.NumA + piece.NumB);
    return true;
}

// Flood fill over equal numbers. The caller must mark the starting block as visited and add it to
// the group, since only newly found blocks are added here. The visited marks end the recursion, at
// most one call for each cell.
void HexaBoard::Grow(UIGrid* from, std::vector<UIGrid*>& group) {
    Scratch& s = S();
    for (int dir = 1; dir <= 6; ++dir) {
        UIGrid* n = nullptr;
        if (Neighbour(dir, from->CellKey, &n) != Side::Occupied) continue;
        if (s.visited[static_cast<size_t>(n->CellKey)] || n->Num != from->Num) continue;
        s.visited[static_cast<size_t>(n->CellKey)] = true;
        group.push_back(n);
        Grow(n, group);
    }
}

// Performs at most one merge per call. If it finds one, the rest of the work waits for the next
// call that MergeGroup schedules; otherwise it closes the chain.
void HexaBoard::CheckLoop() {
    Scratch& s = S();
    s.visited.fill(false);
    s.candidates.clear();
    for (int key = 1; key <= kCells; ++key)
        if (UIGrid* g = TryGetBlock(key)) s.candidates.push_back(g);
    // Smaller numbers first, ties in key order. An insertion sort: stable, and unlike
    // std::stable_sort it needs no buffer from the heap.
    for (size_t i = 1; i < s.candidates.size(); ++i) {
        UIGrid* c = s.candidates[i];
        size_t j = i;
        // The strict comparison keeps equal numbers in key order: 5, 3, 3 becomes 3, 3, 5 with the
        // two 3s not swapped.
        for (; j > 0 && s.candidates[j - 1]->Num > c->Num; --j) s.candidates[j] = s.candidates[j - 1];
        s.candidates[j] = c;
    }
    for (UIGrid* c : s.candidates) {
        if (TryGetBlock(c->CellKey) != c || s.visited[static_cast<size_t>(c->CellKey)]) continue;
        s.group.clear();
        s.group.push_back(c);
        s.visited[static_cast<size_t>(c->CellKey)] = true;
        Grow(c, s.group);
        // Groups of one or two keep their visited marks, so their members are not searched again
        // from another candidate.
        if (s.group.size() < 3) continue;
        ++ComboCount;
        ++MergesMade;
        if (ComboCount == 1) {
            MsgSender::PlayClipSound("Hexa-点击放下合成1");
        } else {
            MsgSender::SendInt(MsgID::HexaCombo, ComboCount);
            MsgSender::PlayClipSound(ComboCount == 2 ? "Hexa-点击放下合成2" : "Hexa-点击放下合成3");
        }
        MergeGroup(s.group);
        return;
    }
    // Sent before the reset, as the message carries the number of merges in the chain: 0 when a
    // placement merged nothing, 2 after one follow-up merge.
    MsgSender::SendInt(MsgID::HexaMixNum, ComboCount);
    ComboCount = 0;
    MsgSender::SendNil(MsgID::HexaUpdate);
    HexaRunState::WriteBoardRecord();
    BlockGenerator::ScanBoard(true);
}

int HexaBoard::CountNextNumber(UIGrid* g) {
    // How many blocks of the next number the merged block would join at g's place.
    Scratch& s = S();
    // Cleared once for the block and not for each direction, so a group touching it on two sides
    // counts once: three linked blocks of the next number add 3, not 6.
    s.visited.fill(false);
    s.visited[static_cast<size_t>(g->CellKey)] = true;
    const int next = g->Num + 1;
    int total = 0;
    for (int dir = 1; dir <= 6; ++dir) {
        UIGrid* n = nullptr;
        if (Neighbour(dir, g->CellKey, &n) != Side::Occupied) continue;
        if (s.visited[static_cast<size_t>(n->CellKey)] || n->Num != next) continue;
        s.visited[static_cast<size_t>(n->CellKey)] = true;
        s.neighbourGroup.clear();
        s.neighbourGroup.push_back(n);
        Grow(n, s.neighbourGroup);
        total += static_cast<int>(s.neighbourGroup.size());
    }
    return total;
}

// Chooses the landing cell, sends the other blocks there and queues the next search. The counts
// are taken first, while the whole group is still on the board.
void HexaBoard::MergeGroup(std::vector<UIGrid*>& group) {
    Scratch& s = S();
    s.counts.clear();
    for (UIGrid* g : group) s.counts.emplace_back(g->CellKey, CountNextNumber(g));
    int landing = 0;
    int best = 0;
    // A cell of the placed piece is the default, even with a count of 0. If both cells are in the
    // group, the one found first is taken.
    for (auto [key, count] : s.counts)
        if (key == PlacedKeyA || key == PlacedKeyB) {
            landing = key;
            best = count;
            break;
        }
    // Only a strictly higher count moves the landing: a placed cell with 1 loses to a cell with 2
    // but wins a tie. With no placed cell and all counts 0, landing stays 0 and the choice is
    // random.
    for (auto [key, count] : s.counts)
        if (count > best) {
            landing = key;
            best = count;
        }
    if (!landing)
        landing =
            group[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(group.size())))]->CellKey;
    UIGrid* target = TryGetBlock(landing);
    const Vector2 to = target->Position();
    for (UIGrid* g : group) {
        if (g == target) continue;
        // Taken off the board but not recycled, because the block still has to fly to the landing
        // cell.
        RemoveBlock(g->CellKey, false);
        g->MoveAndVanish(to);
    }
    // Called once whatever the group's size, so five blocks give the same number as three.
    target->AddNum();
    ++ChainsPending;
    HexaSchedule::After(0.5f, [] {
        // Lowered before the search, which raises it again if it finds another merge.
        --ChainsPending;
        CheckLoop();
    });
    // Later merges of the chain are no longer tied to the placed piece and land by count or at
    // random.
    PlacedKeyA = 0;
    PlacedKeyB = 0;
}

void HexaBoard::Blast(UIGrid* g) {
    // The effect needs the number and position, so it comes before the block returns to the pool.
    if (Visuals()) UIEffect::Play(g->Num, g->Centre());
    if (TryGetBlock(g->CellKey) == g) RemoveBlock(g->CellKey, true);
}

// Works from the key, so the neighbours are still found after the bomb is recycled. A bomb at 12
// reaches 7, 8, 11, 13, 16 and 17; one at 1 reaches only 2 and 6.
void HexaBoard::Boom(int key) {
    HexaTutorial::ShowHint(0);
    BlockGenerator::InputLocked = true;
    HexaSchedule::After(2.0f, [] { BlockGenerator::InputLocked = false; });
    RemoveBlock(key, true);
    if (Visuals()) DiceBoomEffectLight::Spawn(DropTargets::SlotPosition(key, true));
    for (int dir = 1; dir <= 6; ++dir) {
        UIGrid* n = nullptr;
        if (Neighbour(dir, key, &n) != Side::Occupied) continue;
        n->PlayTransition("Shake");
        AfterOn(2.2f, n, [](UIGrid* g) {
            // A neighbour may have left its cell during the wait, for example in a merge, and is
            // then spared.
            if (TryGetBlock(g->CellKey) == g) Blast(g);
        });
    }
    MsgSender::PlayClipSound("骰子-宝石合成炸");
    MsgSender::SendInt2(MsgID::SetVibrator, 150, 170);
    // Runs 0.1 s after the blasts, so the saved board no longer holds the blown-up blocks.
    HexaSchedule::After(2.3f, [] {
        MsgSender::PlayClipSound("Hexa-炸弹");
        // The blast changed the board: a kill after it must not bring the blocks back.
        HexaRunState::WriteBoardRecord();
    });
}

// Draws 12 times with repeats, so between 1 and 12 blocks leave a board that has any; a full board
// of 23 keeps at least 11.
void HexaBoard::Delete() {
    Scratch& s = S();
    s.candidates.clear();
    for (int key = 1; key <= kCells; ++key)
        if (UIGrid* g = TryGetBlock(key)) s.candidates.push_back(g);
    if (!s.candidates.empty()) {
        for (int i = 0; i < 12; ++i) {
            UIGrid* g = s.candidates[static_cast<size_t>(
                platform::Random::Range(0, static_cast<int>(s.candidates.size())))];
            // A block picked again already falls: it leaves the board and the pool once.
            if (TryGetBlock(g->CellKey) != g) continue;
            g->PlayTransition("Shake");
            RemoveBlock(g->CellKey, false);
            // Higher than any order SortBlocks gives, which ends at 23, and set as the fall
            // begins.
            AfterOn(2.0f, g, [](UIGrid* b) { b->SetOrder(999); });
            UITweenGrid::Fall(g, 2.0f, true, [] { BlockGenerator::InputLocked = false; });
        }
    }
    // On an empty board no fall would ever run the callback that unlocks input.
    if (s.candidates.empty()) BlockGenerator::InputLocked = false;
    BlockGenerator::ForcedSingles = 6;
    MsgSender::SendInt2(MsgID::SetVibrator, 150, 170);
    HexaSchedule::After(2.0f, [] { MsgSender::PlayClipSound("Hexa-结束落下"); });
    HexaSchedule::After(4.0f, [] { MsgSender::PlayClipSound("通用-复活"); });
    // The run was paid to go on: a kill from here on restores the cleared board, not an empty one.
    HexaRunState::WriteBoardRecord();
}

void HexaBoard::DeleteAll(std::function<void()> completion) {
    // The callbacks of all the falls share one counter and one completion, so the completion runs
    // once, after the last block has landed.
    auto left = std::make_shared<int>(Count());
    auto done = std::make_shared<std::function<void()>>(std::move(completion));
    MsgSender::SendInt2(MsgID::SetVibrator, 15, 170);
    MsgSender::PlayClipSound("Hexa-结束落下");
    if (*left == 0) {
        if (*done) (*done)();
        return;
    }
    for (int key = 1; key <= kCells; ++key) {
        UIGrid* g = TryGetBlock(key);
        if (!g) continue;
        // Staggers the falls by 0.016 s to less than 0.24 s. The blocks stay in the table
        // meanwhile, and ClearAll recycles them together.
        const float delay = 0.016f * static_cast<float>(platform::Random::Range(1, 15));
        UITweenGrid::Fall(g, delay, false, [left, done] {
            if (--*left == 0) {
                ClearAll();
                if (*done) (*done)();
            }
        });
    }
}

void HexaBoard::DeleteMin(int num) {
    // With num 10 the threshold is 4, so blocks of 4 and below go. Hits start 0.2 s apart, at 0.2,
    // 0.4 and 0.6 s, counted by removed blocks so that skipped cells leave no gap.
    const int threshold = num - 6;
    int i = 0;
    for (int key = 1; key <= kCells; ++key) {
        UIGrid* g = TryGetBlock(key);
        if (!g || g->Num > threshold) continue;
        AfterOn(0.2f * static_cast<float>(i) + 0.2f, g, [](UIGrid* b) {
            MsgSender::PlayClipSound("通用-礼包奖励1");
            // The flight takes time too, so the block is tested again on impact and not only when
            // the flight starts.
            auto hit = [b, gen = b->Generation()] {
                if (b->Generation() != gen || b->pooled) return;
                MsgSender::PlayClipSound("骰子-炸弹");
                Blast(b);
                HexaRunState::WriteBoardRecord();
            };
            if (Visuals())
                UIBoom::Fly(BoomBar::FlightStart(), b->Centre(), std::move(hit));
            else
                hit();
        });
        ++i;
    }
}

}  // namespace game
