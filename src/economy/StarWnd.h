#pragma once
// The star chest while it is not full (what it takes to open it), and the chest's pay-out once full:
// 100 coins, 200 after a video. The opener's callback runs with true when either closes.
#include "core/Core.h"
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class StarWnd : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "StarWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    void SetCallback(MsgCallbackBool cb) { cb_ = std::move(cb); }

  private:
    MsgCallbackBool cb_;
    economy::BackKeyClose backKey_;
};

class StarClaimWnd : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "StarClaimWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    void SetCallback(MsgCallbackBool cb) { cb_ = std::move(cb); }
    void Claim();
    bool Doubled() const { return doubled_; }

  private:
    MsgCallbackBool cb_;
    bool doubled_ = false;
    bool claiming_ = false;
    economy::BackKeyClose backKey_;
};

}  // namespace game
