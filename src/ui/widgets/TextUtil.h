#pragma once
// Text helpers shared by the windows: rich-text markup, durations, decorated titles, and the
// level-up celebration.
#include <string>
#include <string_view>

namespace game {

class TextUtil {
  public:
    // size < 0: only the colour tags.
    static std::string RichText(std::string_view text, std::string_view color, int size);
    // "mm:ss", or "hh:mm:ss" from an hour up; "00:00" for zero or less.
    static std::string FormatTime(int seconds);
    // The level-up sound and fireworks from both sides of the screen.
    static void PlayLevelUpCelebration();
    // The localised text between two dots (images "点点" / "点点B" of "Game").
    static std::string DottedTitle(std::string_view key);
    static std::string DottedTitleB(std::string_view key);
};

}  // namespace game
