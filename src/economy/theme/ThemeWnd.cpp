/*
 * Lists backgrounds and block sets on two pages and handles choosing or buying them. The page
 * controller "_Mode" holds the current page: ShowTab sets it, its listener calls Refresh, and
 * Refresh makes the list of that page render its items. Rendering binds the clicks once per item
 * and derives the item's mode from ThemeOffer. The click handlers ask ThemeOffer again before they
 * act, then refresh so that the items show the new state.
 */
#include "economy/theme/ThemeWnd.h"

#include "data/Data.h"
#include "hexa/Hexa.h"

namespace game {

using economy::Part;

namespace {
constexpr const char* kUnlockSound = "通用-成就";

// A null object gives null, so callers need only one check for both a missing child and one of
// another type.
gui::GComponent* AsComponent(gui::GObject* object) {
    return dynamic_cast<gui::GComponent*>(object);
}
}  // namespace

ThemeWnd::ThemeWnd() : MenuTabWindow({MenuTab::THEME, "play1", "play2", false, false}) {}
ThemeWnd::~ThemeWnd() = default;

int ThemeWnd::KeyOf(int tab, int index) {
    return Theme::GetKey(tab == kBlockTab ? 1 : 0, index);
}

bool ThemeWnd::OnOpen() {
    // Forgets the items bound during an earlier opening, so the items rendered now get their click
    // handlers.
    bound_.clear();
    gui::GComponent* view = GetView();
    panel_ = Part<gui::GComponent>(view, "_Panel");
    gui::GComponent* panel = panel_.get();
    tabMode().Bind(*this, panel);
    listBg_ = Part<gui::GList>(panel, "_ListBg");
    listBlock_ = Part<gui::GList>(panel, "_ListBlock");
    if (gui::GList* list = listBg_.get())
        list->SetItemRenderer([this](int index, gui::GObject* item) { RenderBackground(index, item); });
    if (gui::GList* list = listBlock_.get())
        list->SetItemRenderer([this](int index, gui::GObject* item) { RenderBlockSet(index, item); });
    if (panel) {
        if (gui::Controller* mode = panel->GetController("_Mode"))
            mode->onChanged().Add([this] { Refresh(); });
        economy::OnClick(Part<gui::GObject>(panel, "_Btn1"), [this] { ShowTab(kBackgroundTab); });
        economy::OnClick(Part<gui::GObject>(panel, "_Btn2"), [this] { ShowTab(kBlockTab); });
    }
    // Selecting the page that is already selected may bring no change event, so the Refresh after
    // it makes sure that the first page is filled.
    ShowTab(kBackgroundTab);
    Refresh();
    backKey_.Bind(*this, [this] { return !IsTab(); });
    return WindowBase::OnOpen();
}

// The page is read from the controller and not stored in the window, so the two cannot disagree.
// Without a panel or controller it counts as the background page.
int ThemeWnd::GetTab() const {
    gui::GComponent* panel = panel_.get();
    gui::Controller* mode = panel ? panel->FindController("_Mode") : nullptr;
    return mode ? mode->selectedIndex() : kBackgroundTab;
}

void ThemeWnd::ShowTab(int tab) {
    gui::GComponent* panel = panel_.get();
    if (!panel) return;
    if (auto* b1 = Part<gui::GButton>(panel, "_Btn1")) b1->SetSelected(tab == kBackgroundTab);
    if (auto* b2 = Part<gui::GButton>(panel, "_Btn2")) b2->SetSelected(tab == kBlockTab);
    // A change of page refreshes through the controller's listener.
    if (gui::Controller* mode = panel->FindController("_Mode")) mode->SetSelectedIndex(tab);
}

// Setting the item count is what runs the item renderers. Only the shown page is rendered; the
// other one catches up when its tab is selected.
void ThemeWnd::Refresh() {
    if (GetTab() == kBlockTab) {
        if (gui::GList* list = listBlock_.get()) list->SetNumItems(ThemeData::kHexaBlockCount);
    } else if (gui::GList* list = listBg_.get()) {
        list->SetNumItems(ThemeData::kBackgroundCount);
    }
}

void ThemeWnd::SetMode(gui::GObject* item, ThemeOfferMode mode) {
    gui::GComponent* c = AsComponent(item);
    if (!c) return;
    if (gui::Controller* m = c->FindController("_Mode")) m->SetSelectedIndex(static_cast<int>(mode));
}

// The price is written whatever the item's mode is; a look that is not sold for coins gets "0".
void ThemeWnd::ShowPrice(gui::GObject* item, int key) {
    gui::GComponent* c = AsComponent(item);
    if (gui::GObject* coin = c ? c->FindChild("_UseCoin") : nullptr)
        coin->SetText(std::to_string(ThemeOffer::PriceOf(key)));
}

// Renderers run again on the same items at each Refresh, so the clicks are bound only the first
// time. The map is keyed by address, and the stored reference is compared as well: a new item at
// the address of a destroyed one does not match and is bound afresh.
void ThemeWnd::BindItem(int tab, gui::GObject* item) {
    gui::GComponent* c = AsComponent(item);
    if (!c) return;
    auto it = bound_.find(item);
    if (it != bound_.end() && it->second.get() == item) return;
    bound_[item] = item->ref();
    UiRef<gui::GObject> self = item;
    // The handlers look up the index at the time of the click instead of keeping the one from
    // rendering. An item that is gone or no longer in the list gives -1, which both click handlers
    // ignore.
    economy::OnClick(c->FindChild("_Choose"),
                     [this, tab, self] { OnChooseClicked(tab, IndexOf(tab, self.get())); });
    auto buy = [this, tab, self] { OnBuyClicked(tab, IndexOf(tab, self.get())); };
    economy::OnClick(c->FindChild("_UseCoin"), buy);
    economy::OnClick(c->FindChild(tab == kBlockTab ? "_LookAd" : "_LookAds"), buy);
}

int ThemeWnd::IndexOf(int tab, gui::GObject* item) const {
    gui::GList* list = (tab == kBlockTab ? listBlock_ : listBg_).get();
    return list && item ? list->GetChildIndex(item) : -1;
}

void ThemeWnd::RenderBackground(int index, gui::GObject* item) {
    gui::GComponent* c = AsComponent(item);
    if (!c) return;
    BindItem(kBackgroundTab, item);
    item->SetName("bg" + std::to_string(index));  // a path for scripts: ThemeWnd/_Panel/_ListBg/bg2
    const int key = KeyOf(kBackgroundTab, index);
    if (gui::GObject* icon = c->FindChild("icon"))
        icon->SetIcon(ThemeData::IconUrl(ThemeData::kGamePackage, ThemeData::BackgroundThumbnail(index)));
    if (gui::GObject* title = c->FindChild("title")) MText(*title, "正在使用");
    if (gui::GObject* choose = c->FindChild("_Choose")) MText(*choose, "使用");
    if (gui::GObject* video = c->FindChild("_LookAds")) MText(*video, "免费[大]");
    ShowPrice(item, key);
    // Unlock and price go by the theme key, while the selection is stored as the index within the
    // page, so the two must not be mixed up.
    SetMode(item, ThemeOffer::ModeOf(key, ThemeData::GetBackground() == index));
}

void ThemeWnd::RenderBlockSet(int index, gui::GObject* item) {
    gui::GComponent* c = AsComponent(item);
    if (!c) return;
    BindItem(kBlockTab, item);
    item->SetName("block" + std::to_string(index));
    const int key = KeyOf(kBlockTab, index);
    if (gui::GObject* title = c->FindChild("title")) MText(*title, "经典");
    // Children "_Hexa0" to "_Hexa5" show the numbers 1 to 6. Passing the item's own index draws
    // each sample in the set on offer and not in the one in use.
    for (int i = 0; i < kSampleCount; ++i)
        HexaRunState::DrawBlock(i + 1, AsComponent(c->FindChild("_Hexa" + std::to_string(i))), nullptr, true,
                                index);
    if (auto* select = AsComponent(c->FindChild("_Select"))) {
        if (gui::GObject* text = select->FindChild("title")) MText(*text, "选中[大]");
    }
    if (gui::GObject* choose = c->FindChild("_Choose")) MText(*choose, "使用");
    if (gui::GObject* video = c->FindChild("_LookAd")) MText(*video, "免费[大]");
    ShowPrice(item, key);
    SetMode(item, ThemeOffer::ModeOf(key, ThemeData::GetHexaBlock() == index));
}

void ThemeWnd::OnChooseClicked(int tab, int index) {
    if (index < 0) return;
    const int key = KeyOf(tab, index);
    // With `selected` passed as false, an unlocked look reports Choose even when it is in use, so
    // this one test turns away every locked look.
    if (ThemeOffer::ModeOf(key, false) != ThemeOfferMode::Choose) return;
    if (tab == kBlockTab)
        ThemeData::SetHexaBlock(index);
    else
        ThemeData::SetBackground(index);
    Refresh();
}

// The mode is worked out afresh at the click. A look that was unlocked meanwhile reports Choose
// and falls to the default branch, so it is not paid for a second time.
void ThemeWnd::OnBuyClicked(int tab, int index) {
    if (index < 0) return;
    const int key = KeyOf(tab, index);
    switch (ThemeOffer::ModeOf(key, false)) {
        case ThemeOfferMode::Coins:
            if (ThemeOffer::PayCoins(ThemeOffer::PriceOf(key))) Buy(key, index, tab);
            break;
        case ThemeOfferMode::Video:
            // Key, index and page are captured by value, so the answer does not depend on the list
            // item still being there.
            MsgSender::ShowVideo([this, key, index, tab](bool success) {
                // One video unlocks once, even when two answers arrive.
                if (success && !ThemeData::IsUnlocked(key)) Buy(key, index, tab);
            });
            break;
        default:
            break;
    }
}

void ThemeWnd::Buy(int key, int index, int tab) {
    MsgSender::PlayClipSound(kUnlockSound);
    if (tab == kBlockTab)
        ThemeData::SetHexaBlock(index);
    else
        ThemeData::SetBackground(index);
    ThemeData::AddUnlock(key);
    // Comes after both the selection and the unlock are stored, because rendering reads them to
    // decide the mode; the bought item then shows as in use.
    if (IsAlive() && !Closing) Refresh();
}

// The message goes out at each close, whether or not another block set was chosen.
bool ThemeWnd::OnClose() {
    // The hexa board redraws its blocks in the set chosen here.
    MsgSender::SendNil(MsgID::HexaBlockTheme);
    return MenuTabWindow::OnClose();
}

void ThemeWnd::RefreshTexts() {
    SetTitle("主题[大]");
    if (gui::GComponent* panel = panel_.get()) {
        if (gui::GObject* b1 = panel->FindChild("_Btn1")) MText(*b1, "背景");
        if (gui::GObject* b2 = panel->FindChild("_Btn2")) MText(*b2, "方块");
    }
    tabMode().RefreshTexts();
    // The items' texts are set in the renderers, so the shown page has to be rendered again to
    // pick them up.
    Refresh();
}

}  // namespace game
