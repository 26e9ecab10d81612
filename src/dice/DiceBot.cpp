/*
 * Picks a move for the current piece and plays it. Choose tries every empty cell, and for a pair
 * all four rotations, scoring each by the equal faces it would touch and breaking ties at random.
 * Play turns the piece to the chosen rotation and places it through the same board call that
 * handles any placement.
 */
#include "dice/DiceBot.h"

#include "dice/DiceBoard.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceMergePreview.h"
#include "dice/UIDiceGrid.h"
#include "platform/Platform.h"

namespace game {
namespace {

// Equal faces next to (key) once it holds `face`; `other` (the pair's partner cell) counts too.
int Touching(int key, int face, int other, int otherFace) {
    const int x = key / 100, y = key % 100;
    const int nx[4] = {x, x, x - 1, x + 1};
    const int ny[4] = {y - 1, y + 1, y, y};
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        if (nx[i] < 0 || nx[i] > 4 || ny[i] < 0 || ny[i] > 4) continue;
        const int k = DiceCell::Key(nx[i], ny[i]);
        // The partner is not on the board yet, so its face comes from the arguments. A pair of two
        // 3s counts each other, which adds 8 to the score in every position.
        if (k == other) {
            n += otherFace == face;
            continue;
        }
        if (UIDiceGrid* d = DiceBoard::Get(k)) n += d->_ID == face;
    }
    return n;
}

}  // namespace

bool DiceBot::Choose(DiceMove& move) {
    const DiceInfo& piece = DiceGenerator::Current();
    int best = -1, ties = 0;
    for (int i = 0; i < DiceCell::kCount; ++i) {
        const int a = DiceCell::KeyAt(i);
        if (!DiceBoard::IsEmpty(a)) continue;
        if (piece.IsSingle || piece._IsSuper) {
            int score = piece._IsSuper ? DiceBoard::Count() : Touching(a, piece.FaceA, -1, 0) * 4;
            if (piece._IsSuper) score = 0;
            // Keeps a fair choice among equals in one pass: the second equal move replaces the
            // first with chance 1/2, the third with 1/3, and so on. A better score restarts the
            // count.
            if (score > best || (score == best && platform::Random::Range(0, ++ties + 1) == 0)) {
                if (score > best) ties = 0;
                best = score;
                move = {a, -1, 0};
            }
            continue;
        }
        for (int rotation = 0; rotation < 4; ++rotation) {
            // Rotations 0 and 2 lie side by side (second die at X + 1), 1 and 3 stacked (Y + 1).
            const int b = rotation % 2 == 0 ? a + 100 : a + 1;
            // The range check must precede IsEmpty, which reports cells off the board as empty.
            // From X = 4 there is no cell to the right, and from Y = 4 none at Y + 1.
            if ((rotation % 2 == 0 && a / 100 >= 4) || (rotation % 2 == 1 && a % 100 >= 4)) continue;
            if (!DiceBoard::IsEmpty(b)) continue;
            const int fa = rotation < 2 ? piece.FaceA : piece.FaceB;
            const int fb = rotation < 2 ? piece.FaceB : piece.FaceA;
            const int score = Touching(a, fa, b, fb) * 4 + Touching(b, fb, a, fa) * 4;
            if (score > best || (score == best && platform::Random::Range(0, ++ties + 1) == 0)) {
                if (score > best) ties = 0;
                best = score;
                move = {a, b, rotation};
            }
        }
    }
    // False means nothing fits, and move is left as the caller passed it.
    return best >= 0;
}

void DiceBot::Play(const DiceMove& move) {
    // Place reads the faces in the piece's current rotation, so the piece is turned first; a
    // single is placed as it is.
    DiceInfo& piece = DiceGenerator::Current();
    while (!piece.IsSingle && piece.Rotation != move.rotation) piece.Rotate();
    DiceMergePreview::Clear();
    DiceBoard::Place(move.cellA, move.cellB);
}

}  // namespace game
