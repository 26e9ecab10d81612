/*
 * Turns a window placement into one line of text and back, and decides whether a saved rectangle
 * can still be used. Parsing is all or nothing: one bad field, a stray character or an empty size
 * rejects the whole text. The parser bounds every number, which keeps the later additions on
 * parsed rectangles inside int.
 */
#include "platform/WindowPlacement.h"

#include <charconv>

namespace platform {
namespace {

// 1048576 either way, so x + w of a parsed rectangle is at most 2097152.
constexpr int kMaxCoordinate = 1 << 20;

bool ReadInt(const char*& p, const char* end, int& out) {
    auto [next, ec] = std::from_chars(p, end, out);
    if (ec != std::errc() || next == p) return false;
    p = next;
    return out >= -kMaxCoordinate && out <= kMaxCoordinate;
}

// Right and bottom edges are outside, so a point on the seam between two side-by-side displays
// belongs to one of them only.
bool Contains(const WindowRect& area, int x, int y) {
    return x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h;
}

}  // namespace

std::string WindowPlacement::ToText() const {
    std::string text = std::to_string(rect.x) + "," + std::to_string(rect.y) + "," + std::to_string(rect.w) +
                       "," + std::to_string(rect.h);
    if (fullScreen) text += ",full";
    return text;
}

std::optional<WindowPlacement> WindowPlacement::FromText(const std::string& text) {
    WindowPlacement placement;
    const char* p = text.data();
    const char* end = p + text.size();
    int* fields[] = {&placement.rect.x, &placement.rect.y, &placement.rect.w, &placement.rect.h};
    for (size_t i = 0; i < 4; ++i) {
        if (i > 0) {
            if (p == end || *p != ',') return std::nullopt;
            ++p;
        }
        if (!ReadInt(p, end, *fields[i])) return std::nullopt;
    }
    if (std::string_view(p, end - p) == ",full") {
        placement.fullScreen = true;
        p = end;
    }
    if (p != end || placement.rect.w <= 0 || placement.rect.h <= 0) return std::nullopt;
    return placement;
}

// The first display holding the centre decides. With one 1920x1080 display at 0,0, a saved
// 2000,100,1280,720 has its centre at 2640,460 and is refused.
std::optional<WindowRect> WindowPlacement::Usable(const WindowRect& saved,
                                                  const std::vector<WindowRect>& displays, int minHeight) {
    if (saved.h < minHeight || saved.w < minHeight / 4) return std::nullopt;
    const int cx = saved.x + saved.w / 2, cy = saved.y + saved.h / 2;
    for (const WindowRect& display : displays) {
        if (!Contains(display, cx, cy)) continue;
        if (saved.w > display.w || saved.h > display.h) return std::nullopt;
        return saved;
    }
    return std::nullopt;
}

}  // namespace platform
