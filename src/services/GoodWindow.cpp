#include "services/GoodWindow.h"

#include "data/Data.h"
#include "ui/menu/BackKey.h"
#include "ui/widgets/ButtonFlashMgr.h"
#include "ui/window/UiEffectSlots.h"

namespace game {

GoodWindow::~GoodWindow() {
    good_.Remove();
    backKey_.Remove();
}

bool GoodWindow::OnOpen() {
    if (gui::GComponent* view = GetView()) {
        if (auto* button = view->GetChildAs<gui::GButton>("_GoodBtn")) {
            ButtonFlashMgr::ApplyButtonFlash(button->GetChild("_Image"), 135, 0.05f, 3.3f, 3);
            good_.Remove();
            good_ = button->onClick().Add([this] {
                MsgSender::SendNil(MsgID::SendGood);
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

bool GoodWindow::OnClose() {
    good_.Remove();
    backKey_.Remove();
    return WindowBase::OnClose();
}

void GoodWindow::RefreshTexts() {
    SetTitle("五星好评！");
    if (gui::GComponent* view = GetView())
        if (gui::GObject* desc = view->GetChild("_DescLab"))
            MTextFormat(*desc, "如果您喜欢我们的游戏，{0}请给我们好评！", "\n");
    WindowBase::RefreshTexts();
}

}  // namespace game
