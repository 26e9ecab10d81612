#pragma once
// The drag preview: which dice a drop would merge with (highlighted), and the chain potential of a
// cell that the merge engine uses to pick a landing die.
#include <array>
#include <vector>

namespace game {

class UIDiceGrid;

class DiceMergePreview {
  public:
    static void Clear();
    static void Preview(bool isSingle, int keyA, int faceA, int keyB, int faceB);
    // Dice of `face` connected to `key` (the cell itself not counted), skipping cells already
    // visited since the last Clear.
    static int CountFrom(int key, int face);

    static const std::vector<UIDiceGrid*>& ListA() { return listA_; }
    static const std::vector<UIDiceGrid*>& ListB() { return listB_; }

  private:
    static void Flood(int face, int x, int y, std::vector<UIDiceGrid*>& list);
    static inline std::vector<UIDiceGrid*> listA_;
    static inline std::vector<UIDiceGrid*> listB_;
    static inline std::vector<UIDiceGrid*> countList_;
    static inline std::array<bool, 25> visited_{};
};

}  // namespace game
