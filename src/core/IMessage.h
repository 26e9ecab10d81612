#pragma once
// A pooled message: an id plus a fixed payload, alive from its Get until the end of its Send.
#include <string>

#include "core/IPoolable.h"
#include "core/MsgID.h"

namespace game {

class IMessage : public IPoolable {
  public:
    virtual MsgID GetId() const = 0;
    // Appends the payload as one JSON object ({"Value":3}; {} without payload) for message traces.
    virtual void WritePayloadJson(std::string& out) const = 0;
};

}  // namespace game
