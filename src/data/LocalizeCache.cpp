/*
 * Holds the dictionary of one language and reloads it lazily: Find compares the current language
 * name with the loaded one and, when they differ, replaces the dictionary and forgets the recorded
 * misses.
 */
#include "data/LocalizeCache.h"

#include "data/LanguageMgr.h"
#include "data/LocaleTable.h"
#include "platform/Platform.h"

namespace game {
namespace {

struct CacheState {
    std::string language;  // empty: never loaded
    LocaleTable::Dictionary dictionary;
    std::set<std::string, std::less<>> missed;
};

CacheState& State() {
    static CacheState state;
    return state;
}

}  // namespace

const std::string* LocalizeCache::Find(std::string_view key) {
    auto& s = State();
    const std::string& current = LanguageMgr::CurrentName();
    if (s.language != current) {
        // Recorded before loading, so a missing file is logged once and not retried at every
        // lookup.
        s.language = current;
        s.dictionary.clear();
        s.missed.clear();
        std::string path = "cfg/locales/" + std::string(LanguageMgr::CurrentFileCode());
        if (auto text = platform::Resources::LoadText(path))
            s.dictionary = LocaleTable::Parse(*text, path);
        else
            platform::Log::Error("locale file " + path + " is missing; texts stay untranslated");
    }
    auto it = s.dictionary.find(key);
    // The pointer refers into the dictionary and is invalid after the next reload or Clear.
    return it == s.dictionary.end() ? nullptr : &it->second;
}

bool LocalizeCache::FirstMiss(std::string_view key) {
    auto& missed = State().missed;
    if (missed.find(key) != missed.end()) return false;
    missed.emplace(key);
    return true;
}

void LocalizeCache::Clear() {
    State() = CacheState{};
}

}  // namespace game
