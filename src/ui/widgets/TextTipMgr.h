#pragma once
// The centred text tip: one label for the whole run; each TextTip replaces its text and replays
// its show-and-hide transition.
#include "core/Core.h"
#include "gui/scene/ObjectRef.h"

namespace gui {
class GObject;
}  // namespace gui

namespace game {

class TextTipMgr : public GameCoreBase {
  public:
    void InitMgr() override;

    // Null when the package lacks "TipText".
    gui::GObject* Label() const { return label_.get(); }

  private:
    IMessageResult* OnTextTip(IMessage& message);

    gui::ObjectRef label_;
};

}  // namespace game
