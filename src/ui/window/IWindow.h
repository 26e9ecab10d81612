#pragma once
// What the window manager needs of a window: its state, its view and the three broadcasts.
#include <string>

namespace gui {
class GComponent;
}  // namespace gui

namespace game {

class IWindow {
  public:
    virtual ~IWindow() = default;
    virtual bool IsShowing() const = 0;
    virtual std::string WndName() const = 0;
    virtual gui::GComponent* GetView() const = 0;
    // The player's coin total changed.
    virtual void OnCoinsChanged(int total) = 0;
    // The language changed: set every text again.
    virtual void RefreshTexts() = 0;
    // The background theme changed; instant skips the cross-fade.
    virtual void ChangeTheme(bool instant) = 0;
};

}  // namespace game
