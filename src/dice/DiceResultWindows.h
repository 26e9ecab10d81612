#pragma once
// The dice mode's windows around a run: start, no move, continue, new best, result and pause.
#include "core/Core.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowResult.h"

namespace game {

// The start window: the best score to beat; a touch closes it.
class DiceTargetWindow : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "TargetWnd"; }
    bool OnOpen() override;
    void RefreshTexts() override;
};

// "No move left": closes itself after 1.3 s and hands over to the continue offer.
class DiceNullStepWindow : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "NullStep"; }
    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    void Setup(MsgCallback cb);

  private:
    MsgCallback callback_;
};

// The continue offer with its 10 s countdown.
class DiceContinueWindow : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "ContinueWnd"; }
    uint8_t GetBannerMode() override { return 8; }
    bool OnOpen() override;
    bool OnShown() override;
    bool OnClose() override;
    void OnUpdate(int elapsedMs) override;
    void RefreshTexts() override;
    void Setup(int remaining, MsgCallback cb);
    int price() const { return price_; }

  private:
    void Timeout();
    WindowResult result_ = WindowResult::NONE;
    MsgCallback callback_;
    int price_ = 150;
    int remainingMs_ = 10000;
    int lastSecond_ = -1;
    bool finished_ = false;
    bool destroyed_ = false;
};

// The new-best celebration; closes after 5 s or on a click.
class DiceNewScoreWindow : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "NewScore"; }
    bool OnOpen() override;
    void RefreshTexts() override;
};

// The result: score, best, 10 coins (110 with a video), 5 experience.
class DiceGameOverWindow : public WindowBase {
  public:
    static constexpr int kCoins = 10;
    static constexpr int kVideoCoins = 100;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "DiceGameOverWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void Close() override;
    void RefreshTexts() override;
    void SetCallback(MsgCallback cb) { callback_ = std::move(cb); }

  private:
    void NewBestCheck();
    void Video();
    int coins_ = kCoins;
    bool closing_ = false;
    bool videoWatched_ = false;
    MsgCallback callback_;
};

// Pause: home, replay, rank, sound and music.
class DicePauseWindow : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "DicePauseWnd"; }
    uint8_t GetBannerMode() override { return 6; }
    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    virtual void Home();
    virtual void Restart();
    virtual void BindSoundButton();
    virtual void BindMusicButton();

  private:
    WindowResult result_ = WindowResult::NONE;
};

}  // namespace game
