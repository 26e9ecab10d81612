/*
 * Fills a pooled message with a bool callback and a text; traces show only whether the callback is
 * set.
 */
#include "core/MsgCallBackBoolStr.h"

#include <utility>

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgCallBackBoolStr* MsgCallBackBoolStr::Get(MsgID id, MsgCallbackBool cb, std::string_view desc) {
    MsgCallBackBoolStr* msg = ObjectPool::Take<MsgCallBackBoolStr>();
    msg->id_ = id;
    msg->_Cb = std::move(cb);
    // Copies the characters, so the caller's buffer may go once Get returns.
    msg->_Desc.assign(desc);
    return msg;
}

void MsgCallBackBoolStr::ResetForPool() {
    id_ = MsgID{};
    _Cb = nullptr;
    _Desc.clear();
}

void MsgCallBackBoolStr::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Bool("_Cb", static_cast<bool>(_Cb)).String("_Desc", _Desc).End();
}

}  // namespace game
