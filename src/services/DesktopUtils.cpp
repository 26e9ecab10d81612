/*
 * Answers the game's host requests with desktop means. Browser and mail requests are checked here
 * or in DesktopHost and leave through DesktopHost; settings such as the device id and the
 * installed apps come from PlayerPrefsMgr. Requests with a delayed answer (Fit, GetOSVersion,
 * GetPackageName, RequestConsentInfoUpdate) post a named call to "main" instead of returning a
 * value. The app-open ad has its own path: SetAbOpen counts starts and begins loading,
 * OnOpenAdEvent tracks whether an ad is held, and ShowOpenAd shows it once the start count,
 * consent and loading all allow it.
 */
#include "services/DesktopUtils.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/Core.h"
#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "services/BrightnessOverlay.h"
#include "services/DesktopHost.h"
#include "services/OrvoUtilsAds.h"

namespace game {
namespace {

// Compared with _VersionNum, which is -1 until ResultOsVersion has run, so no badge line is logged
// before then.
constexpr int kBadgeMinLevel = 24;
constexpr const char* kOpenScreenKey = "OpenScreenNum";

void HostLog(const std::string& call) {
    platform::Log::Info("host: " + call);
}

// The store, promoted games and the video channel open in the browser: http and https only.
bool IsWebAddress(std::string_view url) {
    // Seven characters are the length of "mailto:", the one openable scheme that is not a web
    // address.
    if (!DesktopHost::IsOpenableURL(url) || url.size() < 7) return false;
    std::string scheme(url.substr(0, 7));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme != "mailto:";
}

// A store page by package: "com.example.game" with, perhaps, "&name=value" fields after it (the
// referral). Letters, digits and "._-&=%" only, so it stays one query of the store's address.
bool IsStoreReference(std::string_view ref) {
    // Without an '&', find returns npos and min turns it into the full length, so the whole
    // reference is the package.
    const size_t end = std::min(ref.find('&'), ref.size());
    const std::string_view package = ref.substr(0, end);
    // The package needs a dot and at most 128 characters; "game" alone is refused,
    // "com.example.game" passes.
    if (package.empty() || package.size() > 128 || package.find('.') == std::string_view::npos) return false;
    if (!std::isalpha(static_cast<unsigned char>(package.front())) || package.back() == '.') return false;
    // The length limit and the character set cover the fields after the package too.
    return ref.size() <= 1024 && std::all_of(ref.begin(), ref.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("._-&=%", c) != nullptr;
           });
}

// A channel id is letters, digits, '-' and '_' (it becomes part of an address).
bool IsChannelId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// A field of "1|key|channel" must not carry the separator or control characters.
std::string SignField(const std::string& value, const char* fallback) {
    // One bad character discards the whole value for the fallback; an empty value does the same,
    // so no field is ever blank.
    const bool clean = !value.empty() && std::none_of(value.begin(), value.end(), [](char c) {
        return c == '|' || static_cast<unsigned char>(c) < 0x20;
    });
    return clean ? value : fallback;
}

}  // namespace

DesktopUtils::DesktopUtils() = default;

DesktopUtils::~DesktopUtils() = default;

void DesktopUtils::Init() {
    HostLog("Init");
}

void DesktopUtils::Clipboard(std::string_view title, std::string_view text) {
    // The copy is kept even when the system clipboard is not touched, so clipboardText() also
    // answers in headless runs.
    clipboard_ = std::string(text);
    HostLog("copyTextToClipboard \"" + std::string(title) + "\"");
    // SDL's clipboard needs the video subsystem, so it is used only once that has been
    // initialised.
    if (!platform::App::Instance().Headless() && SDL_WasInit(SDL_INIT_VIDEO) != 0)
        if (SDL_SetClipboardText(clipboard_.c_str()) != 0)
            platform::Log::Warn(std::string("clipboard: ") + SDL_GetError());
}

void DesktopUtils::JumpAppStore() {
    HostLog("JumpAppStore");
    std::string url = kStorePage;
    url.append(kPackageName);
    DesktopHost::OpenURL(url);
}

void DesktopUtils::JumpAppStoreUrl(std::string_view url) {
    HostLog("JumpAppStoreURL");
    // The package form is tried first. An address with a scheme contains ':', which that form does
    // not allow, so it falls through to the web check.
    if (IsStoreReference(url)) {
        DesktopHost::OpenURL(std::string(kStorePage) + std::string(url));
        return;
    }
    if (!IsWebAddress(url)) {
        platform::Log::Warn("not opening store address \"" + std::string(url.substr(0, 200)) +
                            "\": only a package or an http or https address is opened");
        return;
    }
    DesktopHost::OpenURL(url);
}

void DesktopUtils::JumpYoutubeURL(std::string_view id) {
    HostLog("JumpYoutubeURL");
    // The id is appended to the page address unencoded, so a '/' or '?' in it would change which
    // page opens.
    if (!IsChannelId(id)) {
        platform::Log::Warn("not opening video channel \"" + std::string(id.substr(0, 64)) +
                            "\": not a channel id");
        return;
    }
    DesktopHost::OpenURL(std::string(kVideoChannelPage) + std::string(id));
}

void DesktopUtils::SendEmail(std::string_view email, std::string_view title, std::string_view content,
                             std::string_view error) {
    HostLog("SendEmail");
    DesktopHost::SendEmail(email, title, content, error);
}

void DesktopUtils::Fit() {
    HostLog("GetHeight");
    // The answer is "width|height|notch", for example "1280|720|0"; GetFitHeight reads only the
    // third field.
    int width = platform::App::kCanvasWidth, height = platform::App::kCanvasHeight;
    platform::App::Instance().PixelSize(width, height);
    // A desktop window has no notch.
    platform::HostCalls::Post("main", "GetFitHeight",
                              std::to_string(width) + "|" + std::to_string(height) + "|0");
}

std::string DesktopUtils::CountryOfLocale(std::string_view locale) {
    const size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return "";
    std::string country;
    // Collecting stops at the first non-letter, so the encoding after '.' or a modifier after '@'
    // is left out.
    for (size_t i = underscore + 1; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i]));
         ++i)
        country.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i]))));
    // Only two letters count as a country: "es_419" yields none and gives an empty string.
    return country.size() == 2 ? country : "";
}

std::string DesktopUtils::GetCountryCode() {
    // The usual POSIX order of precedence. The first variable that is set decides, even without a
    // country: LC_ALL=C gives "" and LANG is not looked at.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return CountryOfLocale(value);
    }
    return "";
}

std::string DesktopUtils::RequestSign() {
    // With neither setting stored, the result is "1|mergeduo-desktop|desktop".
    return "1|" + SignField(PlayerPrefsMgr::GetString(kAnalyticsKeyPref), kDefaultAnalyticsKey) + "|" +
           SignField(PlayerPrefsMgr::GetString(kChannelPref), kDefaultChannel);
}

void DesktopUtils::GetOSVersion() {
    HostLog("GetAndroidVersion");
    platform::HostCalls::Post("main", "ResultOsVersion", std::to_string(kDesktopOsLevel));
}

void DesktopUtils::SetVibrator(int64_t milliseconds, int amplitude) {
    DesktopHost::SetVibrator(milliseconds, amplitude);
}

void DesktopUtils::SetApplicationBrightnessTo(float value) {
    BrightnessOverlay::SetApplicationBrightnessTo(value);
}

void DesktopUtils::SetBadger(int count) {
    // Repeating the last count does nothing; as _RedNum starts at 0, a first call with 0 is also
    // skipped.
    if (count == _RedNum) return;
    _RedNum = count;
    const std::string title = LocalizedFormat("{0}惊喜{1}", std::vector<std::string>{"👉👉", "💡💡"});
    const std::string text = LocalizedFormat("{0}你可以领取{1}个奖励{2}",
                                             std::vector<std::string>{"👉👉", std::to_string(count), "🎁🎁🎁🎁🎁🎁"});
    if (_VersionNum >= kBadgeMinLevel)
        HostLog("SetBadger " + std::to_string(count) + " \"" + title + "\" \"" + text + "\"");
}

void DesktopUtils::SetAbOpen(bool on) {
    // The count lives in the settings, and only a call with on == true raises it, so this should
    // be called once per start.
    _FreeOpenNum = PlayerPrefsMgr::GetInt(kOpenScreenKey, 0);
    if (on) {
        ++_FreeOpenNum;
        PlayerPrefsMgr::SetInt(kOpenScreenKey, _FreeOpenNum);
    }
    // With a limit of 3, a stored 2 becomes 3 and stays disabled; a stored 3 becomes 4 and enables
    // the ad, so the fourth counted start is the first with one.
    appOpenEnabled_ = on && _FreeOpenNum > _FreeOpenMax;
    HostLog(std::string("SetAdOpen ") + (appOpenEnabled_ ? "true" : "false"));
    if (appOpenEnabled_) ReLoadOpenAds();
}

void DesktopUtils::GetPackageName() {
    HostLog("GetPackageName");
    platform::HostCalls::Post("main", "LoadPkgName", kPackageName);
}

std::string DesktopUtils::GetPkgName() {
    // Covers the time before LoadPkgName has delivered the name.
    return _PackageName.empty() ? kPackageName : _PackageName;
}

std::string DesktopUtils::GetDeviceID() {
    std::string id = PlayerPrefsMgr::GetString(kDeviceIdPref);
    // A stored id is returned as it is; a new one is made only when the setting is empty.
    if (!id.empty()) return id;
    std::random_device source;
    static const char* kHex = "0123456789abcdef";
    // Each digit takes the low 4 bits of one random number, so 32 digits make 128 bits.
    for (int i = 0; i < 32; ++i) id.push_back(kHex[source() & 15]);
    PlayerPrefsMgr::SetString(kDeviceIdPref, id, true);
    return id;
}

// Compares whole entries, so "com.a" does not match "com.a.b"; spaces around an entry are ignored
// and case counts.
bool DesktopUtils::CheckAppInstalled(std::string_view packageName) {
    if (packageName.empty()) return false;
    const std::string list = PlayerPrefsMgr::GetString(kInstalledAppsPref);
    size_t start = 0;
    // The end of the list acts as a last comma: end becomes list.size(), start moves one past it
    // and the loop stops. An empty list gives one empty entry, which cannot match.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        std::string_view entry(list.data() + start, end - start);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        if (entry == packageName) return true;
        start = end + 1;
    }
    return false;
}

int64_t DesktopUtils::GetFreeDiskSpace() {
    std::error_code ec;
    // The data folder's file system (its nearest existing folder before it is made).
    std::filesystem::path folder = platform::Paths::DataDir();
    // The root is its own parent, which ends the climb there; a relative path can run out instead,
    // and then "." is measured.
    while (!folder.empty() && !std::filesystem::exists(folder, ec) && folder != folder.parent_path())
        folder = folder.parent_path();
    // With an error code passed in, space() reports failure through ec instead of throwing.
    const auto info = std::filesystem::space(folder.empty() ? std::filesystem::path(".") : folder, ec);
    if (ec) {
        platform::Log::Warn("free disk space unknown: " + ec.message());
        return 0;
    }
    // In bytes, and available rather than free: it leaves out space reserved for privileged users.
    return static_cast<int64_t>(info.available);
}

// --- the host's app-open ad and consent ---------------------------------------------------------

void DesktopUtils::RequestConsentInfoUpdate(std::string_view publisherId, bool tagForUnderAge,
                                            std::string_view privacyUrl) {
    (void)tagForUnderAge;
    (void)privacyUrl;
    HostLog("RequestConsentInfoUpdate " + std::string(publisherId));
    const std::string answer = SimAdSettings::Read().consent;
    if (answer == "NEVER") return;  // a consent form the player never answers
    // Any answer counts as consent given, "NON_PERSONALIZED" included; what it says goes on to
    // OkBack.
    consentGiven_ = true;
    platform::HostCalls::Post("main", "OkBack", answer);
}

void DesktopUtils::ReLoadOpenAds() {
    HostLog("ReLoadOpenAds");
    // The ad object is created on the first load and reused; its events come back through
    // OnOpenAdEvent.
    if (!openAd_)
        openAd_ = SimAdNetwork::Instance().Create(AdSource::Host, AdFormat::AppOpen,
                                                  [this](AdEvent e) { OnOpenAdEvent(e); });
    // One ad at a time: nothing is requested while one is held or on its way.
    if (openAdLoaded_ || openAd_->loading()) return;
    openAd_->Load("app-open");
}

void DesktopUtils::OnOpenAdEvent(AdEvent event) {
    if (event == AdEvent::Loaded) openAdLoaded_ = true;
    // Opening uses the ad up, so another ReLoadOpenAds is needed before the next show.
    if (event == AdEvent::Opened || event == AdEvent::ShowFailed || event == AdEvent::LoadFailed)
        openAdLoaded_ = false;
    if (event != AdEvent::Loaded && event != AdEvent::LoadFailed)
        HostLog(std::string("app-open ad ") + AdEventName(event));
}

// Needs ads not removed, consent answered and an ad held; ShowOpenAd relies on this before it uses
// openAd_, which is null until the first load.
bool DesktopUtils::IsOpenAdAvailable() {
    // Nothing shows before the player has answered the consent form.
    return !OrvoUtilsAds::_RemoveAds && consentGiven_ && openAdLoaded_;
}

void DesktopUtils::ShowOpenAd() {
    // The start count is checked before logging, so early starts leave no "ShowOpenAd" line.
    if (_FreeOpenNum <= _FreeOpenMax) return;
    HostLog("ShowOpenAd");
    if (!IsOpenAdAvailable()) return;
    openAd_->Show();
}

}  // namespace game
