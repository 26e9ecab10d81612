#pragma once
// The swinging needle of the meter window: the sector under the needle lights up and its coins are
// the value a watched video pays. Stop() freezes the value shown at that moment.
#include <array>

#include "gui/Gui.h"
#include "ui/Ui.h"

namespace game {

class RewardMeter {
  public:
    struct Sector {
        float lowerDeg;
        float upperDeg;
        int coins;
    };
    static constexpr std::array<Sector, 5> kSectors{{
        {-26.0f, -15.1f, 60},
        {-15.1f, -5.1f, 90},
        {-5.1f, 5.1f, 150},
        {5.1f, 15.2f, 90},
        {15.2f, 25.5f, 60},
    }};
    static constexpr float kSwingEndDeg = 25.5f;
    static constexpr float kSwingSec = 1.5f;

    // Binds "zhuanpan" of the view, its needle "_TopBtn" and the items "item0".."item4", and starts
    // the swing. `display` shows "+" and the value.
    RewardMeter(gui::GComponent* view, gui::GObject* display);
    ~RewardMeter();
    RewardMeter(const RewardMeter&) = delete;
    RewardMeter& operator=(const RewardMeter&) = delete;

    // The sector of rotation r (the first whose bounds hold it); none outside every sector.
    static int SectorAt(float rotationDeg);
    // Lights the sector of the rotation and takes its value; outside every sector nothing changes.
    void Show(float rotationDeg);
    void Stop();
    int Value() const { return value_; }
    bool Running() const { return swing_.running(); }

  private:
    UiRef<gui::GObject> needle_;
    UiRef<gui::GObject> display_;
    std::array<UiRef<gui::GComponent>, 5> items_;
    gui::TweenHandle swing_;
    int value_ = 0;
};

}  // namespace game
