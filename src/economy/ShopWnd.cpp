/*
 * Runs the shop's free entry, both as a tab and as a popup. OnOpen binds the panel first, since
 * the tab mode, the free entry and any entries of derived windows build on it. A click shows a
 * video, and its coins are booked when the coin flight ends, or at once if the window is no longer
 * alive.
 */
#include "economy/ShopWnd.h"

#include "data/Data.h"
#include "economy/EconomyParts.h"

namespace game {

using economy::Part;

// The tab plays the panel's "t0" alone; the popup rises with "play", then the panel's "t0".
ShopWnd::ShopWnd() : MenuTabWindow({MenuTab::STORE, nullptr, "play", true, true}) {}
ShopWnd::~ShopWnd() = default;

bool ShopWnd::OnOpen() {
    // Covers the current opening only; set once a flight has landed and paid.
    coinsReceived_ = false;
    gui::GComponent* view = GetView();
    panel_ = Part<gui::GComponent>(view, "_Panel");
    tabMode().Bind(*this, panel_.get());
    SetupFreeEntry();
    // Runs after the panel and the free entry are bound, so an override can rely on them.
    OnOpenExtra();
    // The back key closes the shop only as a popup; as a tab it stays open.
    backKey_.Bind(*this, [this] { return !IsTab(); });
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
        if (!success) return;
        // A video watched to its end is paid even when the shop went meanwhile, without a flight.
        if (!IsAlive()) {
            MsgSender::InCome(kFreeCoins);
            return;
        }
        // The entry is fetched anew here and again after the flight, because the view can change
        // while the video or the flight runs.
        gui::GComponent* entry = free_.get();
        const Vector2 from = economy::FlightStart(entry ? entry->FindChild("_Image") : nullptr);
        economy::FlyCoins(*this, from, 1.6f, 8, 150, [this] {
            // Booked on landing, so the total rises as the coins arrive.
            MsgSender::InCome(kFreeCoins);
            coinsReceived_ = true;
            if (gui::GComponent* e = free_.get())
                if (gui::GObject* num = e->FindChild("_FreeNumLab")) num->SetText(std::to_string(kFreeCoins));
        });
    });
}

void ShopWnd::RefreshTexts() {
    SetTitle("商店[大]");
    if (gui::GComponent* entry = free_.get()) {
        if (gui::GObject* d1 = entry->FindChild("_DescLab1")) MText(*d1, "免费[大]");
        if (gui::GObject* d2 = entry->FindChild("_DescLab2"))
            MTextFormat(*d2, "观看广告{0}获取免费硬币", ",");
        if (gui::GObject* btn = entry->FindChild("_Btn")) MText(*btn, "免费[大]");
    }
    tabMode().RefreshTexts();
}

}  // namespace game
