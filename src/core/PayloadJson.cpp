/*
 * Builds JSON text directly at the end of the caller's string. The constructor opens the object,
 * each chained call adds one member through Key, and End must come last to close it. The static
 * Append functions write bare values and leave the comma state alone.
 */
#include "core/PayloadJson.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    uint32_t min = 0;
    uint32_t code = 0;
    // C0, C1 and F5 upwards cannot start valid UTF-8, and 80 to BF are continuation bytes, so they
    // all fall through to 0. min is the smallest code point that needs the chosen length.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this check also keeps the loop below
    // within bounds.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past the Unicode range
    // and surrogates.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

// The key is copied unescaped, so it must contain no quotes, backslashes or control characters.
void PayloadJson::Key(std::string_view key) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_.append(key);
    out_ += "\":";
}

PayloadJson& PayloadJson::Int(std::string_view key, int64_t value) {
    Key(key);
    AppendInt(out_, value);
    return *this;
}

PayloadJson& PayloadJson::Float(std::string_view key, float value) {
    Key(key);
    AppendFloat(out_, value);
    return *this;
}

PayloadJson& PayloadJson::Bool(std::string_view key, bool value) {
    Key(key);
    out_ += value ? "true" : "false";
    return *this;
}

PayloadJson& PayloadJson::String(std::string_view key, std::string_view value) {
    Key(key);
    AppendString(out_, value);
    return *this;
}

PayloadJson& PayloadJson::Vec(std::string_view key, const Vector2& value) {
    Key(key);
    out_ += "{\"x\":";
    AppendFloat(out_, value.x);
    out_ += ",\"y\":";
    AppendFloat(out_, value.y);
    out_ += '}';
    return *this;
}

PayloadJson& PayloadJson::Big(std::string_view key, const BigData& value) {
    Key(key);
    out_ += "{\"_Value1\":";
    AppendInt(out_, value._Value1);
    out_ += ",\"_Value2\":";
    AppendInt(out_, value._Value2);
    out_ += '}';
    return *this;
}

void PayloadJson::AppendInt(std::string& out, int64_t value) {
    // The longest int64_t takes 20 characters, sign included. to_chars writes no terminator, so
    // result.ptr marks the end.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void PayloadJson::AppendFloat(std::string& out, float value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    // Gives the shortest text that reads back as the same float, whatever the locale: 0.1f becomes
    // 0.1.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void PayloadJson::AppendString(std::string& out, std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < value.size()) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(value, i);
            if (length == 0) {
                out += "\\ufffd";
                // Skips one byte only, so decoding can resume at the next valid lead. A truncated
                // E2 82 at the end yields two replacements.
                ++i;
            } else {
                out.append(value.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace game
