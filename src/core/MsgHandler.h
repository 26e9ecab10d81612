#pragma once
#include <functional>

#include "core/IMessage.h"
#include "core/IMessageResult.h"

namespace game {

// Answers one message; may return null. The message is only valid during the call.
using MsgHandler = std::function<IMessageResult*(IMessage&)>;

}  // namespace game
