#pragma once
// Composite formatting of localised texts: "{0}", "{1}", ... replaced by the arguments, with an
// optional alignment "{0,5}" / "{0,-5}" (padding counted in characters), a format part "{0:x}"
// that is accepted and ignored (the arguments arrive as text), and "{{" / "}}" for braces.
// Translations come from outside: a placeholder without an argument or an unmatched brace is
// logged once per call and kept in the text as written.
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

std::string FormatComposite(std::string_view format, std::span<const std::string> args);

// The text of one argument: strings as they are, integers in decimal, bool as True/False, floating
// point values in their shortest exact form.
std::string FormatArgument(std::string_view text);
std::string FormatArgument(bool value);
std::string FormatArgument(long long value);
std::string FormatArgument(unsigned long long value);
std::string FormatArgument(double value);

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, char>)std::string
    FormatArgument(T value) {
    if constexpr (std::is_signed_v<T>)
        return FormatArgument(static_cast<long long>(value));
    else
        return FormatArgument(static_cast<unsigned long long>(value));
}
std::string FormatArgument(float value);
inline std::string FormatArgument(const char* text) {
    return FormatArgument(std::string_view(text ? text : ""));
}
inline std::string FormatArgument(const std::string& text) {
    return text;
}

}  // namespace game
