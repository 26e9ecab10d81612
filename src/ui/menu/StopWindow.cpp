#include "ui/menu/StopWindow.h"

#include <string>

#include "data/Data.h"
#include "platform/Platform.h"
#include "ui/menu/BackKey.h"

namespace game {

StopWindow::~StopWindow() {
    backKey_.Remove();
}

bool StopWindow::OnOpen() {
    openedAtSec_ = platform::Time::frameTime();
    if (gui::GComponent* view = GetView()) {
        // The play button is the view's own child, not the frame's close button.
        if (auto* play = view->GetChildAs<gui::GButton>("_CloseBtn"))
            play->onClick().Add([this] { Close(); });
        backKey_.Remove();
        backKey_ = gui::Stage::inst().onBackKey().Add([this] {
            if (TakesBackKey(*this)) Close();
        });
    }
    return WindowBase::OnOpen();
}

void StopWindow::RefreshTexts() {
    if (gui::GComponent* view = GetView())
        if (auto* title = view->GetChild("_Title")) MText(*title, "继续[大]");
}

int StopWindow::SecondsOpen() const {
    return static_cast<int>(platform::Time::frameTime() - openedAtSec_);
}

void StopWindow::Close() {
    // Reported once per closing, however often the button is pressed while it fades out.
    if (Closing) return;
    MsgSender::UmengLog("OpenStopTime", "离线时间:" + std::to_string(SecondsOpen()));
    WindowBase::Close();
}

bool StopWindow::OnClose() {
    backKey_.Remove();
    MsgSender::ShowInterstitial([](bool) {});
    return WindowBase::OnClose();
}

}  // namespace game
