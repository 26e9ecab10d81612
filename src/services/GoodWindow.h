#pragma once
// Asks for a five-star rating; its button takes the player to the store page.
#include "services/PromptWindow.h"

namespace game {

class GoodWindow : public PromptWindow {
  public:
    GoodWindow() : PromptWindow("_GoodBtn", MsgID::SendGood) {}
    std::string WndName() const override { return "GoodWnd"; }
    void RefreshTexts() override;
};

}  // namespace game
