/*
 * Resolves which language the game runs in and keeps the answer in one process-wide state. The
 * first CurrentName call tries the saved key, then the device language, then English; later calls
 * return the held name, and the display name, index and file code are looked up from it.
 * SetLanguage replaces the held name, saves it and broadcasts ChangeLge. The device language comes
 * from the override or an environment locale, converted to the spelling the language list uses.
 */
#include "data/LanguageMgr.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "core/Core.h"
#include "data/LocalizeCache.h"
#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr std::string_view kSavedKey = "lge";
constexpr std::string_view kEnglish = "English";

// Row order is the index IndexOf returns. A key must match the name LanguageFromLocale produces
// exactly, or a device in that language falls back to English. A new row also needs the array size
// raised.
constexpr std::array<LanguageMgr::Language, 13> kLanguages = {{
    {"English", "English", "en"},
    {"ChineseSimplified", "简体中文", "zh-CHS"},
    {"ChineseTraditional", "繁體中文", "zh-TW"},
    {"Russian", "русский", "ru"},
    {"French", "Le français", "fr"},
    {"Spanish", "Espanol", "es"},
    {"Japanese", "日本語", "ja"},
    {"Arabic", "عربي", "ar"},
    {"Korean", "한국어", "ko"},
    {"Portuguese", "Português", "pt"},
    {"German", "Deutsche", "de"},
    {"Indonesian", "bahasa Indonesia", "id"},
    {"Vietnamese", "Tiếng Việt", "vi"},
}};

// ISO 639 codes of the engine's system languages, so that a device in a language we do not ship
// is still named correctly in the log before it falls back to English.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

// Names an override may carry that neither table holds. Neither is a list key, so CurrentName
// turns both into English.
constexpr std::string_view kOtherLanguageNames[] = {"Chinese", "Unknown"};

struct LanguageState {
    std::string current;
    std::string deviceOverride;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

// Works byte by byte. The lambda takes unsigned char because tolower is undefined for the negative
// values that UTF-8 bytes can have as plain char.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

// The canonical spelling of an engine language name, or empty when the text is not one.
std::string_view KnownLanguageName(std::string_view name) {
    // The list is searched as well as the code table because the two Chinese keys have no entry
    // there. The returned views point at static literals, so they outlive the call.
    for (const auto& language : kLanguages)
        if (EqualsIgnoreCase(language.key, name)) return language.key;
    for (const auto& [code, engineName] : kLanguageCodes)
        if (EqualsIgnoreCase(engineName, name)) return engineName;
    for (std::string_view other : kOtherLanguageNames)
        if (EqualsIgnoreCase(other, name)) return other;
    return {};
}

const LanguageMgr::Language* FindLanguage(std::string_view key) {
    int index = LanguageMgr::IndexOf(key);
    return index < 0 ? nullptr : &kLanguages[static_cast<size_t>(index)];
}

// An empty variable counts as unset: LC_ALL="" with LANG="ko_KR.UTF-8" yields the value of LANG.
const char* EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return nullptr;
}

}  // namespace

std::span<const LanguageMgr::Language> LanguageMgr::Languages() {
    return kLanguages;
}

// The comparison is exact, so "korean" gives -1 while "Korean" gives 8.
int LanguageMgr::IndexOf(std::string_view key) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].key == key) return static_cast<int>(i);
    return -1;
}

const std::string& LanguageMgr::CurrentName() {
    auto& s = State();
    // An empty name means not resolved yet. Callers get a reference to the held string, so its
    // content changes with SetLanguage.
    if (!s.current.empty()) return s.current;
    std::string saved = PlayerPrefsMgr::GetString(std::string(kSavedKey));
    if (!saved.empty()) {
        if (IndexOf(saved) >= 0) {
            s.current = saved;
            return s.current;
        }
        // A saved key we cannot show would leave every text untranslated and no list entry
        // selected; the device language is the better guess. The saved value is left alone.
        platform::Log::Error("saved language \"" + saved + "\" is not supported; using the device language");
    }
    // A device in "Italian" has no list entry and ends up as English. The result is held in memory
    // but not saved, so only an explicit choice is written under "lge".
    std::string device = DeviceLanguage();
    s.current = IndexOf(device) >= 0 ? device : std::string(kEnglish);
    platform::Log::Info("language " + s.current + " (device language " + device + ")");
    return s.current;
}

std::string_view LanguageMgr::CurrentDisplayName() {
    // FindLanguage can return null, but not here: CurrentName yields a key checked against the
    // list, or English.
    return FindLanguage(CurrentName())->displayName;
}

int LanguageMgr::CurrentIndex() {
    return IndexOf(CurrentName());
}

std::string_view LanguageMgr::CurrentFileCode() {
    return FindLanguage(CurrentName())->fileCode;
}

void LanguageMgr::SetLanguage(const std::string& key) {
    if (IndexOf(key) < 0) {
        platform::Log::Error("SetLanguage: \"" + key + "\" is not a supported language");
        return;
    }
    // The state changes before the broadcast so that receivers asking for texts already get the
    // new language. LocalizeCache needs no call, as it compares names at its next lookup.
    State().current = key;
    PlayerPrefsMgr::SetString(std::string(kSavedKey), key, true);
    MsgSender::SendNil(MsgID::ChangeLge);
}

void LanguageMgr::SetDeviceLanguageOverride(std::string name) {
    State().deviceOverride = std::move(name);
}

std::string LanguageMgr::DeviceLanguage() {
    const std::string& forced = State().deviceOverride;
    if (!forced.empty()) {
        // An engine name is tried first in any letter case, so "korean" gives "Korean"; other text
        // such as "ko_KR" is read as a locale.
        std::string_view known = KnownLanguageName(forced);
        return known.empty() ? LanguageFromLocale(forced) : std::string(known);
    }
    const char* locale = EnvironmentLocale();
    return locale ? LanguageFromLocale(locale) : std::string("Unknown");
}

std::string LanguageMgr::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 style "zh-Hant-TW" is accepted as well.
    locale = locale.substr(0, locale.find_first_of(".@"));
    size_t split = locale.find_first_of("_-");
    std::string language = Lower(locale.substr(0, split));
    // Without a separator the guard matters: npos + 1 wraps to 0, and the whole locale would be
    // taken for its own territory.
    std::string rest = split == std::string_view::npos ? std::string() : Lower(locale.substr(split + 1));
    if (language == "zh") {
        // "zh_HK" leaves "hk" and "zh-Hant-TW" leaves "hant-tw", both traditional; "zh_CN",
        // "zh-Hans-HK" and a bare "zh" are simplified.
        bool traditional = rest.starts_with("tw") || rest.starts_with("hk") || rest.starts_with("mo") ||
                           rest.starts_with("hant") || rest == "cht";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : kLanguageCodes)
        if (code == language) return std::string(name);
    return "Unknown";
}

void LanguageMgr::ResetForTests() {
    State() = LanguageState{};
    // The cache remembers its language by name, so without this the same language resolved again
    // would keep the old dictionary.
    LocalizeCache::Clear();
}

}  // namespace game
