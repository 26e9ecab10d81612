/*
 * Handles the host answers that are the same for each host: the OS level, and the notch height
 * that starts the game. GetFitHeight extracts the notch and InitScreen passes it on with the pixel
 * size, once.
 */
#include "services/ISDKUtils.h"

#include <charconv>
#include <vector>

namespace game {
namespace {

// A whole number filling the text (spaces around it allowed), or nothing.
bool ParseWhole(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so the end check is what refuses "34a"; out is
    // untouched on failure.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace

void ISDKUtils::ResultOsVersion(const std::string& version) {
    int level = 0;
    if (!ParseWhole(version, level)) {
        platform::Log::Warn("SDKUtils: the host's OS level \"" + version.substr(0, 64) +
                            "\" is not a number");
        return;
    }
    _VersionNum = level;
}

void ISDKUtils::GetFitHeight(const std::string& text) {
    std::vector<std::string_view> fields;
    std::string_view rest = text;
    for (;;) {
        const size_t bar = rest.find('|');
        // Without a bar, substr(0, npos) takes the whole remainder as the last field.
        fields.push_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    int fit = 0;
    // "1280|720|48" gives 48; a missing, malformed or negative notch gives 0, so the game still
    // starts.
    if (fields.size() < 3 || !ParseWhole(fields[2], fit) || fit < 0) fit = 0;
    InitScreen(fit);
}

void ISDKUtils::InitScreen(int fit) {
    if (isInitScreen) return;
    // Set before the call, so a nested InitScreen returns at once.
    isInitScreen = true;
    int width = platform::App::kCanvasWidth, height = platform::App::kCanvasHeight;
    platform::App::Instance().PixelSize(width, height);
    platform::HostCalls::Call(
        "main", "GameMain", std::to_string(width) + "," + std::to_string(height) + "," + std::to_string(fit));
}

}  // namespace game
