/*
 * Keeps the current menu in window_ and parks one that is still alive after Close in leaving_, so
 * a new menu can be built meanwhile.
 */
#include "ui/menu/MenuMgr.h"

#include <algorithm>

namespace game {

void MenuMgr::InitMgr() {
    RegisterHandler(MsgID::OpenMenuWnd, [this](IMessage&) -> IMessageResult* {
        DropClosedWindows();
        if (!window_) window_ = std::make_unique<MenuWindow>();
        window_->Open();
        return nullptr;
    });
    RegisterHandler(MsgID::CloseMenu, [this](IMessage& m) { return OnExit(m); });
    RegisterHandler(MsgID::RefashMainMoreGame, [this](IMessage&) -> IMessageResult* {
        if (window_ && window_->IsAlive()) window_->RefreshMoreGame(true);
        return nullptr;
    });
    GameCoreBase::InitMgr();
}

IMessageResult* MenuMgr::OnExit(IMessage& message) {
    DropClosedWindows();
    if (window_) {
        window_->Close();
        // After the move window_ is already null and the reset does nothing; a menu that is no
        // longer alive is destroyed by the reset instead.
        if (window_->IsAlive()) leaving_.push_back(std::move(window_));
        window_.reset();
    }
    return GameCoreBase::OnExit(message);
}

void MenuMgr::DropClosedWindows() {
    std::erase_if(leaving_, [](const std::unique_ptr<MenuWindow>& w) { return !w->IsAlive(); });
}

}  // namespace game
