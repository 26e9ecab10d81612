#pragma once
// The ad unit ids of each list (configuration of the ads account). The top banner has no id: no
// top banner is ever loaded. The backup SDK's banner needs no id, so its list holds one empty entry.
#include <string>
#include <vector>

namespace game {

struct AdUnitIds {
    static inline const std::vector<std::string> TopBanner = {};
    static inline const std::vector<std::string> BottomBanner = {"md-banner-bottom"};
    static inline const std::vector<std::string> BigBanner = {"md-banner-mrec"};
    static inline const std::vector<std::string> Video1 = {"md-rewarded-1"};
    static inline const std::vector<std::string> Video2 = {"md-rewarded-2"};
    static inline const std::vector<std::string> Interstitial = {"md-interstitial"};
    static inline const std::vector<std::string> InterstitialVideo = {"md-rewarded-interstitial"};
    static inline const std::vector<std::string> BackupBottomBanner = {""};
    static inline const std::vector<std::string> BackupInterstitial = {"backup-interstitial"};
    static inline const std::vector<std::string> BackupVideo = {"backup-rewarded"};
    static constexpr const char* PublisherId = "pub-mergeduo-desktop";
    static constexpr const char* BackupAppKey = "mergeduo-backup-key";
};

}  // namespace game
