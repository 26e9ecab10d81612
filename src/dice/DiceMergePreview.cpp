/*
 * Finds connected dice of one face by flood fill, for the drag highlight and for the merge
 * engine's choice of a landing die. Both uses share the visited marks but keep separate lists.
 */
#include "dice/DiceMergePreview.h"

#include "dice/DiceBoard.h"
#include "dice/UIDiceGrid.h"

namespace game {

// The lists are the only record of which dice are lit, so the highlights go off before the lists
// are emptied. The listed dice must still exist at that point.
void DiceMergePreview::Clear() {
    for (UIDiceGrid* d : listA_) d->SetHighlight(false);
    for (UIDiceGrid* d : listB_) d->SetHighlight(false);
    listA_.clear();
    listB_.clear();
    countList_.clear();
    visited_.fill(false);
}

void DiceMergePreview::Flood(int face, int x, int y, std::vector<UIDiceGrid*>& list) {
    const int nx[4] = {x, x, x - 1, x + 1};
    const int ny[4] = {y - 1, y + 1, y, y};
    for (int i = 0; i < 4; ++i) {
        if (nx[i] < 0 || nx[i] >= DiceCell::kSize || ny[i] < 0 || ny[i] >= DiceCell::kSize) continue;
        const int key = DiceCell::Key(nx[i], ny[i]);
        UIDiceGrid* die = DiceBoard::Get(key);
        if (!die || die->_ID != face || visited_[DiceCell::Index(key)]) continue;
        // Marking before the recursion keeps the fill from returning to the same die.
        visited_[DiceCell::Index(key)] = true;
        list.push_back(die);
        Flood(face, nx[i], ny[i], list);
    }
}

void DiceMergePreview::Preview(bool isSingle, int keyA, int faceA, int keyB, int faceB) {
    Clear();
    if (DiceCell::IsCell(keyA)) Flood(faceA, keyA / 100, keyA % 100, listA_);
    if (!isSingle && DiceCell::IsCell(keyB)) Flood(faceB, keyB / 100, keyB % 100, listB_);
    // One matching die plus the dropped one makes two, short of the three a merge needs, so
    // nothing is lit.
    if (listA_.size() <= 1) listA_.clear();
    if (listB_.size() <= 1) listB_.clear();
    for (UIDiceGrid* d : listA_) d->SetHighlight(true);
    for (UIDiceGrid* d : listB_) d->SetHighlight(true);
}

int DiceMergePreview::CountFrom(int key, int face) {
    // Its own list: the highlighted preview lists stay as they are (and get unhighlighted by Clear).
    countList_.clear();
    if (DiceCell::IsCell(key)) Flood(face, key / 100, key % 100, countList_);
    return static_cast<int>(countList_.size());
}

}  // namespace game
