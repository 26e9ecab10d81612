#include "data/Localize.h"

#include "data/LocalizeCache.h"
#include "platform/Platform.h"

namespace game {

std::string Localize(std::string_view key) {
    if (const std::string* translation = LocalizeCache::Find(key)) return *translation;
    // Once per key and language: a screen asks for its texts every time it is shown.
    if (LocalizeCache::FirstMiss(key)) platform::Log::Error("没查到：" + std::string(key));
    return std::string(key);
}

std::string LocalizedText(std::string_view key) {
    if (key.empty()) return std::string();
    std::string text = Localize(key);
    return text.empty() ? std::string(key) : text;
}

std::string LocalizedFormat(std::string_view format, std::span<const std::string> args) {
    std::string pattern = format.empty() ? std::string() : Localize(format);
    if (pattern.empty()) pattern = format;
    return FormatComposite(pattern, args);
}

}  // namespace game
