#pragma once
// Opens and closes the main menu. A menu closed by CloseMenu is forgotten (the next OpenMenuWnd
// builds a fresh one); it is kept until its hide transition has finished, so the view never dies
// under a running transition.
#include <memory>
#include <vector>

#include "core/Core.h"
#include "ui/menu/MenuWindow.h"

namespace game {

class MenuMgr : public GameCoreBase {
  public:
    void InitMgr() override;
    IMessageResult* OnExit(IMessage& message) override;

    MenuWindow* window() const { return window_.get(); }

  private:
    void DropClosedWindows();

    std::unique_ptr<MenuWindow> window_;
    std::vector<std::unique_ptr<MenuWindow>> leaving_;
};

}  // namespace game
