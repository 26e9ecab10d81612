/*
 * Fills pooled messages that carry a text, an int and a filter.
 */
#include "core/MsgPhbCb.h"

#include <utility>

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgPhbCb* MsgPhbCb::Get(MsgID id, std::string_view text, int value, PhbFilter filter) {
    MsgPhbCb* msg = ObjectPool::Take<MsgPhbCb>();
    msg->id_ = id;
    // Copies the characters, so the caller's buffer need not outlive this call.
    msg->Text.assign(text);
    msg->Value = value;
    msg->Filter = std::move(filter);
    return msg;
}

void MsgPhbCb::ResetForPool() {
    id_ = MsgID{};
    Text.clear();
    Value = 0;
    // Releases the filter together with anything it captured.
    Filter = nullptr;
}

void MsgPhbCb::WritePayloadJson(std::string& out) const {
    PayloadJson(out).String("Text", Text).Int("Value", Value).Bool("Filter", static_cast<bool>(Filter)).End();
}

}  // namespace game
