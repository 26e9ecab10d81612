#pragma once
// A simple player for benchmarks and balance runs: puts the current piece where its dice touch the
// most equal faces (random among equals), rotating pairs as needed.
namespace game {

struct DiceMove {
    int cellA = -1;  // first die's cell
    int cellB = -1;  // second die's cell (-1 for a single)
    int rotation = 0;
};

class DiceBot {
  public:
    // False when the piece fits nowhere.
    static bool Choose(DiceMove& move);
    // Turns the current piece to the move's rotation and places it.
    static void Play(const DiceMove& move);
};

}  // namespace game
