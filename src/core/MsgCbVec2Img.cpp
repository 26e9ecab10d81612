/*
 * Fills a pooled message with the nine values of a flight request besides the id and resets them
 * afterwards. Callback and image appear in traces only as set or not set.
 */
#include "core/MsgCbVec2Img.h"

#include <utility>

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgCbVec2Img* MsgCbVec2Img::Get(MsgID id, Vector2 start, Vector2 end, MsgCallback cb, gui::GObject* img,
                                float scale, std::string_view url, int num, int randomDir) {
    MsgCbVec2Img* msg = ObjectPool::Take<MsgCbVec2Img>();
    msg->id_ = id;
    msg->_Vec2Start = start;
    msg->_Vec2End = end;
    msg->_Cb = std::move(cb);
    // A borrowed pointer: the message neither deletes the object nor keeps it alive, so it must
    // outlive the send.
    msg->_Img = img;
    msg->_Scale = scale;
    // Copied, so the view need not outlive this call.
    msg->_URL.assign(url);
    msg->_Num = num;
    msg->_RandomDir = randomDir;
    return msg;
}

// Every field that Get sets must be cleared here too, or an old value would stay in the pooled
// instance.
void MsgCbVec2Img::ResetForPool() {
    id_ = MsgID{};
    _Cb = nullptr;
    _Vec2Start = Vector2{};
    _Vec2End = Vector2{};
    _Img = nullptr;
    _Scale = 0;
    _URL.clear();
    _Num = 0;
    _RandomDir = 0;
}

void MsgCbVec2Img::WritePayloadJson(std::string& out) const {
    PayloadJson(out)
        .Bool("_Cb", static_cast<bool>(_Cb))
        .Vec("_Vec2Start", _Vec2Start)
        .Vec("_Vec2End", _Vec2End)
        .Bool("_Img", _Img != nullptr)
        .Float("_Scale", _Scale)
        .String("_URL", _URL)
        .Int("_Num", _Num)
        .Int("_RandomDir", _RandomDir)
        .End();
}

}  // namespace game
