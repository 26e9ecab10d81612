#pragma once
// A bar built from a component: child "bar" grows with the value (an image with a fill method fills
// instead), child "title" shows the value as the title type says.
#include "gui/scene/GComponent.h"
#include "gui/widgets/WidgetTypes.h"

namespace gui {

class GTweener;

class GProgressBar : public GComponent {
  public:
    const char* typeName() const override { return "progress"; }
    void OnConstructed() override;

    float max() const { return max_; }
    void SetMax(float max);
    float value() const { return value_; }
    // Jumps to the value (a running value tween stops).
    void SetValue(float value);
    // Animates the shown value from what is shown now; value() is the target at once.
    GTweener& TweenValue(float value, float durationSec);
    ProgressTitleType titleType() const { return titleType_; }
    void SetTitleType(ProgressTitleType t);
    const std::string& text() const override;
    // Shows `shown` (the tween calls this every step).
    void UpdateDisplay(float shown);
    float shownValue() const { return shown_; }

  private:
    ObjectRef bar_;
    ObjectRef title_;
    float barMaxWidth_ = 0;
    float max_ = 100;
    float value_ = 50;
    float shown_ = 50;
    ProgressTitleType titleType_ = ProgressTitleType::Percent;
    std::string titleText_;
};

}  // namespace gui
