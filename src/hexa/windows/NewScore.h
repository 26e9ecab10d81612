#pragma once
// The notices of a new best score and of a new best of the day: a celebration that closes on a tap
// or after 5 s.
#include "hexa/windows/HexaWindow.h"

namespace game {

class NewScore : public HexaWindow {
  public:
    static constexpr float kAutoCloseSec = 5;
    std::string WndName() const override { return "NewScore"; }
    bool OnOpen() override;

  protected:
    virtual void Fill();
};

class NewScoreToday : public NewScore {
  public:
    std::string WndName() const override { return "NewScoreToday"; }

  protected:
    void Fill() override;
};

}  // namespace game
