/*
 * Fills pooled messages with two texts, clears them for reuse and writes them as JSON.
 */
#include "core/MsgString2.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgString2* MsgString2::Get(MsgID id, std::string_view text1, std::string_view text2) {
    MsgString2* msg = ObjectPool::Take<MsgString2>();
    msg->id_ = id;
    msg->Text1.assign(text1);
    msg->Text2.assign(text2);
    return msg;
}

void MsgString2::ResetForPool() {
    id_ = MsgID{};
    Text1.clear();
    // Both texts are emptied, so an old second text cannot turn up in a later message.
    Text2.clear();
}

void MsgString2::WritePayloadJson(std::string& out) const {
    PayloadJson(out).String("Text1", Text1).String("Text2", Text2).End();
}

}  // namespace game
