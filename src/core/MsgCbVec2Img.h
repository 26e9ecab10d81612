#pragma once
// A flying-icon request: icons fly from start to end, then the callback runs.
#include <string>
#include <string_view>

#include "core/MsgCallbacks.h"
#include "core/PooledMessage.h"
#include "core/Vector2.h"

namespace gui {
class GObject;
}  // namespace gui

namespace game {

class MsgCbVec2Img final : public PooledMessage<MsgCbVec2Img> {
  public:
    static MsgCbVec2Img* Get(MsgID id, Vector2 start, Vector2 end, MsgCallback cb, gui::GObject* img,
                             float scale, std::string_view url, int num, int randomDir);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    MsgCallback _Cb;
    Vector2 _Vec2Start;
    Vector2 _Vec2End;
    gui::GObject* _Img = nullptr;
    float _Scale = 0;
    std::string _URL;
    int _Num = 0;
    int _RandomDir = 0;

  private:
    friend struct PoolAccess;
    MsgCbVec2Img() = default;
};

}  // namespace game
