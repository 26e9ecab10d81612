#pragma once
// How a look can be had: the state its picker item or offer shows, and the coin payment both use.
#include <string>

namespace game {

// The pages of an item's controller "_Mode".
enum class ThemeOfferMode { Choose = 0, Video = 1, Coins = 2, InUse = 3, Locked = 4 };

class ThemeOffer {
  public:
    // Unlocked looks are in use or to choose; locked ones are sold for coins first, then for a
    // video; a locked look with neither (or without a record) cannot be had.
    static ThemeOfferMode ModeOf(int key, bool selected);
    // The coin price of the look; 0 when it is not sold for coins or has no record.
    static int PriceOf(int key);
    // The look unlocks with a rewarded video.
    static bool HasVideo(int key);
    // Takes the price from the player's coins. With too few coins the shop opens instead and
    // nothing is taken.
    static bool PayCoins(int price);
};

}  // namespace game
