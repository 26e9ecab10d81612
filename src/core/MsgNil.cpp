/*
 * Makes pooled messages that carry just an id.
 */
#include "core/MsgNil.h"

#include "core/ObjectPool.h"

namespace game {

MsgNil* MsgNil::Get(MsgID id) {
    MsgNil* msg = ObjectPool::Take<MsgNil>();
    msg->id_ = id;
    return msg;
}

void MsgNil::ResetForPool() {
    id_ = MsgID{};
}

void MsgNil::WritePayloadJson(std::string& out) const {
    // Appends an empty object, keeping whatever out already holds.
    out += "{}";
}

}  // namespace game
