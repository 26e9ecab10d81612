/*
 * Sets the title, description and button texts of the share prompt, skipping the last two when the
 * view or the child is missing, then runs the base refresh.
 */
#include "services/ShareFriendWindow.h"

#include "data/Data.h"

namespace game {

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
