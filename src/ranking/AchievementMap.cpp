/*
 * Sends each finished task's achievement to the game service at most once, remembering the sent
 * task ids in a saved list. The list is loaded on first use into one set shared by all methods,
 * and each new report writes the whole set back. A name without an achievement or a signed-out
 * player leaves the task unrecorded, so a later call can still send it.
 */
#include "ranking/AchievementMap.h"

#include <set>

#include "data/PlayerPrefsMgr.h"
#include "platform/Log.h"
#include "ranking/GameServicesHolder.h"

namespace game {

namespace {

// The flag is separate from the set because an empty set is also a valid result of reading.
struct Reported {
    bool read = false;
    std::set<int> ids;
};

Reported& State() {
    static Reported reported;
    return reported;
}

// The saved list; anything that is not a list of positive numbers is dropped with one line.
std::set<int>& Ids() {
    Reported& r = State();
    if (r.read) return r.ids;
    r.read = true;
    const std::string saved = PlayerPrefsMgr::GetString(AchievementMap::kReportedKey);
    size_t start = 0;
    bool bad = false;
    while (start < saved.size()) {
        size_t end = saved.find(',', start);
        if (end == std::string::npos) end = saved.size();
        const std::string item = saved.substr(start, end - start);
        // Nine digits at most, so the largest value is 999999999 and stoi cannot overflow an int.
        // In "12,x,7" the 12 and 7 are kept and only x is dropped; an empty item, as in "3,,5",
        // counts as bad too.
        if (!item.empty() && item.size() <= 9 && item.find_first_not_of("0123456789") == std::string::npos)
            r.ids.insert(std::stoi(item));
        else
            bad = true;
        start = end + 1;
    }
    if (bad) {
        std::string line = "game service: unreadable entries in ";
        line += AchievementMap::kReportedKey;
        platform::Log::Warn(line);
    }
    return r.ids;
}

// The set is ordered and has no duplicates, so reporting 7 and then 3 saves "3,7".
void Save(const std::set<int>& ids) {
    std::string text;
    for (int id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    PlayerPrefsMgr::SetString(AchievementMap::kReportedKey, text, true);
}

}  // namespace

const std::vector<AchievementMap::Entry>& AchievementMap::Table() {
    static const std::vector<Entry> table = {
        {"时光旅行", "ach_time_traveler"}, {"富甲一方", "ach_tycoon"},  {"宝藏猎人", "ach_treasure_hunter"},
        {"持之以恒", "ach_persistence"},   {"成长之路", "ach_growth"},  {"攻无不克", "ach_conqueror"},
        {"天生高手", "ach_natural"},       {"导弹专家", "ach_missile"}, {"骰子王", "ach_dice_king"},
        {"灵犀一动", "ach_inspiration"},
    };
    return table;
}

std::string AchievementMap::IdOf(std::string_view name) {
    for (const Entry& e : Table())
        if (name == e.name) return e.id;
    return {};
}

bool AchievementMap::Report(int taskId, std::string_view chengjiuName, int level) {
    std::set<int>& ids = Ids();
    if (ids.count(taskId)) return false;
    const std::string id = IdOf(chengjiuName);
    if (id.empty()) return false;
    UserSDK& sdk = GameServicesHolder::Sdk();
    // Signed out, the service would drop it: leave it for a run that is signed in.
    if (!sdk.IsAuthenticated()) return false;
    if (level != 0)
        sdk.SetAchievementStep(id, level);
    else
        sdk.SetAchievement(id, 100.0f);
    // Recorded only after the send, so every early return above leaves the task open for another
    // try.
    ids.insert(taskId);
    Save(ids);
    return true;
}

bool AchievementMap::WasReported(int taskId) {
    return Ids().count(taskId) > 0;
}

void AchievementMap::ResetForTests() {
    // Clears the read flag along with the ids, which makes the next lookup load the setting again.
    State() = {};
}

}  // namespace game
