#pragma once
// Where the game window was: its size and position in the windowed state and whether it was full
// screen, kept as one saved setting so the next run opens it the same way. Private to the
// platform layer (the window backend reads and writes it).
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
    WindowRect rect;  // the windowed size and position, also while full screen
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;

    // The saved setting: "x,y,w,h" then ",full" when full screen.
    static constexpr const char* kSettingKey = "_WindowPlacement";
    std::string ToText() const;
    // nullopt for anything else than ToText's form (a hand-edited or damaged value).
    static std::optional<WindowPlacement> FromText(const std::string& text);

    // The saved rectangle if it still fits the desktop: at least `minHeight` tall, no larger than
    // the display it is on, and with its centre on one of `displays` (a monitor that is gone would
    // otherwise open the window out of sight). nullopt: use the default placement.
    static std::optional<WindowRect> Usable(const WindowRect& saved, const std::vector<WindowRect>& displays,
                                            int minHeight);
};

}  // namespace platform
