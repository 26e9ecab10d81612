#pragma once
// A tutorial step: two ints, a position and the UI component to point at.
#include <string>

#include "core/PooledMessage.h"
#include "core/Vector2.h"

namespace gui {
class GObject;
}  // namespace gui

namespace game {

class MsgGuide final : public PooledMessage<MsgGuide> {
  public:
    static MsgGuide* Get(MsgID id, int value1, int value2, Vector2 pos, gui::GObject* target);
    void ResetForPool() override;
    // Guide messages are simply dropped by a full pool.
    void DisposeFromPool() override {}
    void WritePayloadJson(std::string& out) const override;

    int Value1 = 0;
    int Value2 = 0;
    Vector2 Pos;
    gui::GObject* Target = nullptr;

  private:
    friend struct PoolAccess;
    MsgGuide() = default;
};

}  // namespace game
