#pragma once
#include <cstdint>

namespace game {

// The banner placement a window asks for while it is the top window. kNoBannerWish means the window
// has no wish of its own and the one below it decides; the other values are the ads module's.
class IBannerMode {
  public:
    static constexpr uint8_t kNoBannerWish = 255;
    virtual ~IBannerMode() = default;
    virtual uint8_t GetBannerMode() = 0;
};

}  // namespace game
