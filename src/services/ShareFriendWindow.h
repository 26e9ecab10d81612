#pragma once
// Invites the player to share the game with friends.
#include "services/PromptWindow.h"

namespace game {

class ShareFriendWindow : public PromptWindow {
  public:
    ShareFriendWindow() : PromptWindow("_ShareBtn", MsgID::OnShare) {}
    std::string WndName() const override { return "ShareFriendWnd"; }
    void RefreshTexts() override;
};

}  // namespace game
