/*
 * Ties the tab buttons in a window's view to the messages that open the tabs' windows. The
 * constructor finds and connects the buttons; SetTab then marks the current page and stores the
 * action to run before leaving it. A click on another tab runs that action first and sends the
 * tab's message second. RefreshTexts relabels the buttons and picks one layout for the whole bar,
 * while OnUpdate polls for the task tab's red dot.
 */
#include "ui/menu/MenuTabBar.h"

#include <algorithm>

#include "data/Data.h"

namespace game {

// The entries follow the order of MenuTab, and OnUpdate depends on it: it takes the task button
// from index 4.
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
    // The call goes through a local copy because the action may destroy the bar, and beforeSwitch_
    // with it, while it is still running.
    if (before) before();
    MsgSender::SendInt(MessageOf(tab), 1);
}

void MenuTabBar::OnUpdate(int elapsedMs) {
    // At 16 ms a call, the thirteenth reaches 208 ms and asks; the count then restarts at 0 and
    // the extra 8 ms are dropped.
    redDotMs_ += elapsedMs;
    if (redDotMs_ < kRedDotPeriodMs) return;
    redDotMs_ = 0;
    gui::GButton* task = buttons_[4].button.get();
    if (!task) return;
    IMessageResult* red = MsgSender::SendNil(MsgID::GetTaskRed);
    if (gui::Controller* mode = task->FindController("_Mode"))
        mode->SetSelectedIndex(red && red->AsInt() > 0 ? 1 : 0);
}

bool MenuTabBar::FitsOneLine(const gui::GObject* title) {
    const auto* field = dynamic_cast<const gui::GTextField*>(title);
    if (!field || field->text().empty()) return true;
    // The text is measured unwrapped at its full size, then scaled by the strongest shrink
    // allowed. At size 32 the factor is 24 / 32 = 0.75, so a text 200 wide counts as 150 and fits
    // a box of 150. At size 24 or below the factor stays 1.
    gui::TextStyle style = field->style();
    style.singleLine = true;
    style.maxWidth = 0;
    float width = 0, height = 0;
    gui::TextLayout::Measure(field->text(), style, width, height);
    const float smallest = std::min(1.0f, kSmallestLabelSize / style.size);
    return width * smallest <= field->width() + 0.5f;
}

void MenuTabBar::RefreshTexts() {
    // One label that would shrink below the smallest size on its line puts every tab on page "two",
    // where the labels wrap: the bar keeps one look.
    bool twoLines = false;
    for (TabButton& b : buttons_)
        if (gui::GButton* button = b.button.get()) {
            MText(*button, b.textKey);
            twoLines = twoLines || !FitsOneLine(button->FindChild("title"));
        }
    // The layout needs a second pass because the last label measured can still change the page of
    // the first.
    for (TabButton& b : buttons_) {
        gui::GButton* button = b.button.get();
        if (!button) continue;
        if (auto* title = dynamic_cast<gui::GTextField*>(button->FindChild("title")))
            title->SetSingleLine(!twoLines);
        if (gui::Controller* lines = button->FindController("_Lines"))
            lines->SetSelectedIndex(twoLines ? 1 : 0);
    }
}

}  // namespace game
