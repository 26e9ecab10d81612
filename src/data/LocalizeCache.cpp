#include "data/LocalizeCache.h"

#include "data/LanguageMgr.h"
#include "data/LocaleTable.h"
#include "platform/Platform.h"

namespace game {
namespace {

struct CacheState {
    std::string language;  // empty: never loaded
    LocaleTable::Dictionary dictionary;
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
        s.language = current;
        s.dictionary.clear();
        std::string path = "cfg/locales/" + std::string(LanguageMgr::CurrentFileCode());
        if (auto text = platform::Resources::LoadText(path))
            s.dictionary = LocaleTable::Parse(*text);
        else
            platform::Log::Error("locale file " + path + " is missing; texts stay untranslated");
    }
    auto it = s.dictionary.find(key);
    return it == s.dictionary.end() ? nullptr : &it->second;
}

void LocalizeCache::Clear() {
    State() = CacheState{};
}

}  // namespace game
