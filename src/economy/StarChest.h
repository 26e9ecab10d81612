#pragma once
// The star chest's counter ("CUR_STAR"): five stars fill a chest worth 100 coins.
namespace game {

class StarChest {
  public:
    static constexpr const char* kKey = "CUR_STAR";
    static constexpr int kPrize = 100;

    static int Count();
    static int Needed() { return 5; }
    static bool IsFull() { return Count() > 4; }
    static void Set(int n);
    static void Add(int n) { Set(Count() + n); }
    static void Reset() { Set(0); }
};

}  // namespace game
