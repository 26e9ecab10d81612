/*
 * Turns the player's saved look choices into UI resource names and keeps the unlock counters. The
 * selected background and block set are range-checked on both write and read, so the name builders
 * behind them get a valid index. Names are built by adding 1 to a zero-based index, since the
 * resources are numbered from 1. Unlocking joins two sources: the price fields of the theme record
 * and a saved counter per theme key.
 */
#include "data/ThemeData.h"

#include <climits>
#include <map>

#include "core/Core.h"
#include "data/BoxNumTable.h"
#include "data/PlayerPrefsMgr.h"
#include "data/ThemeTable.h"
#include "platform/Platform.h"

namespace game {
namespace {

const std::string kBackgroundKey = "_KEY_B";
const std::string kHexaBlockKey = "_HexaBlockID";
const std::string kMergeBlockKey = "_KEY_A";
const std::string kUnlockPrefix = "THEME_DATA";

// A saved choice outside the looks the picker offers would name packages and images that do not
// exist; the first look is shown instead. Logged once per bad value, not at every window.
int ReadChoice(const std::string& key, int count) {
    static int lastBadBackground = INT_MIN;
    static int lastBadBlock = INT_MIN;
    int value = PlayerPrefsMgr::GetInt(key, 0);
    if (value >= 0 && value < count) return value;
    // Each choice remembers its own last bad value, so a bad background does not silence the
    // message for a bad block set.
    int& lastBad = key == kBackgroundKey ? lastBadBackground : lastBadBlock;
    if (lastBad != value) {
        lastBad = value;
        platform::Log::Error("saved " + key + "=" + std::to_string(value) + " names no look; using 0");
    }
    return 0;
}

// Takes long long so that callers can add 1 to any int index without overflow.
std::string Numbered(std::string_view prefix, long long n) {
    return std::string(prefix) + std::to_string(n);
}

}  // namespace

int ThemeData::GetBackground() {
    return ReadChoice(kBackgroundKey, kBackgroundCount);
}

void ThemeData::SetBackground(int i) {
    if (i < 0 || i >= kBackgroundCount) {
        platform::Log::Error("SetBackground(" + std::to_string(i) + "): no such background");
        return;
    }
    // Stored before the broadcast, so a listener that calls GetBackground reads the new choice.
    PlayerPrefsMgr::SetInt(kBackgroundKey, i);
    MsgSender::SendNil(MsgID::ChangeTheme);
}

std::string ThemeData::GetBackgroundPackage() {
    return BackgroundPackage(GetBackground());
}

std::string ThemeData::GetBackgroundImage() {
    return BackgroundImage(GetBackground());
}

int ThemeData::GetHexaBlock() {
    return ReadChoice(kHexaBlockKey, kHexaBlockCount);
}

void ThemeData::SetHexaBlock(int i) {
    if (i < 0 || i >= kHexaBlockCount) {
        platform::Log::Error("SetHexaBlock(" + std::to_string(i) + "): no such block set");
        return;
    }
    PlayerPrefsMgr::SetInt(kHexaBlockKey, i);
}

bool ThemeData::IsUnlocked(int key) {
    const Theme* theme = ThemeTable::Get(key);
    if (!theme) return false;
    // A look with neither price is free and needs no counter. With Coin 500 and Video 0 the saved
    // counter decides, and one AddUnlock is enough.
    if (theme->Coin == 0 && theme->Video == 0) return true;
    return PlayerPrefsMgr::GetInt(Numbered(kUnlockPrefix, key), 0) > 0;
}

void ThemeData::AddUnlock(int key) {
    std::string saved = Numbered(kUnlockPrefix, key);
    int count = PlayerPrefsMgr::GetInt(saved, 0);
    // Counters only grow; a damaged negative value still ends up unlocked.
    int next = count < 0 ? 1 : count == INT_MAX ? INT_MAX : count + 1;
    PlayerPrefsMgr::SetInt(saved, next, true);
}

std::string ThemeData::BackgroundPackage(int i) {
    // The first background lives in the main game package; the others have their own, so index 1
    // gives "Background2".
    return i == 0 ? std::string(kGamePackage) : Numbered("Background", static_cast<long long>(i) + 1);
}

std::string ThemeData::BackgroundImage(int i) {
    return Numbered("beijing", static_cast<long long>(i) + 1);
}

std::string ThemeData::BackgroundThumbnail(int i) {
    return Numbered("_beijing", static_cast<long long>(i) + 1);
}

std::string ThemeData::HexaBlockImage(int set) {
    return Numbered("liubianxing", static_cast<long long>(set) + 1);
}

std::string ThemeData::ThemeThumbnail(int key) {
    // The modulo drops the kind from the key: 10003 becomes 3 and gives "theme_bj_slt_4".
    return Numbered("theme_bj_slt_", static_cast<long long>(key % Theme::kKindStride) + 1);
}

std::string ThemeData::MergeBlockIcon(int value, int set) {
    if (set < 0) set = PlayerPrefsMgr::GetInt(kMergeBlockKey, 0);
    // Faces repeat every 20 values and are numbered 1 to 20. Adding 20 before the second modulo
    // keeps negative values in range: 21 gives 1, 40 gives 0 and then 20, and -1 gives 19.
    int face = ((value % 20) + 20) % 20;
    if (face == 0) face = 20;
    return Numbered("yxjm_fk", static_cast<long long>(set) + 1) + "_" + std::to_string(face);
}

std::string ThemeData::MergeBlockText(int value) {
    const BoxNum* box = BoxNumTable::Get(value);
    if (!box) return std::string();
    std::string text = box->_Data;
    std::erase(text, ' ');
    return text;
}

std::optional<std::string> ThemeData::DiceIcon(int value) {
    if (value >= 1 && value <= 7) return Numbered("touzi", value);
    switch (value) {
        case 101:
            return "tzzhadan";
        case 102:
            return "huojian2";
        case 103:
            return "huojian1";
        default:
            return std::nullopt;
    }
}

std::string ThemeData::IconUrl(std::string_view package, std::string_view item) {
    return "ui://" + std::string(package) + "/" + std::string(item);
}

void ThemeData::SetDiceIcon(const IconSetter& setIcon, int value) {
    // Built once: faces change at every move.
    static const std::map<int, std::string> urls = [] {
        std::map<int, std::string> m;
        // This list must name every value DiceIcon knows: one left out would never reach the
        // setter, and the target would keep its previous icon.
        for (int v : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103})
            if (auto item = DiceIcon(v)) m.emplace(v, IconUrl(kGamePackage, *item));
        return m;
    }();
    if (auto it = urls.find(value); it != urls.end()) setIcon(it->second);
}

void ThemeData::SetMergeBlockButton(const IconSetter& setIcon, const TextSetter& setText, int value,
                                    int set) {
    setIcon(IconUrl(kGamePackage, MergeBlockIcon(value, set)));
    // A value without a record sets an empty text, so a reused button does not keep its old label.
    setText(MergeBlockText(value));
}

}  // namespace game
