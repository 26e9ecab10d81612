#include "services/ShareFriendWindow.h"

#include "data/Data.h"
#include "ui/menu/BackKey.h"
#include "ui/widgets/ButtonFlashMgr.h"
#include "ui/window/UiEffectSlots.h"

namespace game {

ShareFriendWindow::~ShareFriendWindow() {
    share_.Remove();
    backKey_.Remove();
}

bool ShareFriendWindow::OnOpen() {
    if (gui::GComponent* view = GetView()) {
        if (auto* button = view->GetChildAs<gui::GButton>("_ShareBtn")) {
            ButtonFlashMgr::ApplyButtonFlash(button->GetChild("_Image"), 135, 0.05f, 3.3f, 3);
            share_.Remove();
            share_ = button->onClick().Add([this] {
                MsgSender::SendNil(MsgID::OnShare);
                Close();
            });
        }
        UiEffectSlots::AddBlockEffects(view);
        backKey_.Remove();
        backKey_ = gui::Stage::inst().onBackKey().Add([this] {
            if (TakesBackKey(*this)) Close();
        });
    }
    return WindowBase::OnOpen();
}

bool ShareFriendWindow::OnClose() {
    share_.Remove();
    backKey_.Remove();
    return WindowBase::OnClose();
}

void ShareFriendWindow::RefreshTexts() {
    SetTitle("与朋友一起玩！");
    if (gui::GComponent* view = GetView()) {
        if (gui::GObject* desc = view->GetChild("_DescLab")) MText(*desc, "一起玩游戏，放松您的大脑！");
        if (auto* button = view->GetChildAs<gui::GButton>("_ShareBtn"))
            MText([button](const std::string& t) { button->SetTitle(t); }, "现在分享！");
    }
    WindowBase::RefreshTexts();
}

}  // namespace game
