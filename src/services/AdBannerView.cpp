/*
 * Builds the simulated banner views from the Game package and positions them on GRoot. Create adds
 * a view hidden, so the caller places it with Place and then makes it visible.
 */
#include "services/AdBannerView.h"

#include "data/Data.h"
#include "platform/Platform.h"
#include "services/AdOverlay.h"

namespace game {

gui::GObject* AdBannerView::Create(bool mediumRect, AdSource source) {
    gui::UIPackage::AddPackage("UI/Game");
    std::unique_ptr<gui::GObject> made =
        gui::UIPackage::CreateObject("Game", mediumRect ? "AdMediumRect" : "AdBanner");
    auto* view = made ? made->As<gui::GComponent>() : nullptr;
    if (!view) {
        platform::Log::Warn("ads: the banner view is missing from the Game package");
        return nullptr;
    }
    view->SetName(mediumRect ? "AdMediumRect" : "AdBanner");
    view->SetTouchable(false);
    view->SetRenderLayer(kRenderLayer);
    // Half the sorting order of the full-screen ad (1 << 20), which keeps banners beneath it.
    view->SetSortingOrder(1 << 19);
    view->SetVisible(false);
    // The main network promotes the dice mode, the backup network the hexagon mode.
    const bool hexa = source == AdSource::Backup;
    if (gui::Controller* mode = view->FindController("_Mode")) mode->SetSelectedIndex(hexa ? 1 : 0);
    if (gui::GObject* badge = view->FindChildByPath("_Badge.title")) MText(*badge, "广告");
    if (gui::GObject* name = view->FindChild("_Name")) MText(*name, hexa ? "六边形合并" : "骰子合并");
    if (gui::GObject* tag = view->FindChild("_Tagline"))
        MText(*tag, hexa ? "合并方块，挑战最高分！" : "合并骰子，挑战最高分！");
    if (gui::GObject* play = view->FindChild("_PlayBtn")) MText(*play, "立即试玩");
    // GRoot takes ownership; the caller gets a plain pointer.
    return gui::GRoot::inst().Add(std::move(made));
}

void AdBannerView::Place(gui::GObject& view, bool mediumRect, BannerPosition position) {
    gui::GRoot& root = gui::GRoot::inst();
    if (mediumRect) {
        // Centres by the scaled width: 600 * 0.9 is 540, so on a root 1080 wide x is 270. At the
        // bottom of a root 1920 high, y is 1920 - 450 - 100 = 1370.
        const float x = (root.width() - kMediumRectWidth) * 0.5f;
        const float y = position == BannerPosition::Top
                            ? kMediumRectMargin
                            : root.height() - kMediumRectHeight - kMediumRectMargin;
        view.SetScale(kMediumRectScale, kMediumRectScale);
        view.SetXY(x, y);
        return;
    }
    // A strip is stretched to the root's width instead of scaled.
    view.SetSize(root.width(), kBannerHeight);
    view.SetXY(0, position == BannerPosition::Top ? 0 : root.height() - kBannerHeight);
}

}  // namespace game
