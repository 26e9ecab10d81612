#pragma once
// Invites the player to share the game with friends.
#include "ui/window/WindowBase.h"

namespace game {

class ShareFriendWindow : public WindowBase {
  public:
    ~ShareFriendWindow() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "ShareFriendWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

  private:
    gui::Connection share_, backKey_;
};

}  // namespace game
