/*
 * Declares a pooled message that carries an id and one text.
 */
#pragma once
// One text.
#include <string>
#include <string_view>

#include "core/PooledMessage.h"

namespace game {

class MsgString final : public PooledMessage<MsgString> {
  public:
    static MsgString* Get(MsgID id, std::string_view text);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    // An owned string, so it stays valid when the view passed to Get does not.
    std::string Text;

  private:
    friend struct PoolAccess;
    MsgString() = default;
};

}  // namespace game
