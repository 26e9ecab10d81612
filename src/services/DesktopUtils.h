#pragma once
// The desktop host of the bridge. What a phone's host layer does, done with what a desktop has:
// the clipboard, store pages and the video channel in the browser (http and https only, never
// through a shell), mail by mailto, vibration and badges written to the log, brightness as a
// dimming veil, the country from the locale, installed apps from a settings list, free disk space
// from the file system, a device id made once and kept. Every call the host makes is one log line
// "host: <call> ..."; its answers arrive as host calls on "main" a frame later.
#include <optional>

#include "services/ISDKUtils.h"
#include "services/SimAdNetwork.h"

namespace game {

class DesktopUtils : public ISDKUtils {
  public:
    // This game's package and store listing, and what the desktop reports as its OS level.
    static constexpr const char* kPackageName = "com.mergeduo.game";
    static constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kVideoChannelPage = "https://www.youtube.com/channel/";
    static constexpr int kDesktopOsLevel = 34;
    // Settings read by the host.
    static constexpr const char* kAnalyticsKeyPref = "_AnalyticsKey";
    static constexpr const char* kChannelPref = "_Channel";
    static constexpr const char* kInstalledAppsPref = "_InstalledApps";  // package names, comma-separated
    static constexpr const char* kDeviceIdPref = "_DeviceID";
    static constexpr const char* kDefaultAnalyticsKey = "mergeduo-desktop";
    static constexpr const char* kDefaultChannel = "desktop";

    // App starts counted for app-open ads, the starts before they begin, the last badge sent.
    int _FreeOpenNum = 0;
    int _FreeOpenMax = 3;
    int _RedNum = 0;

    DesktopUtils();
    ~DesktopUtils() override;

    void Clipboard(std::string_view title, std::string_view text) override;
    void JumpAppStore() override;
    void SendEmail(std::string_view email, std::string_view title, std::string_view content,
                   std::string_view error) override;
    void Fit() override;
    void Init() override;
    std::string GetCountryCode() override;
    std::string RequestSign() override;
    void GetOSVersion() override;
    void SetVibrator(int64_t milliseconds, int amplitude) override;
    void SetApplicationBrightnessTo(float value) override;
    void SetBadger(int count) override;
    void SetAbOpen(bool on) override;
    void JumpAppStoreUrl(std::string_view url) override;
    void GetPackageName() override;
    std::string GetDeviceID() override;
    void ShowOpenAd() override;
    void ReLoadOpenAds() override;
    bool IsOpenAdAvailable() override;
    std::string GetPkgName() override;
    bool CheckAppInstalled(std::string_view packageName) override;
    int64_t GetFreeDiskSpace() override;
    void JumpYoutubeURL(std::string_view id) override;
    void RequestConsentInfoUpdate(std::string_view publisherId, bool tagForUnderAge,
                                  std::string_view privacyUrl) override;

    // What the host's side holds (tests, the automation dumps).
    bool appOpenEnabled() const { return appOpenEnabled_; }
    bool consentGiven() const { return consentGiven_; }
    const std::string& clipboardText() const { return clipboard_; }
    // The country part of a POSIX locale name ("en_US.UTF-8" -> "US"), empty when it has none.
    static std::string CountryOfLocale(std::string_view locale);

  private:
    void OnOpenAdEvent(AdEvent event);

    std::string clipboard_;
    // The host's own app-open ad: enabled by SetAdOpen, shown only after the consent answer.
    bool appOpenEnabled_ = false;
    bool consentGiven_ = false;
    std::shared_ptr<SimAd> openAd_;
    bool openAdLoaded_ = false;
};

}  // namespace game
