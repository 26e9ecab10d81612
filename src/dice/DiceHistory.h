#pragma once
// The board record "_DICE_HISTORY": {"keys":[...],"values":[...]} with value = face + mark * 10000.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DiceRecordEntry {
    int key = 0;
    int face = 0;
    int mark = 0;
};

struct DiceRecord {
    std::vector<DiceRecordEntry> entries;  // valid entries only, first of duplicate keys kept
    int storedCount = 0;                   // entries in the text, valid or not
    int dropped = 0;                       // entries refused (bad key, face, mark, type, duplicate)
};

class DiceHistory {
  public:
    static void Save();
    static void Clear();
    static void Restore(const std::function<void(bool restored)>& callback);

    // Null when the text is not a record at all (not JSON, arrays missing, unequal or not arrays).
    static std::optional<DiceRecord> Parse(std::string_view text);
    // The record of the board as saved; the text lives until the next call.
    static const std::string& Serialise();
};

}  // namespace game
