#pragma once
// Asks for a five-star rating; its button takes the player to the store page.
#include "ui/window/WindowBase.h"

namespace game {

class GoodWindow : public WindowBase {
  public:
    ~GoodWindow() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "GoodWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

  private:
    gui::Connection good_, backKey_;
};

}  // namespace game
