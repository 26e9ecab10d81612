#pragma once
// The player's look choices (window background, hexagon block set, merge-block set), the unlock
// marks of every look, and the UI resource names they turn into. Item names are returned as
// package items; IconUrl makes the "ui://Package/item" address loaders take.
//
// Saved keys (ints): "_KEY_B" background, "_HexaBlockID" block set, "_KEY_A" merge-block set,
// "THEME_DATA" + theme key the unlock counter of a look.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/Localize.h"

namespace game {

using IconSetter = std::function<void(const std::string& url)>;

template <class T>
concept IconTarget = requires(T& target, const std::string& url) {
    target.SetIcon(url);
};

class ThemeData {
  public:
    static constexpr int kBackgroundCount = 11;  // theme keys 0..10
    static constexpr int kHexaBlockCount = 6;    // theme keys 10000..10005
    static constexpr std::string_view kGamePackage = "Game";

    // The selected background; a saved value outside 0..10 is logged and read as 0.
    static int GetBackground();
    // Selects background i (0..10) and broadcasts ChangeTheme; other values are logged and ignored.
    static void SetBackground(int i);
    static std::string GetBackgroundPackage();  // "Game" or "Background<i+1>" (loaded from "UI/" + it)
    static std::string GetBackgroundImage();    // "beijing<i+1>" in that package

    // The selected hexagon block set; a saved value outside 0..5 is logged and read as 0.
    static int GetHexaBlock();
    // Selects block set i (0..5); nothing is broadcast (the hexa mode redraws when the picker closes).
    static void SetHexaBlock(int i);

    // Unlocked: the look has a record, and its counter is above 0 or it has neither price nor video.
    static bool IsUnlocked(int key);
    // Counts one unlock of the look (saved soon: it was paid for).
    static void AddUnlock(int key);

    // Resource names of the looks.
    static std::string BackgroundPackage(int i);
    static std::string BackgroundImage(int i);
    static std::string BackgroundThumbnail(int i);  // "_beijing<i+1>" in "Game"
    static std::string HexaBlockImage(int set);     // "liubianxing<set+1>" in "Game"
    static std::string ThemeThumbnail(int key);     // "theme_bj_slt_<key mod 10000 + 1>" in "Game"
    // "yxjm_fk<set+1>_<v mod 20, or 20>" in "Game"; a negative set means the saved "_KEY_A".
    static std::string MergeBlockIcon(int value, int set);
    // The BoxNum label of the value with the spaces removed; empty when the number has no record.
    static std::string MergeBlockText(int value);
    // Dice piece icons: 1..7 "touzi<v>", 101 "tzzhadan", 102 "huojian2", 103 "huojian1"; other values
    // have none (the icon is left as it was).
    static std::optional<std::string> DiceIcon(int value);
    static std::string IconUrl(std::string_view package, std::string_view item);

    // The icon lookups applied to UI objects: objects with SetIcon/SetText, or callbacks.
    static void SetDiceIcon(const IconSetter& setIcon, int value);
    template <IconTarget T>
    static void SetDiceIcon(T& target, int value) {
        SetDiceIcon([&target](const std::string& url) { target.SetIcon(url); }, value);
    }
    static void SetMergeBlockButton(const IconSetter& setIcon, const TextSetter& setText, int value, int set);
    template <class T>
    requires IconTarget<T> && TextTarget<T>
    static void SetMergeBlockButton(T& button, int value, int set) {
        SetMergeBlockButton([&button](const std::string& url) { button.SetIcon(url); },
                            [&button](const std::string& text) { button.SetText(text); }, value, set);
    }
};

}  // namespace game
