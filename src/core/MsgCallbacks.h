#pragma once
// Callbacks carried in messages: windows hand their outcome back through them.
#include <functional>

namespace game {

using MsgCallback = std::function<void()>;
using MsgCallbackBool = std::function<void(bool)>;

}  // namespace game
