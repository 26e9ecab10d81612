/*
 * Fills a pooled message with an id and a position, and writes the position alone as JSON.
 */
#include "core/MsgVec.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgVec* MsgVec::Get(MsgID id, Vector2 pos) {
    MsgVec* msg = ObjectPool::Take<MsgVec>();
    msg->id_ = id;
    msg->Pos = pos;
    return msg;
}

// Must cover each field that Get sets.
void MsgVec::ResetForPool() {
    id_ = MsgID{};
    Pos = Vector2{};
}

void MsgVec::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Vec("Pos", Pos).End();
}

}  // namespace game
