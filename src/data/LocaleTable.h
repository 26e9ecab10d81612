#pragma once
// A locale file: "key=translation" lines (LF or CR). The key is trimmed, the translation is kept
// as written up to a second "=" (the rest is dropped). Lines without "=" are ignored; of two lines
// with one key the first wins. A line that is not valid UTF-8 is left out. A leading UTF-8 byte order
// mark is skipped.
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

class LocaleTable {
  public:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Dictionary = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    static Dictionary Parse(std::string_view text);
    // As Parse, and each line it leaves out (no "=" and not a blank line or "#" heading, or not valid
    // UTF-8) is logged once per run with `fileLabel` and its line number.
    static Dictionary Parse(std::string_view text, const std::string& fileLabel);
    // Strips ASCII white space and the no-break and ideographic spaces translators type.
    static std::string_view Trim(std::string_view text);
    // Whether the text is well-formed UTF-8 (no overlong forms, surrogates or code points past
    // U+10FFFF).
    static bool ValidUtf8(std::string_view text);
};

}  // namespace game
