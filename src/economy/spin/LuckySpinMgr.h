#pragma once
// The lucky wheel: one free spin a day, more for videos, and the reward window that pays the prize.
#include <array>
#include <memory>
#include <string>

#include "core/Core.h"
#include "economy/spin/RotateWnd.h"
#include "economy/spin/SpinBoxWnd.h"

namespace game {

class LuckySpinMgr : public MessageReceiver, public IManager {
  public:
    static constexpr int kOfferKinds = 6;
    static constexpr int kSpinsPerDay = 6;
    static constexpr double kOfferPauseSec = 600;

    void InitMgr() override;

    // "RotateTime" holds the local day number of the last spin. The free spin is back only on a
    // later day: a clock set back never brings it again, and a saved day ahead of today (the clock
    // was forward) waits until that day has passed.
    static bool FreeSpinAvailable();
    // A spin began today: the day is recorded, never moved back.
    static void MarkSpunToday();
    // Spins left today ("Spin" + day of the year; 6 until the first spin).
    static std::string SpinsLeftKey();
    static int SpinsLeftToday();
    static void CountSpin();

    // Whether an extra spin may be offered for a request of `kind` (0..5).
    bool AddSpin(int kind);

    RotateWnd* rotateWnd() const { return rotateWnd_.get(); }
    SpinBoxWnd* spinBoxWnd() const { return spinBoxWnd_.get(); }

  private:
    RotateWnd& Wheel();

    std::array<int, kOfferKinds> requests_{};
    static inline double lastOfferTime_ = -1;
    std::unique_ptr<RotateWnd> rotateWnd_;
    std::unique_ptr<SpinBoxWnd> spinBoxWnd_;
};

}  // namespace game
