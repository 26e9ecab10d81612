/*
 * Fills pooled one-text messages, clears them for reuse and writes them as JSON.
 */
#include "core/MsgString.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgString* MsgString::Get(MsgID id, std::string_view text) {
    MsgString* msg = ObjectPool::Take<MsgString>();
    msg->id_ = id;
    // Copies the view's characters; the message keeps no reference to them.
    msg->Text.assign(text);
    return msg;
}

void MsgString::ResetForPool() {
    id_ = MsgID{};
    Text.clear();
}

void MsgString::WritePayloadJson(std::string& out) const {
    PayloadJson(out).String("Text", Text).End();
}

}  // namespace game
