/*
 * Runs the progress bar's tween and closes the window at its end, with Close choosing the next
 * screen from the saved "_ONCE_LOAD" flag.
 */
#include "ui/menu/LoadingWindow.h"

#include "data/PlayerPrefsMgr.h"
#include "ui/window/UiEffectSlots.h"

namespace game {

bool LoadingWindow::OnOpen() {
    gui::GComponent* view = GetView();
    if (auto* bar = view ? view->GetChildAs<gui::GProgressBar>("_Bar") : nullptr) {
        bar->SetValue(0);
        UiEffectSlots::AddBlockEffects(bar);
        // The tween's end handler checks this reference: once the view is gone it must not call
        // Close, which would also open the next screen.
        UiRef<gui::GComponent> shownView = view;
        bar->TweenValue(100, kFillSec).OnComplete([this, shownView] {
            if (shownView) Close();
        });
    }
    return WindowBase::OnOpen();
}

void LoadingWindow::Close() {
    // A second Close while the first is running must not open the next screen twice.
    if (Closing) return;
    if (PlayerPrefsMgr::GetInt("_ONCE_LOAD", 0) != 0) {
        MsgSender::SendNil(MsgID::OpenMenuWnd);
    } else {
        MsgSender::SendInt(MsgID::MahjongOpen, 2);
        PlayerPrefsMgr::SetInt("_ONCE_LOAD", 1);
    }
    WindowBase::Close();
}

}  // namespace game
