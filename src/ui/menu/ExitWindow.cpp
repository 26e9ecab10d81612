/*
 * Connects the quit dialog's buttons and the back key to their actions when the window opens, and
 * fills in its labels.
 */
#include "ui/menu/ExitWindow.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"
#include "ui/menu/BackKey.h"

namespace game {

// The back-key handler sits on the shared stage and captures this, so it must be removed even if
// the window is destroyed without an OnClose.
ExitWindow::~ExitWindow() {
    backKey_.Remove();
}

void ExitWindow::QuitGame() {
    // The store is written first: the process may end before the settings' next periodic hand-off.
    PlayerPrefsMgr::FlushNow();
    platform::App::Instance().RequestQuit(0);
}

bool ExitWindow::OnOpen() {
    if (gui::GComponent* view = GetView()) {
        if (auto* ok = view->GetChildAs<gui::GButton>("_OK")) ok->onClick().Add([] { QuitGame(); });
        if (auto* cancel = view->GetChildAs<gui::GButton>("_Cancel"))
            cancel->onClick().Add([this] { Close(); });
        // Dropping any earlier connection first leaves a single handler when OnOpen runs twice
        // without an OnClose between.
        backKey_.Remove();
        backKey_ = gui::Stage::inst().onBackKey().Add([this] {
            if (TakesBackKey(*this)) Close();
        });
    }
    return WindowBase::OnOpen();
}

bool ExitWindow::OnClose() {
    backKey_.Remove();
    return WindowBase::OnClose();
}

void ExitWindow::RefreshTexts() {
    gui::GComponent* view = GetView();
    if (!view) return;
    if (auto* title = view->GetChild("_Title")) MText(*title, "您要退出游戏吗？");
    if (auto* desc = view->GetChild("_DescLab")) MText(*desc, "希望能再次见到你！");
    if (auto* ok = view->FindChild("_OK")) MText(*ok, "退出[大]");
    if (auto* cancel = view->FindChild("_Cancel")) MText(*cancel, "继续[大]");
}

}  // namespace game
