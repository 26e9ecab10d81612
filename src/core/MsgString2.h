/*
 * Declares a pooled message that carries an id and two texts.
 */
#pragma once
// Two texts.
#include <string>
#include <string_view>

#include "core/PooledMessage.h"

namespace game {

class MsgString2 final : public PooledMessage<MsgString2> {
  public:
    static MsgString2* Get(MsgID id, std::string_view text1, std::string_view text2);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    // Both are owned copies; an empty text is stored like any other and is not marked as absent.
    std::string Text1;
    std::string Text2;

  private:
    friend struct PoolAccess;
    MsgString2() = default;
};

}  // namespace game
