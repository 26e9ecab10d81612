#pragma once
// Small helpers the economy's windows share: binding parts by name and the coin flight into a
// window's coin button.
#include <functional>
#include <string_view>

#include "core/Core.h"
#include "gui/Gui.h"
#include "ui/Ui.h"

namespace game::economy {

// A part of a window: a child of the view, or of the view's "_Content" (the group that rises with
// the frame). Find is silent; Part logs a missing name once through the toolkit.
gui::GObject* Find(gui::GComponent* view, std::string_view name);
template <class T>
T* Part(gui::GComponent* view, std::string_view name) {
    gui::GObject* object = Find(view, name);
    if (!object) {
        if (view) view->GetChild(name);  // the toolkit's one line for a missing part
        return nullptr;
    }
    return dynamic_cast<T*>(object);
}
// The component that holds a window's parts ("_Content", else the view).
gui::GComponent* ContentOf(gui::GComponent* view);

inline void OnClick(gui::GObject* object, std::function<void()> action) {
    if (object) object->onClick().Add(std::move(action));
}

// Shows `coins` on the window's amount pill ("coinBg" under "coinIcon" and "_Coin"): the coin and the
// number sit side by side, centred on the pill as a pair whatever the number's width.
void ShowAmount(gui::GComponent* view, int coins);

// Point (1, 1) of the object in global UI coordinates (where a flight starts); the screen centre
// when the object is missing.
Vector2 FlightStart(gui::GObject* object);

// Coins fly from `from` to the window's coin icon; `arrived` runs when the last one lands. Without a
// flight manager on the bus `arrived` runs at once, so a reward is never lost to a missing effect.
// `icon` is the flying icon's address (empty: the coin).
void FlyCoins(WindowBase& window, Vector2 from, float scale, int num, int randomDir,
              std::function<void()> arrived, std::string_view icon = "");

// Closes a popup with the back key (Escape on the desktop) while it is the top window and takes input.
class BackKeyClose {
  public:
    BackKeyClose() = default;
    BackKeyClose(const BackKeyClose&) = delete;
    BackKeyClose& operator=(const BackKeyClose&) = delete;
    ~BackKeyClose() { Unbind(); }
    // `enabled` is asked at each press (a tab has no popup to close).
    void Bind(WindowBase& window, std::function<bool()> enabled = {});
    void Unbind() { connection_.Remove(); }

  private:
    gui::Connection connection_;
};

}  // namespace game::economy
