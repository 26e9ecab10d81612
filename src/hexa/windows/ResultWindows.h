#pragma once
// The hexa mode's end-of-run, praise and reward windows.
#include "hexa/windows/HexaWindow.h"
#include "ui/window/WindowResult.h"

namespace game {

// Experience at the end of a run: 20 with a collected star (which also goes into the star chest),
// else 10; the chest bar fills; then the orbs fly on the play screen.
class ExpWnd : public HexaWindow {
  public:
    std::string WndName() const override { return "ExpWnd"; }
    bool OnOpen() override;
    void Close() override;
    bool OnClose() override;
    void SetValue(MsgCallbackBool callback);
    int experience() const { return exp_; }

  private:
    void LoopBeizer();
    void LoopStar();
    void ArmClose(float delaySec);

    MsgCallbackBool callback_;
    int exp_ = 10;
    bool star_ = false;
    bool armed_ = false;
};

// The run's result: score, best, and 10 coins (110 with a video); closing restarts.
class GameOverWnd : public HexaWindow {
  public:
    static constexpr int kBaseCoins = 10;
    std::string WndName() const override { return "GameOverWnd"; }
    bool OnOpen() override;
    void Close() override;
    bool OnClose() override;
    void SetValue(MsgCallback callback);

  private:
    MsgCallback callback_;
    bool bonus_ = false;
    bool closing_ = false;
};

// The lesson's praise; mode 1 pays 100 coins.
class GuideGoodWnd : public HexaWindow {
  public:
    std::string WndName() const override { return "GuideGoodWnd"; }
    bool OnOpen() override;
    void Close() override;
    bool OnClose() override;
    void SetValue(int mode, MsgCallback callback);

  private:
    MsgCallback callback_;
    int coins_ = 0;
    bool tappable_ = false;
    bool closing_ = false;
};

class LvUpWnd : public HexaWindow {
  public:
    std::string WndName() const override { return "LvUpWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void SetValue(MsgCallbackBool callback);

  private:
    MsgCallbackBool callback_;
};

// The reward for a new number: 5 coins, 105 with a video; closing asks for an interstitial and then
// clears the small numbers.
class MergeNumWnd : public HexaWindow {
  public:
    static constexpr int kReward = 5;
    std::string WndName() const override { return "MergeNumWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void SetValue(int number, int key, MsgCallback callback);

  private:
    void Claim();
    MsgCallback callback_;
    bool bonus_ = false;
    bool claimed_ = false;
};

// Three more delete-tool uses for a video or 300 coins.
class AddProps : public HexaWindow {
  public:
    static constexpr int kUses = 3;
    static constexpr int kPrice = 300;
    std::string WndName() const override { return "AddProps"; }
    uint8_t GetBannerMode() override { return 6; }
    bool OnOpen() override;
    bool OnClose() override;
    void SetValue(MsgCallbackBool callback);

  private:
    MsgCallbackBool callback_;
    bool granted_ = false;
};

// A task's reward box: the coins, or the bonus amount with a video.
class TaskBoxWnd : public HexaWindow {
  public:
    std::string WndName() const override { return "BoxWnd"; }
    bool OnOpen() override;
    void Close() override;
    bool OnClose() override;
    void SetValue(int coins, MsgCallback callback);
    static void Bonus(int coins, int& amount, int& multiplier);

  private:
    void Claim();
    MsgCallback callback_;
    int coins_ = 0;
    int bonusAmount_ = 0;
    bool bonus_ = false;
    bool claimed_ = false;
};

class PauseWnd : public HexaWindow {
  public:
    std::string WndName() const override { return "PauseWnd"; }
    uint8_t GetBannerMode() override { return 6; }
    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

  private:
    WindowResult result_ = WindowResult::NONE;
};

}  // namespace game
