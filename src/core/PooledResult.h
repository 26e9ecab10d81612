#pragma once
// Pool bookkeeping shared by the result classes: the pooled flag and the pool key.
#include <typeindex>
#include <typeinfo>

#include "core/IMessageResult.h"
#include "core/PoolAccess.h"
#include "core/PooledMessage.h"

namespace game {

template <class Derived>
class PooledResult : public IMessageResult {
  public:
    std::type_index GetPoolType() const override { return typeid(Derived); }
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }
    void DisposeFromPool() override { ReportDisposeUnsupported(typeid(Derived)); }

  protected:
    PooledResult() = default;

  private:
    bool pooled_ = false;
};

}  // namespace game
