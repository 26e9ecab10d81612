/*
 * Builds a finished text from a format string and arguments that are already strings.
 * FormatComposite walks the format once from left to right, copies ordinary characters and lets
 * ReadPlaceholder take apart whatever starts at a single opening brace. A bad placeholder does not
 * stop the walk: the first problem is logged and the text goes on. The FormatArgument overloads
 * turn values into the strings that the walk inserts.
 */
#include "data/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/Platform.h"

namespace game {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte Chinese
// character counts as one.
size_t CountCharacters(std::string_view utf8) {
    size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Largest index or width accepted; bigger numbers are malformed rather than huge allocations.
constexpr long kMaxNumber = 100000;

struct Placeholder {
    size_t index = 0;
    long width = 0;  // negative: left-aligned
    size_t end = 0;  // position after the closing brace
};

void SkipSpaces(std::string_view text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// Leaves `at` on the first character after the digits. The limit is tested after each digit, so
// 100000 passes, 100001 fails and a long run of digits cannot overflow.
bool ReadNumber(std::string_view text, size_t& at, long& number) {
    if (at >= text.size() || !IsDigit(text[at])) return false;
    number = 0;
    while (at < text.size() && IsDigit(text[at])) {
        number = number * 10 + (text[at] - '0');
        if (number > kMaxNumber) return false;
        ++at;
    }
    return true;
}

// Parses the placeholder starting at the '{' at `open`.
std::optional<Placeholder> ReadPlaceholder(std::string_view text, size_t open) {
    size_t at = open + 1;
    long index = 0;
    // No blanks are skipped before the index, so "{ 0}" is malformed while "{0 , 5}" is accepted.
    if (!ReadNumber(text, at, index)) return std::nullopt;
    Placeholder p;
    p.index = static_cast<size_t>(index);
    SkipSpaces(text, at);
    if (at < text.size() && text[at] == ',') {
        ++at;
        SkipSpaces(text, at);
        bool left = at < text.size() && text[at] == '-';
        if (left) ++at;
        long width = 0;
        if (!ReadNumber(text, at, width)) return std::nullopt;
        p.width = left ? -width : width;
        SkipSpaces(text, at);
    }
    if (at < text.size() && text[at] == ':') {
        // The format part ends at the first unescaped '}'.
        ++at;
        while (at < text.size() && text[at] != '}') {
            if (text[at] == '{') return std::nullopt;
            ++at;
        }
    }
    if (at >= text.size() || text[at] != '}') return std::nullopt;
    p.end = at + 1;
    return p;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size() + 16);
    bool reported = false;
    auto report = [&](std::string_view problem) {
        if (reported) return;
        reported = true;
        platform::Log::Error("text format \"" + std::string(format) + "\": " + std::string(problem));
    };
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}')
                ++i;
            else
                report("unmatched '}'");
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        auto placeholder = ReadPlaceholder(format, i);
        if (!placeholder) {
            report("malformed placeholder");
            // Only the brace is consumed and the rest is scanned as ordinary text: "{x}" comes out
            // as "{x}", and its closing brace adds no second log line.
            out.push_back('{');
            ++i;
            continue;
        }
        if (placeholder->index >= args.size()) {
            report("placeholder {" + std::to_string(placeholder->index) + "} has no argument");
            out.append(format.substr(i, placeholder->end - i));
            i = placeholder->end;
            continue;
        }
        const std::string& value = args[placeholder->index];
        size_t width = static_cast<size_t>(std::abs(placeholder->width));
        size_t length = CountCharacters(value);
        // The subtraction is unsigned, so a value wider than the field needs the test. "{0,-5}"
        // with "ab" gives 5 - 2 = 3 blanks, added after the value.
        size_t padding = width > length ? width - length : 0;
        if (placeholder->width > 0) out.append(padding, ' ');
        out.append(value);
        if (placeholder->width < 0) out.append(padding, ' ');
        i = placeholder->end;
    }
    return out;
}

std::string FormatArgument(std::string_view text) {
    return std::string(text);
}

std::string FormatArgument(bool value) {
    return value ? "True" : "False";
}

std::string FormatArgument(long long value) {
    return std::to_string(value);
}

std::string FormatArgument(unsigned long long value) {
    return std::to_string(value);
}

namespace {
// Without a precision, to_chars writes the fewest digits that read back as the same F. Float keeps
// its own instantiation because 0.1f would print as 0.10000000149011612 after widening to double.
template <class F>
std::string ShortestText(F value) {
    // Handled first because to_chars has its own spellings, such as "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}
}  // namespace

std::string FormatArgument(double value) {
    return ShortestText(value);
}

std::string FormatArgument(float value) {
    return ShortestText(value);
}

}  // namespace game
