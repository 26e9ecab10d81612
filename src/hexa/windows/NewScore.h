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
    // A chain goes on under the notice: the score shown follows the record while it rises.
    void OnUpdate(int elapsedMs) override;

  protected:
    virtual const char* DescKey() const { return "最高分"; }
    virtual int Record() const;

  private:
    void Fill();
    int shown_ = -1;
};

class NewScoreToday : public NewScore {
  public:
    std::string WndName() const override { return "NewScoreToday"; }

  protected:
    const char* DescKey() const override { return "今日最高分"; }
    int Record() const override;
};

}  // namespace game
