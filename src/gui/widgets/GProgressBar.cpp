/*
 * Keeps the target value_ apart from shown_, the value currently on display, so a tween can run
 * between them. All changes end in UpdateDisplay, which sizes or fills the bar and rebuilds the
 * title text.
 */
#include "gui/widgets/GProgressBar.h"

#include <algorithm>
#include <cmath>

#include "gui/anim/GTween.h"
#include "gui/widgets/GImage.h"
#include "gui/widgets/GLoader.h"

namespace gui {

void GProgressBar::OnConstructed() {
    if (GObject* b = FindChild("bar")) {
        bar_ = b->ref();
        // The width as built counts as 100 percent. It must be read before the first
        // UpdateDisplay, which may shrink the bar.
        barMaxWidth_ = b->width();
    }
    if (GObject* t = FindChild("title")) title_ = t->ref();
    UpdateDisplay(value_);
}

void GProgressBar::SetMax(float max) {
    if (max == max_) return;
    max_ = max;
    // Redraws the shown value, not the target, so a running tween does not jump.
    UpdateDisplay(shown_);
}

void GProgressBar::SetValue(float value) {
    // Stops a running tween first, or its next step would overwrite the new value.
    GTween::Kill(this, TweenPropType::Progress, false);
    value_ = value;
    UpdateDisplay(value);
}

GTweener& GProgressBar::TweenValue(float value, float durationSec) {
    GTween::Kill(this, TweenPropType::Progress, false);
    // Starting from the shown value keeps the bar from jumping when a new tween interrupts
    // another.
    const float from = shown_;
    value_ = value;
    return GTween::To(from, value, durationSec)
        .SetTarget(this, TweenPropType::Progress)
        .SetEase(EaseType::Linear);
}

void GProgressBar::SetTitleType(ProgressTitleType t) {
    titleType_ = t;
    UpdateDisplay(shown_);
}

const std::string& GProgressBar::text() const {
    return titleText_;
}

void GProgressBar::UpdateDisplay(float shown) {
    shown_ = shown;
    // A maximum of zero or less shows an empty bar and avoids the division. With 50 of 200 the
    // result is 0.25, so a 300 wide bar becomes 75 wide and the percent title reads "25%".
    const float pct = max_ > 0 ? std::clamp(shown / max_, 0.0f, 1.0f) : 0.0f;
    if (GObject* b = bar_.get()) {
        auto* img = dynamic_cast<GImage*>(b);
        auto* loader = dynamic_cast<GLoader*>(b);
        if (img && img->fillMethod() != FillMethod::None) {
            img->SetFillAmount(pct);
        } else if (loader && loader->fillMethod() != FillMethod::None) {
            loader->SetFillAmount(pct);
        } else {
            b->SetSize(barMaxWidth_ * pct, b->height());
        }
    }
    // These are not clamped: 120 of 100 gives a full bar and "100%", but the value title reads
    // "120".
    const long v = std::lround(shown), m = std::lround(max_);
    switch (titleType_) {
        case ProgressTitleType::Percent:
            titleText_ = std::to_string(std::lround(pct * 100)) + "%";
            break;
        case ProgressTitleType::ValueAndMax:
            titleText_ = std::to_string(v) + "/" + std::to_string(m);
            break;
        case ProgressTitleType::Value:
            titleText_ = std::to_string(v);
            break;
        case ProgressTitleType::Max:
            titleText_ = std::to_string(m);
            break;
    }
    // The text is kept in titleText_ as well, so text() works without a title child.
    if (GObject* t = title_.get()) t->SetText(titleText_);
}

}  // namespace gui
