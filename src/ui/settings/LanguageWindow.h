#pragma once
// The thirteen languages, each named in its own script. Choosing one makes it current and saves
// it; every open window then redraws its texts in it.
#include <vector>

#include "ui/window/WindowBase.h"

namespace game {

class LanguageWindow : public WindowBase {
  public:
    ~LanguageWindow() override;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "SetLanguage"; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

  private:
    void RenderItem(int index, gui::GObject* item);

    UiRef<gui::GList> list_;
    // One click listener per item, replaced when the list renders the item again.
    std::vector<gui::Connection> itemClicks_;
    gui::Connection backKey_;
};

}  // namespace game
