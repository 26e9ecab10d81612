#pragma once
// A one-button invitation (rate us, share with friends): its flashing button sends the window's
// message and closes it; the back key closes it too.
#include <string_view>

#include "ui/window/WindowBase.h"

namespace game {

class PromptWindow : public WindowBase {
  public:
    PromptWindow(std::string_view buttonName, MsgID onPressed);
    ~PromptWindow() override;
    std::string PkgName() const override { return "Game"; }
    bool OnOpen() override;
    bool OnClose() override;

  private:
    std::string buttonName_;
    MsgID onPressed_;
    gui::Connection pressed_, backKey_;
};

}  // namespace game
