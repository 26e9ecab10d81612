#pragma once
// One promoted game as the publisher's list describes it, plus what this game keeps about it (which
// images are downloaded, clicks since the last install reward). Lists come from the network and
// from the saved settings: both are outside input and are checked record by record.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class MoreGame {
  public:
    static constexpr size_t kMaxGames = 200;
    static constexpr size_t kMaxPackageName = 128;

    int id = 0;
    std::string pkg_name;
    std::string name;
    int game_type = 0;
    int game_group = 0;
    int version = 0;
    int bg_img_1 = 0;
    int bg_img_2 = 0;
    int img = 0;
    int _ClickNum = 0;

    std::string img_url() const { return std::to_string(id) + "_s.png"; }
    std::string bg_img_1_url() const { return std::to_string(id) + "_b1.png"; }
    std::string bg_img_2_url() const { return std::to_string(id) + "_b2.png"; }
    // 0: the icon, 1: the first picture, anything else: the second.
    std::string GetUrl(int index) const;
    int& Item(int index);
    bool _IsDone() const { return img == 1; }

    // Takes over a newer description of the same game: a new version drops the downloaded images.
    void Copy(const MoreGame& other);

    nlohmann::json ToJson() const;

    // A package id: dotted names of letters, digits and "_", each starting with a letter, at most 128.
    static bool IsPackageName(std::string_view name);
    // The records of a JSON array. Not an array, or more than kMaxGames records: nothing. A record
    // with a bad id, a bad package name or a field of the wrong type is left out. Each rejection is one
    // log line naming `source`. A downloaded record (`ownState` false) starts with no images and no
    // clicks, whatever the server says about them.
    static std::vector<MoreGame> ParseList(const nlohmann::json& list, bool ownState,
                                           std::string_view source);
    // The downloaded list text; a parse failure is one log line and nothing.
    static std::vector<MoreGame> ParseDownloaded(std::string_view text);
    // The saved form {"target":[...]}; empty or damaged text gives nothing (damage is one log line).
    static std::vector<MoreGame> ParseSaved(std::string_view text);
    static std::string ToSaved(const std::vector<MoreGame>& games);
};

}  // namespace game
