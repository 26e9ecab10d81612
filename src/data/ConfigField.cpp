/*
 * Converts the text of a table cell into a number or a string. The two number parsers trim the
 * cell through NumberText, must consume all that remains and answer nullopt otherwise, which the
 * field's Store turns into a failed cell.
 */
#include "data/ConfigField.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Numbers in the tables may carry surrounding blanks and a leading plus sign, as people type them.
std::string_view NumberText(std::string_view cell) {
    while (!cell.empty() && IsBlank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && IsBlank(cell.back())) cell.remove_suffix(1);
    // from_chars accepts no plus sign, so "+5" becomes "5"; "+-5" keeps its plus and is then
    // refused.
    if (cell.size() > 1 && cell.front() == '+' && cell[1] != '-' && cell[1] != '+') cell.remove_prefix(1);
    return cell;
}

}  // namespace

std::optional<int64_t> ConfigField::ParseInteger(std::string_view cell, int64_t min, int64_t max) {
    std::string_view text = NumberText(cell);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> ConfigField::ParseReal(std::string_view cell, bool singlePrecision) {
    std::string_view text = NumberText(cell);
    if (text.empty()) return std::nullopt;
    double value = 0;
    if (singlePrecision) {
        // Parsed directly as float, so the text is rounded once and a number beyond float range,
        // such as 1e39, fails here.
        float f = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), f);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        value = f;
    } else {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    }
    // "nan" and "inf" parse, but no design value means them; treat them as typing errors.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ConfigField::UnquoteString(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        text.push_back(cell[i]);
        // Skips the second quote of a pair. Pairs collapse before the outer quotes go, so "say
        // ""hi""" first becomes "say "hi"" and then say "hi".
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
    if (text.size() > 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

}  // namespace game
