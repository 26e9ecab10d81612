#pragma once
// The translations of one language, loaded from "cfg/locales/" + its file code at the first lookup
// after the current language changed.
#include <set>
#include <string>
#include <string_view>

namespace game {

class LocalizeCache {
  public:
    // The translation of key in the current language, or null.
    static const std::string* Find(std::string_view key);
    // True the first time a key is found missing since the language's file was loaded, so a missing
    // key is logged once rather than at every lookup.
    static bool FirstMiss(std::string_view key);
    static void Clear();
};

}  // namespace game
