/*
 * Subscribes to two stage key events and returns both connections in a Binding, which disconnects
 * them when it is removed.
 */
#include "ui/window/PlayKeys.h"

#include "core/Core.h"
#include "ui/menu/BackKey.h"
#include "ui/window/WindowBase.h"

namespace game {

PlayKeys::Binding PlayKeys::Bind(WindowBase& window, std::function<void()> rotate) {
    Binding binding;
    binding.pause_ = gui::Stage::inst().onPauseKey().Add([&window] {
        if (TakesBackKey(window)) MsgSender::SendNil(MsgID::Pause);
    });
    // The window is captured by reference, so the binding must go first.
    binding.rotate_ = gui::Stage::inst().onRotateKey().Add([&window, rotate = std::move(rotate)] {
        if (rotate && TakesBackKey(window)) rotate();
    });
    return binding;
}

}  // namespace game
