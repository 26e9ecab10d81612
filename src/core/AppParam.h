#pragma once
// Screen and layout parameters shared by windows and effects.
#include <string>

#include "core/Vector2.h"

namespace game {

struct AppParam {
    static inline int _DefultScreenWidth = 720;
    static inline int _DefultScreenHeight = 1280;
    static inline int _DefultTopHeight = 0;
    static inline int _ScreenWidth = 720;
    static inline int _ScreenHeight = 1280;
    // Centre of the usable area in UI units.
    static inline Vector2 offxy{360, 640};
    // Render layer of effect objects that must draw above the UI.
    static inline int _CoinTopLayer = 8;
    // Opened by the settings window; a setting of the build, overridable by the pref "_PrivacyURL".
    static inline std::string _PrivacyURL = "https://mergeduo.example.com/privacy";
    // Where the settings window's "contact us" mail goes; overridable by the pref "_SupportEmail".
    static inline std::string _SupportEmail = "support@mergeduo.example.com";

    static int GUIBaseWidth();
    static int GUIBaseHeight();
};

}  // namespace game
