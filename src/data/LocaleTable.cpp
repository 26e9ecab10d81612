#include "data/LocaleTable.h"

#include "data/ConfigTableLoader.h"

namespace game {
namespace {

// Length of the white space character at the start of text, 0 when there is none.
size_t SpaceAt(std::string_view text) {
    if (text.empty()) return 0;
    char c = text.front();
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
    if (text.starts_with("\xC2\xA0")) return 2;      // U+00A0
    if (text.starts_with("\xE3\x80\x80")) return 3;  // U+3000
    return 0;
}

size_t SpaceBefore(std::string_view text) {
    if (text.empty()) return 0;
    char c = text.back();
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
    if (text.ends_with("\xC2\xA0")) return 2;
    if (text.ends_with("\xE3\x80\x80")) return 3;
    return 0;
}

}  // namespace

std::string_view LocaleTable::Trim(std::string_view text) {
    for (size_t n; (n = SpaceAt(text)) > 0;) text.remove_prefix(n);
    for (size_t n; (n = SpaceBefore(text)) > 0;) text.remove_suffix(n);
    return text;
}

LocaleTable::Dictionary LocaleTable::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Dictionary dictionary;
    for (std::string_view line : ConfigTableLoader::SplitLines(text)) {
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view key = Trim(line.substr(0, equals));
        std::string_view rest = line.substr(equals + 1);
        std::string_view translation = rest.substr(0, rest.find('='));
        dictionary.try_emplace(std::string(key), translation);
    }
    return dictionary;
}

}  // namespace game
