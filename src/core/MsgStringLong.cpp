/*
 * Fills pooled messages with a text and a 64-bit value, and writes them as JSON.
 */
#include "core/MsgStringLong.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgStringLong* MsgStringLong::Get(MsgID id, std::string_view text, int64_t value) {
    MsgStringLong* msg = ObjectPool::Take<MsgStringLong>();
    msg->id_ = id;
    // Copied before Get returns, so the caller may free or change its text afterwards.
    msg->Text.assign(text);
    msg->Value = value;
    return msg;
}

void MsgStringLong::ResetForPool() {
    id_ = MsgID{};
    Text.clear();
    Value = 0;
}

void MsgStringLong::WritePayloadJson(std::string& out) const {
    PayloadJson(out).String("Text", Text).Int("Value", Value).End();
}

}  // namespace game
