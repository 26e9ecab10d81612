/*
 * Keeps the star count in PlayerPrefs, reading 0 until one is saved.
 */
#include "economy/StarChest.h"

#include "data/PlayerPrefsMgr.h"

namespace game {

int StarChest::Count() {
    return PlayerPrefsMgr::GetInt(kKey, 0);
}

void StarChest::Set(int n) {
    PlayerPrefsMgr::SetInt(kKey, n);
}

}  // namespace game
