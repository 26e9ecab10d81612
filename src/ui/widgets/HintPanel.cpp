/*
 * Places the hint panel over an area and sizes its action pill from the text.
 */
#include "ui/widgets/HintPanel.h"

#include <algorithm>

namespace game::HintPanel {

void Place(gui::GComponent& panel, const gui::GObject* area, float fallbackWidth, gui::Vec2 fallback) {
    const float width = area ? area->width() : fallbackWidth;
    const gui::Vec2 centre = area ? area->RootCenter() : fallback;
    panel.SetSize(width, panel.height());
    if (panel.pivotAsAnchor())
        panel.SetXY(centre.x, centre.y);
    else
        panel.SetXY(centre.x - width * 0.5f, centre.y - panel.height() * 0.5f);
}

void FitAction(gui::GComponent& panel) {
    constexpr float kInset = 20, kMinWidth = 300, kPanelMargin = 40;
    auto* title = dynamic_cast<gui::GTextField*>(panel.GetChild("title1"));
    gui::GObject* pill = panel.GetChild("pill");
    gui::GObject* bg = panel.GetChild("bg");
    if (!title || !pill || !bg) return;
    const float middle = bg->x() + bg->width() / 2;
    // Kept at kMinWidth or more, as std::clamp needs its low bound not above the high one: a 200
    // wide background would otherwise give 160.
    const float widest = std::max(kMinWidth, bg->width() - kPanelMargin);
    // With a 600 wide background, text of 400 gives a 440 pill, 100 gives 300, and 700 stops at
    // 560.
    const float width = std::clamp(title->textWidth() + 2 * kInset, kMinWidth, widest);
    pill->SetSize(width, pill->height());
    pill->SetX(middle - width / 2);
    title->SetSize(width - 2 * kInset, title->height());
    title->SetX(middle - width / 2 + kInset);
}

}  // namespace game::HintPanel
