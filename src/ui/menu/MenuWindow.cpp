/*
 * Sets up the main menu each time it opens: button handlers, a new tab bar, the star bar's tween,
 * the more-games button and the back key. The buttons work by sending messages that open other
 * windows, and the two that start a mode close the menu afterwards. The more-games button is
 * refreshed by force on opening and without force on each update, so it follows changes while the
 * menu is up. The back-key connection is released on closing and again in the destructor.
 */
#include "ui/menu/MenuWindow.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "services/OrvoUtilsAds.h"
#include "ui/menu/BackKey.h"
#include "ui/moregame/MoreGameMgr.h"
#include "ui/widgets/Widgets.h"

namespace game {
namespace {

void OnClick(gui::GComponent& view, const char* name, std::function<void()> action) {
    if (auto* button = view.GetChildAs<gui::GButton>(name)) button->onClick().Add(std::move(action));
}

}  // namespace

MenuWindow::~MenuWindow() {
    backKey_.Remove();
}

bool MenuWindow::OnOpen() {
    gui::GComponent* view = GetView();
    if (!view) return WindowBase::OnOpen();
    BindButtons(*view);

    // The new bar is connected before the old one is destroyed; each holds its own click
    // connections, so the old bar's destructor leaves the new ones in place.
    tabBar_ = std::make_unique<MenuTabBar>(view);
    tabBar_->SetTab(MenuTab::MENU, [this] { CloseNow(); });

    RefreshStarBar(view->GetChildAs<gui::GProgressBar>("_Bar"));

    if (auto* lv = view->GetChildAs<gui::GButton>("_LvBtn")) {
        IMessageResult* level = MsgSender::SendNil(MsgID::GetLv);
        // Before the experience manager answers, the player is where every install starts.
        lv->SetTitle(level ? level->AsString() : "1");
    }

    moreGame_ = MoreGameButton(view->GetChildAs<gui::GButton>("_MoreGameBtn"));
    if (gui::GButton* more = moreGame_.button()) {
        more->SetVisible(false);
        more->onClick().Add([this] {
            // The menu is hidden, not closed, because the callback brings this same window back to
            // the front.
            Hide();
            MsgSender::SendCallBackBool(MsgID::MoreGameOpen, [this](bool) { BringToFront(); });
            MsgSender::UmengLog("OpenMoreGameWnd", "MainWnd");
        });
    }
    RefreshMoreGame(true);

    backKey_.Remove();
    backKey_ = gui::Stage::inst().onBackKey().Add([this] { OnBackKey(); });
    return WindowBase::OnOpen();
}

void MenuWindow::BindButtons(gui::GComponent& view) {
    OnClick(view, "_Setting", [] { MsgSender::SendNil(MsgID::OpenSettingWnd); });
    OnClick(view, "_Exit", [] { MsgSender::SendNil(MsgID::OpenExitWnd); });
    OnClick(view, "_Start", [this] {
        MsgSender::SendNil(MsgID::OpenHexaBlock);
        Close();
    });
    if (auto* start = view.GetChildAs<gui::GButton>("_Start"))
        ButtonFlashMgr::ApplyButtonFlash(start->GetChild("_Image"), 135, 0.05f, 3.3f, 3);
    OnClick(view, "_DiceBtn", [this] {
        MsgSender::SendNil(MsgID::OpenDiceWnd);
        Close();
    });
    if (auto* bar = view.GetChildAs<gui::GProgressBar>("_Bar")) {
        if (auto* box = bar->GetChildAs<gui::GButton>("_Box")) {
            // The chest window's answer may come after the bar is gone; the reference then gives
            // null and RefreshStarBar returns at once.
            UiRef<gui::GProgressBar> barRef = bar;
            box->onClick().Add([barRef] {
                MsgSender::SendCallBackBool(MsgID::OpenStarChestWnd,
                                            [barRef](bool) { RefreshStarBar(barRef.get()); });
            });
        }
    }
}

void MenuWindow::RefreshStarBar(gui::GProgressBar* bar) {
    if (!bar) return;
    const int stars = PlayerPrefsMgr::GetInt("CUR_STAR", 0);
    bar->SetMax(kStarChestTarget);
    UiRef<gui::GButton> box = dynamic_cast<gui::GButton*>(bar->FindChild("_Box"));
    // The star count is captured by value, so the box matches the number this tween was started
    // with: 5 saved stars select page 1 at the end, 4 select page 0.
    bar->TweenValue(static_cast<float>(stars), kStarBarTweenSec).OnComplete([box, stars] {
        if (!box) return;
        if (gui::Controller* mode = box->FindController("_Mode")) mode->SetSelectedIndex(stars > 4 ? 1 : 0);
    });
}

void MenuWindow::RefreshMoreGame(bool force) {
    // The remove-ads flag is passed by reference, and Refresh may set it to true.
    moreGame_.Refresh(force, static_cast<int>(MoreGameMgr::Ready.size()), MoreGameWnd2::InstalledCount,
                      OrvoUtilsAds::_RemoveAds);
}

void MenuWindow::OnBackKey() {
    if (TakesBackKey(*this)) MsgSender::SendNil(MsgID::OpenExitWnd);
}

bool MenuWindow::OnClose() {
    backKey_.Remove();
    return WindowBase::OnClose();
}

void MenuWindow::RefreshTexts() {
    if (gui::GComponent* view = GetView()) {
        if (auto* dice = view->GetChildAs<gui::GButton>("_DiceBtn")) MText(*dice, "骰子合并");
        if (auto* hexa = view->GetChildAs<gui::GButton>("_Start")) MText(*hexa, "六边形合并");
    }
    if (tabBar_) tabBar_->RefreshTexts();
}

void MenuWindow::OnUpdate(int elapsedMs) {
    if (tabBar_) tabBar_->OnUpdate(elapsedMs);
    // Even without force this asks MoreGameCanOpen and updates the button's visibility on each
    // call; the title is rewritten only when the button has just become visible.
    RefreshMoreGame(false);
}

}  // namespace game
