#pragma once
// Localised texts. Texts are written in Chinese and looked up by that source text (suffixes such
// as "[大]" are part of the key) in the current language's locale file.
//
// How UI objects use it: the `MText` property of a text object is `MText(object, key)`, which
// sets the object's text through its `SetText` (any object whose SetText takes a std::string or a
// std::string_view, such as the toolkit's gui::GObject and its widgets). Any other setter can be
// passed as a callback: `MText([&](const std::string& t) { button.SetTitle(t); }, "领取")`.
// Windows call these again from RefreshTexts when ChangeLge is broadcast, so a language change
// redraws them. The toolkit itself knows nothing of languages.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/CompositeFormat.h"

namespace game {

using TextSetter = std::function<void(const std::string& text)>;

template <class T>
concept TextTarget = requires(T& target, const std::string& text) {
    target.SetText(text);
};

// The translation of key in the current language; the key itself (and the log line "没查到：" +
// key) when there is none.
std::string Localize(std::string_view key);

// The text `MText` shows: an empty key as it is (no lookup); otherwise the translation, or the key
// when the translation is empty.
std::string LocalizedText(std::string_view key);
// The text `MTextFormat` shows: the localised format (or the format itself when its translation is
// empty) with {0}, {1}, ... replaced by the arguments.
std::string LocalizedFormat(std::string_view format, std::span<const std::string> args);

inline void MText(const TextSetter& setText, std::string_view key) {
    setText(LocalizedText(key));
}

template <TextTarget T>
void MText(T& target, std::string_view key) {
    target.SetText(LocalizedText(key));
}

template <class... Args>
void MTextFormat(const TextSetter& setText, std::string_view format, const Args&... args) {
    const std::vector<std::string> texts{FormatArgument(args)...};
    setText(LocalizedFormat(format, texts));
}

template <TextTarget T, class... Args>
void MTextFormat(T& target, std::string_view format, const Args&... args) {
    const std::vector<std::string> texts{FormatArgument(args)...};
    target.SetText(LocalizedFormat(format, texts));
}

}  // namespace game
