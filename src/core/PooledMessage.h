#pragma once
// Pool bookkeeping shared by the message classes: the id, the pooled flag and the pool key.
#include <typeindex>
#include <typeinfo>

#include "core/IMessage.h"
#include "core/PoolAccess.h"

namespace game {

// Logs that a class refuses DisposeFromPool; shared by messages and results.
void ReportDisposeUnsupported(std::type_index type);

template <class Derived>
class PooledMessage : public IMessage {
  public:
    MsgID GetId() const override { return id_; }
    std::type_index GetPoolType() const override { return typeid(Derived); }
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }
    // Message pools never come near their capacity; being asked to dispose one is a fault worth a log
    // line, never a reason to stop.
    void DisposeFromPool() override { ReportDisposeUnsupported(typeid(Derived)); }

  protected:
    PooledMessage() = default;

    MsgID id_{};

  private:
    bool pooled_ = false;
};

}  // namespace game
