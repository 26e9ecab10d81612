/*
 * Fills a pooled message with an id, a flag and a position, and writes the last two as JSON.
 */
#include "core/MsgVec2B.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgVec2B* MsgVec2B::Get(MsgID id, bool flag, Vector2 pos) {
    MsgVec2B* msg = ObjectPool::Take<MsgVec2B>();
    msg->id_ = id;
    msg->Flag = flag;
    msg->Pos = pos;
    return msg;
}

// Must cover each field that Get sets.
void MsgVec2B::ResetForPool() {
    id_ = MsgID{};
    Flag = false;
    Pos = Vector2{};
}

void MsgVec2B::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Bool("Flag", Flag).Vec("Pos", Pos).End();
}

}  // namespace game
