#include "ui/menu/MenuTabBar.h"

#include "data/Data.h"

namespace game {

MenuTabBar::MenuTabBar(gui::GComponent* view)
    : buttons_{{
          {MenuTab::STORE, "_Shop", "商店[大]", {}},
          {MenuTab::REWARD, "_Reward", "奖励[大]", {}},
          {MenuTab::MENU, "_Home", "主页[大]", {}},
          {MenuTab::THEME, "_Theme", "主题[大]", {}},
          {MenuTab::TASK, "_Task", "任务[大]", {}},
      }} {
    gui::GComponent* menu = view ? view->GetChildAs<gui::GComponent>("_Menu") : nullptr;
    if (!menu) return;
    menu_ = menu;
    menu->SetVisible(true);
    for (TabButton& b : buttons_) {
        b.button = menu->GetChildAs<gui::GButton>(b.name);
        if (!b.button) continue;
        const MenuTab tab = b.tab;
        b.click = b.button->onClick().Add([this, tab] { OnTabClicked(tab); });
    }
}

MenuTabBar::~MenuTabBar() {
    for (TabButton& b : buttons_) b.click.Remove();
}

MsgID MenuTabBar::MessageOf(MenuTab tab) {
    switch (tab) {
        case MenuTab::STORE:
            return MsgID::OpenShop;
        case MenuTab::REWARD:
            return MsgID::OpenReward;
        case MenuTab::MENU:
            return MsgID::OpenMenuWnd;
        case MenuTab::THEME:
            return MsgID::OpenTheme;
        case MenuTab::TASK:
            return MsgID::OpenTaskWnd;
    }
    return MsgID::OpenMenuWnd;
}

void MenuTabBar::SetTab(MenuTab tab, std::function<void()> beforeSwitch) {
    tab_ = tab;
    beforeSwitch_ = std::move(beforeSwitch);
    if (gui::GComponent* menu = menu_.get()) {
        if (gui::Controller* sw = menu->GetController("_Switch")) sw->SetSelectedIndex(static_cast<int>(tab));
        for (TabButton& b : buttons_)
            if (gui::GButton* button = b.button.get()) button->SetSelected(b.tab == tab);
    }
    RefreshTexts();
}

void MenuTabBar::OnTabClicked(MenuTab tab) {
    if (tab == tab_) return;
    // The action usually destroys this bar's view (and this bar with the window's next OnOpen), so
    // nothing of the bar is touched after it.
    std::function<void()> before = beforeSwitch_;
    if (before) before();
    MsgSender::SendInt(MessageOf(tab), 1);
}

void MenuTabBar::OnUpdate(int elapsedMs) {
    redDotMs_ += elapsedMs;
    if (redDotMs_ < kRedDotPeriodMs) return;
    redDotMs_ = 0;
    gui::GButton* task = buttons_[4].button.get();
    if (!task) return;
    IMessageResult* red = MsgSender::SendNil(MsgID::GetTaskRed);
    if (gui::Controller* mode = task->FindController("_Mode"))
        mode->SetSelectedIndex(red && red->AsInt() > 0 ? 1 : 0);
}

void MenuTabBar::RefreshTexts() {
    for (TabButton& b : buttons_)
        if (gui::GButton* button = b.button.get()) MText(*button, b.textKey);
}

}  // namespace game
