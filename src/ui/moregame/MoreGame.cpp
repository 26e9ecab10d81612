/*
 * Converts promoted games between JSON and MoreGame records, refusing bad records on the way in.
 * ParseDownloaded and ParseSaved parse their text without exceptions and pass the array to
 * ParseList, which runs ReadRecord on each entry and drops the refused ones without losing the
 * rest. Only the saved list may bring its own image flags and clicks. ToSaved writes the form
 * ParseSaved reads, so a field added to one side is needed on the other.
 */
#include "ui/moregame/MoreGame.h"

#include "platform/Platform.h"

namespace game {

namespace {

// Plain ASCII ranges, so the result does not depend on the locale as std::isalpha does.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads an optional whole-number field; false when it is there with another type or out of range.
bool ReadInt(const nlohmann::json& record, const char* field, int& out) {
    // A missing or null field counts as success and leaves out at its default; ReadRecord decides
    // whether that default is acceptable.
    auto it = record.find(field);
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    // Read as 64 bits before narrowing, so 3000000000 is refused instead of wrapping to a negative
    // int.
    const auto value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// Follows ReadInt's rule: missing or null succeeds and leaves out unchanged, another type fails.
bool ReadString(const nlohmann::json& record, const char* field, std::string& out) {
    auto it = record.find(field);
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Why the record is refused, or "" for a good one.
std::string ReadRecord(const nlohmann::json& record, MoreGame& game) {
    if (!record.is_object()) return "not an object";
    // A missing id stays 0 and is refused here, just as a missing pkg_name stays empty and fails
    // the next check. A missing name is accepted.
    if (!ReadInt(record, "id", game.id) || game.id <= 0) return "id is not a positive whole number";
    if (!ReadString(record, "pkg_name", game.pkg_name) || !MoreGame::IsPackageName(game.pkg_name))
        return "pkg_name is not a package id";
    if (!ReadString(record, "name", game.name) || game.name.size() > 256) return "name is not a short text";
    for (auto [field, target] :
         {std::pair{"game_type", &game.game_type}, std::pair{"game_group", &game.game_group},
          std::pair{"version", &game.version}, std::pair{"bg_img_1", &game.bg_img_1},
          std::pair{"bg_img_2", &game.bg_img_2}, std::pair{"img", &game.img},
          std::pair{"_ClickNum", &game._ClickNum}})
        if (!ReadInt(record, field, *target)) return std::string(field) + " is not a whole number";
    return {};
}

}  // namespace

std::string MoreGame::GetUrl(int index) const {
    if (index == 0) return img_url();
    if (index == 1) return bg_img_1_url();
    return bg_img_2_url();
}

// Uses the same index order as GetUrl, so one index names both an image's file and its downloaded
// flag.
int& MoreGame::Item(int index) {
    if (index == 0) return img;
    if (index == 1) return bg_img_1;
    return bg_img_2;
}

// Leaves id and _ClickNum alone: the caller has matched the id, and the clicks belong to this
// device.
void MoreGame::Copy(const MoreGame& other) {
    pkg_name = other.pkg_name;
    name = other.name;
    game_type = other.game_type;
    game_group = other.game_group;
    // Must run before version is overwritten, or the two would always be equal and outdated images
    // would be kept.
    if (version != other.version) img = bg_img_1 = bg_img_2 = 0;
    version = other.version;
}

nlohmann::json MoreGame::ToJson() const {
    return {{"id", id},
            {"pkg_name", pkg_name},
            {"name", name},
            {"game_type", game_type},
            {"game_group", game_group},
            {"version", version},
            {"bg_img_1", bg_img_1},
            {"bg_img_2", bg_img_2},
            {"img", img},
            {"_ClickNum", _ClickNum}};
}

// Checks the name in one pass; segmentStart means the next character must open a segment. "com.a1"
// passes with two segments, while "com..a" fails at the second dot and "com.1a" at the digit.
bool MoreGame::IsPackageName(std::string_view name) {
    if (name.empty() || name.size() > kMaxPackageName) return false;
    bool segmentStart = true;
    int segments = 1;
    for (char c : name) {
        if (c == '.') {
            if (segmentStart) return false;
            segmentStart = true;
            ++segments;
        } else if (segmentStart) {
            if (!IsLetter(c)) return false;
            segmentStart = false;
        } else if (!IsLetter(c) && !IsDigit(c) && c != '_') {
            return false;
        }
    }
    // A name ending in a dot still has segmentStart set, and one without a dot, such as "com", has
    // a single segment; both are refused.
    return !segmentStart && segments >= 2;
}

std::vector<MoreGame> MoreGame::ParseList(const nlohmann::json& list, bool ownState,
                                          std::string_view source) {
    std::vector<MoreGame> games;
    if (!list.is_array()) {
        platform::Log::Warn("more games: " + std::string(source) + " is not a list; ignored");
        return games;
    }
    // A list of exactly 200 passes; a longer one is dropped whole, not cut. The message repeats
    // the value of kMaxGames.
    if (list.size() > kMaxGames) {
        platform::Log::Warn("more games: " + std::string(source) + " has " + std::to_string(list.size()) +
                            " games, more than 200; ignored");
        return games;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        MoreGame game;
        const std::string why = ReadRecord(list[i], game);
        if (!why.empty()) {
            platform::Log::Warn("more games: " + std::string(source) + " record " + std::to_string(i) +
                                " left out: " + why);
            continue;
        }
        if (!ownState) game.img = game.bg_img_1 = game.bg_img_2 = game._ClickNum = 0;
        games.push_back(std::move(game));
    }
    return games;
}

std::vector<MoreGame> MoreGame::ParseDownloaded(std::string_view text) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded()) {
        platform::Log::Warn("more games: the downloaded list is not JSON; ignored");
        return {};
    }
    return ParseList(list, false, "the downloaded list");
}

std::vector<MoreGame> MoreGame::ParseSaved(std::string_view text) {
    if (text.empty()) return {};
    nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    // The object test comes before contains and the lookup below, which needs an object.
    if (saved.is_discarded() || !saved.is_object() || !saved.contains("target")) {
        platform::Log::Warn("more games: the saved list is damaged; starting with none");
        return {};
    }
    return ParseList(saved["target"], true, "the saved list");
}

std::string MoreGame::ToSaved(const std::vector<MoreGame>& games) {
    nlohmann::json list = nlohmann::json::array();
    for (const MoreGame& g : games) list.push_back(g.ToJson());
    return nlohmann::json{{"target", std::move(list)}}.dump();
}

}  // namespace game
