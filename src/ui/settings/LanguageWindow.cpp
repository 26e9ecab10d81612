/*
 * Lists the languages and makes the tapped one current. OnOpen installs the renderer and fills the
 * list; RenderItem ties each item to a language key, and a click passes that key to LanguageMgr.
 * RefreshTexts draws the items again, which moves the selection mark.
 */
#include "ui/settings/LanguageWindow.h"

#include "data/Data.h"
#include "ui/menu/BackKey.h"

namespace game {

LanguageWindow::~LanguageWindow() {
    backKey_.Remove();
}

// An index outside the language table, or a null item, is ignored. The click captures a copy of
// the key, so it does not depend on the local table still existing.
void LanguageWindow::RenderItem(int index, gui::GObject* item) {
    const auto languages = LanguageMgr::Languages();
    if (index < 0 || static_cast<size_t>(index) >= languages.size() || !item) return;
    const std::string key(languages[static_cast<size_t>(index)].key);
    // Named by its language, so scripts and tests can pick one ("SetLanguage/_List/Japanese").
    item->SetName(key);
    auto* button = dynamic_cast<gui::GButton*>(item);
    if (button) {
        button->SetSelected(index == LanguageMgr::CurrentIndex());
        // Grows to fit the index, as items need not arrive in order: index 4 on an empty vector
        // makes five slots.
        if (itemClicks_.size() <= static_cast<size_t>(index))
            itemClicks_.resize(static_cast<size_t>(index) + 1);
        itemClicks_[static_cast<size_t>(index)].Remove();
        itemClicks_[static_cast<size_t>(index)] =
            button->onClick().Add([key] { LanguageMgr::SetLanguage(key); });
    }
    // The controller page equals the language's index, so the pages of "_Select" must keep the
    // order of LanguageMgr::Languages().
    if (auto* component = dynamic_cast<gui::GComponent*>(item))
        if (gui::Controller* select = component->GetController("_Select")) select->SetSelectedIndex(index);
}

bool LanguageWindow::OnOpen() {
    if (gui::GComponent* view = GetView()) {
        list_ = view->GetChildAs<gui::GList>("_List");
        if (gui::GList* list = list_.get()) {
            itemClicks_.clear();
            list->SetItemRenderer([this](int index, gui::GObject* item) { RenderItem(index, item); });
            list->SetNumItems(static_cast<int>(LanguageMgr::Languages().size()));
            // The current language is in view even when it is far down the list.
            list->ScrollToView(LanguageMgr::CurrentIndex());
        }
        backKey_.Remove();
        // The stage outlives the window's view, so this listener is removed on close and in the
        // destructor; the Remove above keeps a second open from adding another.
        backKey_ = gui::Stage::inst().onBackKey().Add([this] {
            if (TakesBackKey(*this)) Close();
        });
    }
    return WindowBase::OnOpen();
}

bool LanguageWindow::OnClose() {
    backKey_.Remove();
    return WindowBase::OnClose();
}

void LanguageWindow::RefreshTexts() {
    SetTitle("语言！");
    // The mark follows the language just chosen.
    if (gui::GList* list = list_.get()) list->RefreshVirtualList();
    WindowBase::RefreshTexts();
}

}  // namespace game
