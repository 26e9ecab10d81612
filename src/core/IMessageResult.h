#pragma once
// A handler's answer; valid until the bus's next tick, so senders read it at once.
#include <cstdint>
#include <string>

#include "core/IPoolable.h"

namespace game {

class IMessageResult : public IPoolable {
  public:
    virtual int32_t AsInt() const = 0;
    virtual bool AsBool() const = 0;
    virtual std::string AsString() const = 0;
};

}  // namespace game
