#pragma once
// The theme picker: a page of window backgrounds and a page of hexagon block sets. Each item shows
// its look and what the player can do with it: use it, buy it with coins or unlock it with a
// video. A buy also selects the look. Backgrounds apply at once (every window cross-fades); the
// block set reaches the hexa board when the picker closes.
#include <unordered_map>

#include "economy/EconomyParts.h"
#include "economy/theme/ThemeOffer.h"
#include "ui/Ui.h"

namespace game {

class ThemeWnd : public MenuTabWindow {
  public:
    static constexpr int kBackgroundTab = 0;
    static constexpr int kBlockTab = 1;
    static constexpr float kTabPanelShrink = MenuTabMode::kPanelShrink;
    static constexpr int kSampleCount = 6;  // numbers 1..6 in each block set

    ThemeWnd();
    ~ThemeWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "ThemeWnd"; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

    // The page shown: 0 backgrounds, 1 block sets.
    int GetTab() const;
    void ShowTab(int tab);
    // Re-renders the items of the page shown.
    void Refresh();

    // The key of item `index` on page `tab`.
    static int KeyOf(int tab, int index);
    // Pays for a look as its item's mode says (coins or a video) and buys it when paid.
    void OnBuyClicked(int tab, int index);
    void OnChooseClicked(int tab, int index);
    // Plays the unlock sound, selects the look and counts its unlock. The view is refreshed when it
    // is still there (a video may answer after the picker closed).
    void Buy(int key, int index, int tab);

  private:
    void RenderBackground(int index, gui::GObject* item);
    void RenderBlockSet(int index, gui::GObject* item);
    void BindItem(int tab, gui::GObject* item);
    int IndexOf(int tab, gui::GObject* item) const;
    static void SetMode(gui::GObject* item, ThemeOfferMode mode);
    static void ShowPrice(gui::GObject* item, int key);

    UiRef<gui::GComponent> panel_;
    UiRef<gui::GList> listBg_;
    UiRef<gui::GList> listBlock_;
    std::unordered_map<gui::GObject*, gui::ObjectRef> bound_;
    economy::BackKeyClose backKey_;
};

}  // namespace game
