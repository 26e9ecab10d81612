#pragma once
// The loading screen: a bar that fills in one second with block sparkles, then closes. Closing
// opens the menu, except the very first time, when it starts the mahjong promotion instead.
#include "ui/window/WindowBase.h"

namespace game {

class LoadingWindow : public WindowBase {
  public:
    static constexpr float kFillSec = 1.0f;

    std::string PkgName() const override { return "Zarodar"; }
    std::string WndName() const override { return "Loading"; }
    bool FollowsTheme() override { return true; }
    uint8_t GetBannerMode() override { return 0; }

    bool OnOpen() override;
    void Close() override;
};

}  // namespace game
