/*
 * Ties a window's button and the back key to closing it while it is open. OnOpen adds both
 * listeners; OnClose and the destructor remove them, as they hold this object.
 */
#include "services/PromptWindow.h"

#include "ui/menu/BackKey.h"
#include "ui/widgets/ButtonFlashMgr.h"
#include "ui/window/UiEffectSlots.h"

namespace game {

PromptWindow::PromptWindow(std::string_view buttonName, MsgID onPressed)
    : buttonName_(buttonName), onPressed_(onPressed) {}

PromptWindow::~PromptWindow() {
    pressed_.Remove();
    backKey_.Remove();
}

bool PromptWindow::OnOpen() {
    if (gui::GComponent* view = GetView()) {
        if (auto* button = view->GetChildAs<gui::GButton>(buttonName_)) {
            ButtonFlashMgr::ApplyButtonFlash(button->GetChild("_Image"), 135, 0.05f, 3.3f, 3);
            // Dropping the earlier listener first keeps a repeated OnOpen from sending onPressed_
            // twice for one press.
            pressed_.Remove();
            pressed_ = button->onClick().Add([this] {
                MsgSender::SendNil(onPressed_);
                Close();
            });
        }
        UiEffectSlots::AddBlockEffects(view);
        backKey_.Remove();
        backKey_ = gui::Stage::inst().onBackKey().Add([this] {
            // The key may belong to another window, so TakesBackKey decides.
            if (TakesBackKey(*this)) Close();
        });
    }
    return WindowBase::OnOpen();
}

bool PromptWindow::OnClose() {
    pressed_.Remove();
    backKey_.Remove();
    return WindowBase::OnClose();
}

}  // namespace game
