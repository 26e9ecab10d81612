/*
 * Drives the needle with an endless tween and turns each new rotation into a coin value. The
 * constructor binds the view and starts the tween, whose updates call Show to light an item and
 * update the text. Without a needle there is no swing and the value stays 0.
 */
#include "economy/RewardMeter.h"

#include <string>

#include "economy/EconomyParts.h"

namespace game {

RewardMeter::RewardMeter(gui::GComponent* view, gui::GObject* display) : display_(display) {
    auto* meter = economy::Part<gui::GComponent>(view, "zhuanpan");
    if (!meter) return;
    needle_ = meter->GetChild("_TopBtn");
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i] = meter->GetChildAs<gui::GComponent>("item" + std::to_string(i));
    gui::GObject* needle = needle_.get();
    if (!needle) return;
    // Takes a value from the resting position, before the first tween update arrives.
    Show(needle->rotation());
    swing_ = needle->TweenRotate(kSwingEndDeg, kSwingSec)
                 .SetEase(gui::EaseType::QuadInOut)
                 .SetRepeat(-1, true)
                 .OnUpdate([this](gui::GTweener& t) {
                     if (gui::GObject* n = t.target()) Show(n->rotation());
                 })
                 .handle();
}

// The tween's update callback captures this, so the tween must end before the object does.
RewardMeter::~RewardMeter() {
    swing_.Kill();
}

int RewardMeter::SectorAt(float r) {
    // Neighbouring sectors share a bound and the first match wins: -15.1 gives sector 0 (60
    // coins), while 0 gives sector 2 (150 coins).
    for (size_t i = 0; i < kSectors.size(); ++i)
        if (kSectors[i].lowerDeg <= r && r <= kSectors[i].upperDeg) return static_cast<int>(i);
    return -1;
}

void RewardMeter::Show(float rotationDeg) {
    const int sector = SectorAt(rotationDeg);
    if (sector < 0) return;
    for (size_t i = 0; i < items_.size(); ++i)
        if (gui::GComponent* item = items_[i].get())
            if (gui::Controller* mode = item->FindController("_Mode"))
                mode->SetSelectedIndex(static_cast<int>(i) == sector ? 1 : 0);
    value_ = kSectors[static_cast<size_t>(sector)].coins;
    if (gui::GObject* display = display_.get()) display->SetText("+" + std::to_string(value_));
}

void RewardMeter::Stop() {
    swing_.Kill();
}

}  // namespace game
