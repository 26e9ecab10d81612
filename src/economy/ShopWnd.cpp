#include "economy/ShopWnd.h"

#include "data/Data.h"
#include "economy/EconomyParts.h"

namespace game {

using economy::Part;

ShopWnd::~ShopWnd() = default;

bool ShopWnd::OnOpen() {
    coinsReceived_ = false;
    tabBar_.reset();
    gui::GComponent* view = GetView();
    panel_ = Part<gui::GComponent>(view, "_Panel");
    if (gui::GComponent* panel = panel_.get()) panelHeight_ = panel->height();
    if (gui::GComponent* frame = Frame.get()) frameHeight_ = frame->height();
    SetupFreeEntry();
    OnOpenExtra();
    backKey_.Bind(*this, [this] { return !tabBar_; });
    return WindowBase::OnOpen();
}

void ShopWnd::SetupFreeEntry() {
    free_ = Part<gui::GComponent>(panel_.get(), "_FreeBtn");
    gui::GComponent* entry = free_.get();
    if (!entry) return;
    if (gui::GObject* num = entry->GetChild("_FreeNumLab")) num->SetText(std::to_string(kFreeCoins));
    economy::OnClick(entry->GetChild("_Btn"), [this] { OnFreeClicked(); });
}

void ShopWnd::OnFreeClicked() {
    MsgSender::ShowVideo([this](bool success) {
        if (!success || !IsAlive()) return;
        gui::GComponent* entry = free_.get();
        const Vector2 from = economy::FlightStart(entry ? entry->FindChild("_Image") : nullptr);
        economy::FlyCoins(*this, from, 1.6f, 8, 150, [this] {
            MsgSender::InCome(kFreeCoins);
            coinsReceived_ = true;
            if (gui::GComponent* e = free_.get())
                if (gui::GObject* num = e->FindChild("_FreeNumLab")) num->SetText(std::to_string(kFreeCoins));
        });
    });
}

void ShopWnd::ApplyOpenMode(bool tab) {
    gui::GComponent* view = GetView();
    if (!view) return;
    gui::GComponent* panel = panel_.get();
    gui::GComponent* frame = Frame.get();
    if (tab) {
        tabBar_ = std::make_unique<MenuTabBar>(view);
        tabBar_->SetTab(MenuTab::STORE, [this] { CloseNow(); });
        // The tab bar takes the bottom of the screen; the frame follows the panel.
        if (panel) panel->SetSize(panel->width(), panelHeight_ - kTabPanelShrink);
        if (frame) frame->SetSize(frame->width(), frameHeight_ - kTabPanelShrink);
        if (gui::Controller* c1 = view->FindController("c1")) c1->SetSelectedIndex(0);
        // The tabs lead away; there is nothing to close back to.
        if (gui::GButton* close = CloseBtn.get()) close->SetVisible(false);
    } else {
        tabBar_.reset();
        if (gui::GObject* menu = view->FindChild("_Menu")) menu->SetVisible(false);
        if (gui::GButton* close = CloseBtn.get()) close->SetVisible(true);
        if (panel) panel->SetSize(panel->width(), panelHeight_);
        if (frame) frame->SetSize(frame->width(), frameHeight_);
        if (gui::Controller* c1 = view->FindController("c1")) c1->SetSelectedIndex(1);
        if (gui::Transition* play = view->FindTransition("play")) play->Play();
    }
    if (panel)
        if (gui::Transition* t0 = panel->FindTransition("t0")) t0->Play();
}

bool ShopWnd::OnClose() {
    tabBar_.reset();
    return WindowBase::OnClose();
}

void ShopWnd::RefreshTexts() {
    SetTitle("商店[大]");
    if (gui::GComponent* entry = free_.get()) {
        if (gui::GObject* d1 = entry->FindChild("_DescLab1")) MText(*d1, "免费[大]");
        if (gui::GObject* d2 = entry->FindChild("_DescLab2"))
            MTextFormat(*d2, "观看广告{0}获取免费硬币", ",");
        if (gui::GObject* btn = entry->FindChild("_Btn")) MText(*btn, "免费[大]");
    }
    if (tabBar_) tabBar_->RefreshTexts();
}

void ShopWnd::OnUpdate(int elapsedMs) {
    if (tabBar_) tabBar_->OnUpdate(elapsedMs);
}

}  // namespace game
