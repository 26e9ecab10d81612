#pragma once
// The current language: the player's choice saved under "lge", else the device's system language
// when it is one of the supported ones, else English. The device language comes from the
// environment (LC_ALL, LC_MESSAGES, LANG) unless an override emulates one (--lang NAME).
#include <span>
#include <string>
#include <string_view>

namespace game {

class LanguageMgr {
  public:
    struct Language {
        std::string_view key;          // the engine's name of the system language
        std::string_view displayName;  // shown in the language and settings windows
        std::string_view fileCode;     // locale file "cfg/locales/" + fileCode
    };

    // The supported languages in list order (index 0 is English).
    static std::span<const Language> Languages();
    // Position of a language key in the list, or -1.
    static int IndexOf(std::string_view key);

    static const std::string& CurrentName();
    static std::string_view CurrentDisplayName();
    static int CurrentIndex();
    static std::string_view CurrentFileCode();
    // Makes a supported key current, saves it under "lge" and broadcasts ChangeLge. An unsupported
    // key is logged and ignored.
    static void SetLanguage(const std::string& key);

    // Emulates the device language: an engine language name ("Korean", "Italian") or a POSIX locale
    // ("ko_KR.UTF-8"). An empty name goes back to the environment. Takes effect for a run that has
    // not asked for its language yet.
    static void SetDeviceLanguageOverride(std::string name);
    // The engine name of the device's system language ("Unknown" when it cannot be told).
    static std::string DeviceLanguage();
    // "ko_KR.UTF-8" -> "Korean", "zh_TW" -> "ChineseTraditional", "it" -> "Italian", "C" -> "Unknown".
    static std::string LanguageFromLocale(std::string_view locale);

    // Forgets the held language, the override and the translation cache (a fresh process, for tests).
    static void ResetForTests();
};

}  // namespace game
