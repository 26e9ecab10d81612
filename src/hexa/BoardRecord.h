#pragma once
// The two saved records of a run: the board ({"target":["key:num:kind",...]}) and the numbers
// already rewarded ({"keys":[8,9],"values":[1,1]}). Parsing never throws.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RecordEntry {
    int key = 0;
    int num = 0;
    int kind = 0;
};

class BoardRecord {
  public:
    // Entries in record order; nullopt (with the reason) for text that is not a board record, an
    // entry that is not three integers, a key outside 1..23, a number outside 1..119 or a kind
    // outside 0..3. An empty text or an empty "target" gives an empty list.
    static std::optional<std::vector<RecordEntry>> Parse(std::string_view text, std::string* why = nullptr);
    static std::string Format(const std::vector<RecordEntry>& entries);
    // The same text written into `out`, whose storage is reused (the record is saved at every move).
    static void FormatInto(const std::vector<RecordEntry>& entries, std::string& out);
};

class MergeNumRecord {
  public:
    // A record that does not parse reads as an empty set.
    static std::set<int> Parse(std::string_view text);
    static std::string Format(const std::set<int>& numbers);
};

}  // namespace game
