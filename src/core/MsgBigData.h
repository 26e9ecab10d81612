/*
 * Declares a pooled message holding a BigData; its constructor is private with PoolAccess as a
 * friend, so senders obtain instances through Get.
 */
#pragma once
// Two 64-bit ints as one value.
#include <string>

#include "core/BigData.h"
#include "core/PooledMessage.h"

namespace game {

class MsgBigData final : public PooledMessage<MsgBigData> {
  public:
    static MsgBigData* Get(MsgID id, BigData value);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    BigData _Value;

  private:
    friend struct PoolAccess;
    MsgBigData() = default;
};

}  // namespace game
