#pragma once
// Base of the hexa mode's windows: package "Game", and the small steps every one of them repeats
// (texts by localisation key, a tap anywhere that closes, delays that die with the view, a result
// callback that runs once per opening).
#include <functional>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "data/Localize.h"
#include "gui/Gui.h"
#include "ui/window/WindowBase.h"

namespace game {

class HexaWindow : public WindowBase {
  public:
    std::string PkgName() const override { return "Game"; }

  protected:
    gui::GObject* Child(std::string_view path) const;
    template <class T>
    T* ChildAs(std::string_view path) const {
        return dynamic_cast<T*>(Child(path));
    }
    void Text(std::string_view path, std::string_view key) const;
    void Raw(std::string_view path, const std::string& text) const;
    void Select(std::string_view controller, int page, std::string_view owner = {}) const;
    void Play(std::string_view transition, std::function<void()> done = {}) const;
    // A click on the view (or one of its parts) closes the window.
    void CloseOnClick(std::string_view path = {});
    void OnClick(std::string_view path, std::function<void()> action) const;
    // Runs after delaySec unless the view is gone by then.
    void Later(float delaySec, std::function<void()> step) const;
    // Coins fly from a point of the view to the coin target; `arrived` runs when they land.
    void FlyCoins(gui::GObject* from, std::function<void()> arrived, float scale = 1.6f, int icons = 8,
                  int randomDir = 150);
};

}  // namespace game
