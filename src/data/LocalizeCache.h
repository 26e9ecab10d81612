#pragma once
// The translations of one language, loaded from "cfg/locales/" + its file code at the first lookup
// after the current language changed.
#include <string>
#include <string_view>

namespace game {

class LocalizeCache {
  public:
    // The translation of key in the current language, or null.
    static const std::string* Find(std::string_view key);
    static void Clear();
};

}  // namespace game
