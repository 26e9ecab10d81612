#pragma once
// The play screens' keyboard: Space or P pauses, R or a right click turns the tray's pair. Every
// key has its button or tap on screen; the keys are shortcuts to the same actions.
//
// A play screen joins while it is open:
//     bool OnOpen() override { playKeys_ = PlayKeys::Bind(*this, [this] { RotateTrayPiece(); }); ... }
//     bool OnClose() override { playKeys_.Remove(); ... }   // and in the destructor
// The keys then act only while that window is the top window and takes input, like the back key,
// so a pause, result or continue window above the board takes them away.
// Pause sends `Pause` (MsgNil): every mode's GameCoreBase handles it and only the one playing
// opens its pause window. Rotate calls the screen's own handler, which does what a tap on the
// tray does (tutorial gates, the running-turn check and the sound included).
#include <functional>

#include "gui/Gui.h"

namespace game {

class WindowBase;

class PlayKeys {
  public:
    class Binding {
      public:
        Binding() = default;
        Binding(Binding&&) = default;
        Binding& operator=(Binding&& other) {
            Remove();
            pause_ = std::move(other.pause_);
            rotate_ = std::move(other.rotate_);
            return *this;
        }
        ~Binding() { Remove(); }
        void Remove() {
            pause_.Remove();
            rotate_.Remove();
        }
        bool bound() const { return pause_.connected(); }

      private:
        friend class PlayKeys;
        gui::Connection pause_, rotate_;
    };

    // `rotate` may be empty for a screen without pairs (Space and P still pause).
    [[nodiscard]] static Binding Bind(WindowBase& window, std::function<void()> rotate);
};

}  // namespace game
