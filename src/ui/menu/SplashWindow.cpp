#include "ui/menu/SplashWindow.h"

#include "platform/Platform.h"
#include "services/SDKUtils.h"

namespace game {

bool SplashWindow::OnShown() {
    ready_ = false;
    // Each splash is one start of the game, counted for the host's app-open ads.
    SDKUtils::inst->SetAbOpen(true);
    gui::GComponent* view = GetView();
    gui::Transition* show = view ? view->GetTransition("show") : nullptr;
    if (!show) {
        // Without its animation the splash must not hold the game back.
        ready_ = true;
        return WindowBase::OnShown();
    }
    UiRef<gui::GComponent> shownView = view;
    show->Play([this, shownView] {
        if (shownView) ready_ = true;
    });
    return WindowBase::OnShown();
}

void SplashWindow::OnUpdate(int elapsedMs) {
    if (ready_) TryPassGate();
    WindowBase::OnUpdate(elapsedMs);
}

bool SplashWindow::TryPassGate() {
    IMessageResult* tables = MsgSender::SendNil(MsgID::GetTableStatus);
    if (!tables || !tables->AsBool()) return false;
    if (!gatePassed_) {
        gatePassed_ = true;
        MsgSender::SendNil(MsgID::InitMgrCtrl);
        MsgSender::SendNil(MsgID::AutoOpenWnd);
    }
    Close();
    return true;
}

bool SplashWindow::OnClose() {
    const bool wasAlive = IsAlive();
    WindowBase::OnClose();
    if (wasAlive) {
        gui::UIPackage::RemovePackage(PkgName());
        SDKUtils::inst->SetAbOpen(false);
    }
    return true;
}

}  // namespace game
