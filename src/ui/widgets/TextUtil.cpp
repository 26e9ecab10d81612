/*
 * Builds marked-up strings for the windows and starts the level-up effect; the functions keep no
 * state of their own.
 */
#include "ui/widgets/TextUtil.h"

#include <cstdio>

#include "core/Core.h"
#include "data/Data.h"
#include "effects/Effects.h"
#include "gui/Gui.h"

namespace game {
namespace {

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string Dotted(std::string_view key, std::string_view image) {
    std::string text;
    // An empty key skips the lookup and leaves only the two dots; a key with an empty translation
    // is shown itself.
    if (!key.empty()) text = Localize(key);
    if (text.empty()) text.assign(key);
    const std::string tag = " <img src='ui://Game/" + std::string(image) + "'/> ";
    return tag + text + tag;
}

}  // namespace

std::string TextUtil::RichText(std::string_view text, std::string_view color, int size) {
    std::string colored = "[color=" + std::string(color) + "]" + std::string(text) + "[/color]";
    // Size 0 still gets a tag; only negatives leave it out.
    if (size < 0) return colored;
    return "[size=" + std::to_string(size) + "]" + colored + "[/size]";
}

std::string TextUtil::FormatTime(int seconds) {
    if (seconds <= 0) return "00:00";
    // 3725 s gives 1, 2 and 5, so "01:02:05"; 100 hours or more widen the first field, as %02d
    // sets only a minimum.
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int secs = seconds % 60;
    std::string text = TwoDigits(minutes) + ":" + TwoDigits(secs);
    if (seconds >= 3600) text = TwoDigits(hours) + ":" + text;
    return text;
}

void TextUtil::PlayLevelUpCelebration() {
    MsgSender::PlayClipSound("通用-升级");
    Victory_Left::Spawn(0, -500, 1, 1);
    Victory_Right::Spawn(gui::GRoot::inst().width(), -500, 1, 1);
}

std::string TextUtil::DottedTitle(std::string_view key) {
    return Dotted(key, "点点");
}

std::string TextUtil::DottedTitleB(std::string_view key) {
    return Dotted(key, "点点B");
}

}  // namespace game
