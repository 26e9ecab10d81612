#pragma once
// The free gift: three gifts shuffle, the player picks one, it opens on a value, and closing the
// window (after the pick, by any means) pays it, doubled after a successful video. It pays once per
// opening: input stays off from the first pay.
#include <array>

#include "core/Core.h"
#include "ui/window/WindowBase.h"

namespace game {

class FreeGiftWnd : public WindowBase {
  public:
    static constexpr int kGifts = 3;
    static constexpr float kShowGiftsSec = 1.0f;
    static constexpr float kBeginMoveSec = 1.25f;

    // One draw from the gift values 50, 55, ..., 100.
    static int DrawValue();

    std::string PkgName() const override { return "Falling"; }
    std::string WndName() const override { return "FreeGiftWnd"; }
    bool HasBlankArea() override { return false; }
    bool UseBatching() override { return false; }

    bool OnOpen() override;
    bool OnClose() override;
    void Close() override;
    void RefreshTexts() override;

    // The opener's callback runs when the coins start to fly.
    void SetCallback(MsgCallback onPaying) { onPaying_ = std::move(onPaying); }
    void Pick(int slot);

    const std::array<int, kGifts>& values() const { return values_; }
    int prize() const { return prize_; }
    bool picked() const { return picked_; }
    bool paying() const { return paying_; }

  private:
    void Reveal(int slot);
    void ShowCloseButton(bool visible);
    void HoldStage(bool hold);

    std::array<int, kGifts> values_{};
    std::array<UiRef<gui::GComponent>, kGifts> gifts_{};
    UiRef<gui::GComponent> group_;
    UiRef<gui::GButton> lookAds_;
    int prize_ = 0;
    bool picked_ = false;
    bool revealed_ = false;
    bool doubled_ = false;
    bool paying_ = false;
    bool stageHeld_ = false;
    MsgCallback onPaying_;
};

}  // namespace game
