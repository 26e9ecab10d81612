/*
 * Moves a bool callback into a pooled message and clears it on reset.
 */
#include "core/MsgCallBackBool.h"

#include <utility>

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgCallBackBool* MsgCallBackBool::Get(MsgID id, MsgCallbackBool cb) {
    MsgCallBackBool* msg = ObjectPool::Take<MsgCallBackBool>();
    msg->id_ = id;
    msg->_Cb = std::move(cb);
    return msg;
}

void MsgCallBackBool::ResetForPool() {
    id_ = MsgID{};
    // Releases whatever the callback captured, instead of holding it while the message is pooled.
    _Cb = nullptr;
}

void MsgCallBackBool::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Bool("_Cb", static_cast<bool>(_Cb)).End();
}

}  // namespace game
