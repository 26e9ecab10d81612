#pragma once
#include <cstdint>

#include "core/MsgHandler.h"

namespace game {

class IMessageReceiver {
  public:
    virtual ~IMessageReceiver() = default;
    // The receiver's handler for the id, if it has one. The handler stays valid while the receiver lives.
    virtual bool TryGetHandler(uint16_t id, const MsgHandler*& handler) const = 0;
};

}  // namespace game
