#include "data/PlayerPrefsMgr.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace game {
namespace {

struct IntPref {
    std::string key;
    int value = 0;
    bool overwritten = false;  // the key was given a string since: reads answer their default
};

struct StringPref {
    std::string key;
    std::string value;
};

struct PrefsState {
    std::unordered_map<std::string, std::unique_ptr<IntPref>> ints;
    std::unordered_map<std::string, std::unique_ptr<StringPref>> strings;
    std::vector<IntPref*> dirtyInts;
    std::vector<StringPref*> dirtyStrings;
    float countdownSec = PlayerPrefsMgr::kFlushPeriodSec;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

template <class List, class Record>
void MarkDirty(List& list, Record* record) {
    if (std::find(list.begin(), list.end(), record) == list.end()) list.push_back(record);
}

// The last write of a key wins whatever its type: a key given an int answers string reads with the
// empty string (as the store does for an int) and its pending string write is dropped, and the
// other way round. So the cache, the dump and the file agree on one value per key.
void ForgetString(PrefsState& s, const std::string& key) {
    auto& slot = s.strings[key];
    if (!slot) slot = std::make_unique<StringPref>(StringPref{key, {}});
    slot->value.clear();
    std::erase(s.dirtyStrings, slot.get());
}

void ForgetInt(PrefsState& s, const std::string& key) {
    auto& slot = s.ints[key];
    if (!slot) slot = std::make_unique<IntPref>(IntPref{key, 0});
    slot->overwritten = true;
    std::erase(s.dirtyInts, slot.get());
}

}  // namespace

int PlayerPrefsMgr::GetInt(const std::string& key, int defaultValue) {
    auto& s = State();
    if (auto it = s.ints.find(key); it != s.ints.end()) {
        IntPref& cached = *it->second;
        if (cached.overwritten) {
            // What the store answers for a key that holds text, cached like a first read.
            cached.value = defaultValue;
            cached.overwritten = false;
        }
        return cached.value;
    }
    int value = platform::KeyValueStore::Instance().GetInt(key, defaultValue);
    s.ints.emplace(key, std::make_unique<IntPref>(IntPref{key, value}));
    return value;
}

void PlayerPrefsMgr::SetInt(const std::string& key, int value, bool flushSoon) {
    auto& s = State();
    if (flushSoon) s.countdownSec = 0;
    auto& slot = s.ints[key];
    if (!slot) slot = std::make_unique<IntPref>(IntPref{key, value});
    slot->value = value;
    slot->overwritten = false;
    MarkDirty(s.dirtyInts, slot.get());
    ForgetString(s, key);
}

std::string PlayerPrefsMgr::GetString(const std::string& key) {
    auto& s = State();
    if (auto it = s.strings.find(key); it != s.strings.end()) return it->second->value;
    std::string value = platform::KeyValueStore::Instance().GetString(key, "");
    s.strings.emplace(key, std::make_unique<StringPref>(StringPref{key, value}));
    return value;
}

void PlayerPrefsMgr::SetString(const std::string& key, const std::string& value, bool flushSoon) {
    auto& s = State();
    if (flushSoon) s.countdownSec = 0;
    auto& slot = s.strings[key];
    if (!slot) slot = std::make_unique<StringPref>(StringPref{key, value});
    slot->value = value;
    MarkDirty(s.dirtyStrings, slot.get());
    ForgetInt(s, key);
}

void PlayerPrefsMgr::DeleteKey(const std::string& key) {
    auto& s = State();
    platform::KeyValueStore::Instance().DeleteKey(key);
    if (auto it = s.strings.find(key); it != s.strings.end()) {
        // A pending write of the dropped record would bring the key back at the next flush.
        std::erase(s.dirtyStrings, it->second.get());
        s.strings.erase(it);
    }
}

bool PlayerPrefsMgr::Sync() {
    FlushNow();
    return platform::KeyValueStore::Instance().WaitIdle();
}

void PlayerPrefsMgr::FlushNow() {
    auto& s = State();
    auto& store = platform::KeyValueStore::Instance();
    for (IntPref* p : s.dirtyInts) store.SetInt(p->key, p->value);
    for (StringPref* p : s.dirtyStrings) store.SetString(p->key, p->value);
    s.dirtyInts.clear();
    s.dirtyStrings.clear();
    store.Commit();
}

void PlayerPrefsMgr::VisitPending(
    const std::function<void(const std::string&, const int*, const std::string*)>& visit) {
    auto& s = State();
    for (IntPref* p : s.dirtyInts) visit(p->key, &p->value, nullptr);
    for (StringPref* p : s.dirtyStrings) visit(p->key, nullptr, &p->value);
}

void PlayerPrefsMgr::ResetForTests() {
    auto& s = State();
    s.dirtyInts.clear();
    s.dirtyStrings.clear();
    s.ints.clear();
    s.strings.clear();
    s.countdownSec = kFlushPeriodSec;
}

void PlayerPrefsMgr::Update() {
    auto& s = State();
    s.countdownSec -= platform::Time::deltaTime();
    if (s.countdownSec >= 0) return;
    s.countdownSec = kFlushPeriodSec;
    FlushNow();
}

void PlayerPrefsMgr::OnApplicationFocus(bool focused) {
    if (!focused) FlushNow();
}

void PlayerPrefsMgr::OnApplicationQuit() {
    FlushNow();
    platform::KeyValueStore::Instance().WaitIdle();
}

}  // namespace game
