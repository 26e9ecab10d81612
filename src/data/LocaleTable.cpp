/*
 * Turns the text of a locale file into a key-to-translation dictionary. Both Parse forms share
 * ParseLines, which walks the numbered lines, checks each as UTF-8 and splits it at the first "=";
 * the file label only switches on warnings about dropped lines. Those warnings are remembered for
 * the whole process.
 */
#include "data/LocaleTable.h"

#include <cstdint>
#include <set>
#include <string>

#include "platform/Platform.h"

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

// Compares whole sequences, not the last byte: "à" is C3 A0 and must not lose its A0 as if it
// ended a no-break space.
size_t SpaceBefore(std::string_view text) {
    if (text.empty()) return 0;
    char c = text.back();
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
    if (text.ends_with("\xC2\xA0")) return 2;
    if (text.ends_with("\xE3\x80\x80")) return 3;
    return 0;
}

// Calls line(number, text) for every line; LF, CR and CRLF each end one line.
template <class Visit>
void ForEachLine(std::string_view text, const Visit& line) {
    int number = 1;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        line(number++, text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
}

LocaleTable::Dictionary ParseLines(std::string_view text, const std::string* fileLabel) {
    // Left in place, the byte order mark would become part of the first key.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    static std::set<std::string> reported;
    LocaleTable::Dictionary dictionary;
    ForEachLine(text, [&](int number, std::string_view line) {
        const size_t equals = line.find('=');
        const bool valid = LocaleTable::ValidUtf8(line);
        if (equals != std::string_view::npos && valid) {
            std::string_view key = LocaleTable::Trim(line.substr(0, equals));
            std::string_view rest = line.substr(equals + 1);
            // try_emplace keeps the first of two equal keys. "a=b=c" stores "b" under "a".
            dictionary.try_emplace(std::string(key), rest.substr(0, rest.find('=')));
            return;
        }
        const std::string_view trimmed = LocaleTable::Trim(line);
        // A "#" line containing "=" never gets here; it is stored as an ordinary entry.
        if (!fileLabel || (valid && (trimmed.empty() || trimmed.front() == '#'))) return;
        const std::string where = *fileLabel + ":" + std::to_string(number);
        if (reported.insert(where).second)
            platform::Log::Warn("locale " + where + ": line left out (" +
                                (valid ? "no \"=\" between key and text" : "not valid UTF-8") + ")");
    });
    return dictionary;
}

}  // namespace

std::string_view LocaleTable::Trim(std::string_view text) {
    for (size_t n; (n = SpaceAt(text)) > 0;) text.remove_prefix(n);
    for (size_t n; (n = SpaceBefore(text)) > 0;) text.remove_suffix(n);
    return text;
}

LocaleTable::Dictionary LocaleTable::Parse(std::string_view text) {
    return ParseLines(text, nullptr);
}

LocaleTable::Dictionary LocaleTable::Parse(std::string_view text, const std::string& fileLabel) {
    return ParseLines(text, &fileLabel);
}

bool LocaleTable::ValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Continuation bytes, C0, C1 and anything above F4 cannot start a character and get length
        // 0.
        size_t length = b < 0x80                 ? 1
                        : b >= 0xC2 && b <= 0xDF ? 2
                        : b >= 0xE0 && b <= 0xEF ? 3
                        : b >= 0xF0 && b <= 0xF4 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return false;
        uint32_t code = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            code = (code << 6) | (c & 0x3F);
        }
        static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // E0 80 80 decodes to 0, below the three-byte minimum 0x800, so it is overlong; ED A0 80
        // decodes to the surrogate U+D800.
        if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace game
