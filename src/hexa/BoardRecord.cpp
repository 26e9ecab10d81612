/*
 * Reads and writes two small JSON records: board entries packed as key:num:kind strings, and a set
 * of integers. Both parsers treat empty text or a missing list as an empty result. They differ on
 * bad input: the board parser returns nullopt and a reason, the number parser an empty set.
 * Neither keeps part of a damaged list.
 */
#include "hexa/BoardRecord.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace game {
namespace {

bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole string has to be consumed, so 12a, a leading space and an overflowing number are
    // refused.
    return ec == std::errc() && p == end;
}

}  // namespace

std::optional<std::vector<RecordEntry>> BoardRecord::Parse(std::string_view text, std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<std::vector<RecordEntry>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::vector<RecordEntry> out;
    if (text.empty()) return out;
    // The last argument turns exceptions off; broken text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto it = j.find("target");
    if (it == j.end()) return out;
    if (!it->is_array()) return fail("\"target\" is not an array");
    for (const auto& e : *it) {
        if (!e.is_string()) return fail("an entry is not a string");
        const std::string& s = e.get_ref<const std::string&>();
        const size_t a = s.find(':');
        const size_t b = a == std::string::npos ? a : s.find(':', a + 1);
        RecordEntry r;
        // Exactly two colons are required, and that is tested first so the cuts below are valid.
        // 5:12:1 has them at 1 and 4 and gives 5, 12 and 1.
        if (b == std::string::npos || s.find(':', b + 1) != std::string::npos ||
            !ParseInt(std::string_view(s).substr(0, a), r.key) ||
            !ParseInt(std::string_view(s).substr(a + 1, b - a - 1), r.num) ||
            !ParseInt(std::string_view(s).substr(b + 1), r.kind))
            return fail("entry '" + s + "' is not three integers");
        if (r.key < 1 || r.key > 23) return fail("entry '" + s + "' has a key outside 1..23");
        if (r.num < 1 || r.num > 119) return fail("entry '" + s + "' has a number outside 1..119");
        if (r.kind < 0 || r.kind > 3) return fail("entry '" + s + "' has a kind outside 0..3");
        out.push_back(r);
    }
    return out;
}

std::string BoardRecord::Format(const std::vector<RecordEntry>& entries) {
    std::string out;
    FormatInto(entries, out);
    return out;
}

void BoardRecord::FormatInto(const std::vector<RecordEntry>& entries, std::string& out) {
    out.clear();
    out += "{\"target\":[";
    // The longest 32-bit int, with its sign, takes 11 characters, so the buffer cannot run out.
    char digits[16];
    auto number = [&](int v) {
        const auto r = std::to_chars(digits, digits + sizeof digits, v);
        out.append(digits, r.ptr);
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ',';
        out += '"';
        number(entries[i].key);
        out += ':';
        number(entries[i].num);
        out += ':';
        number(entries[i].kind);
        out += '"';
    }
    out += "]}";
}

std::set<int> MergeNumRecord::Parse(std::string_view text) {
    std::set<int> out;
    if (text.empty()) return out;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return out;
    auto it = j.find("keys");
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& k : *it) {
        if (!k.is_number_integer()) return {};
        const auto v = k.get<long long>();
        // Checked before the cast, which would otherwise turn a larger value into a different
        // number.
        if (v < -2147483648LL || v > 2147483647LL) return {};
        out.insert(static_cast<int>(v));
    }
    return out;
}

std::string MergeNumRecord::Format(const std::set<int>& numbers) {
    std::string keys, values;
    for (int n : numbers) {
        // keys is empty just for the first number, so both lists get their commas together: 3 and
        // 7 give keys [3,7] and values [1,1].
        if (!keys.empty()) keys += ',', values += ',';
        keys += std::to_string(n);
        values += '1';
    }
    return "{\"keys\":[" + keys + "],\"values\":[" + values + "]}";
}

}  // namespace game
