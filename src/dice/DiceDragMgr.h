#pragma once
// The drag agent: the piece under the finger from the tray's drag start until the finger lifts.
#include <any>
#include <memory>

#include "core/Vector2.h"
#include "gui/Gui.h"

namespace game {

class DiceInfo;

class DiceDragMgr {
  public:
    static DiceDragMgr& _Inst();

    Vector2 _Pos() const;   // the drag point (centre of "_Blank")
    Vector2 _PosA() const;  // centre of the first die
    Vector2 _PosB() const;  // centre of the second die
    void SetScale(float s);
    void SetValue(const DiceInfo& piece);
    bool dragging() const;
    void StartDrag(std::any sourceData, int touchPointID);
    gui::GComponent* agent() const { return agent_.as<gui::GComponent>(); }

  private:
    DiceDragMgr();
    void __dragEnd();
    static Vector2 Centre(gui::GObject* o);

    gui::ObjectRef agent_;
    std::unique_ptr<gui::GObject> parked_;
    std::any _sourceData;
};

}  // namespace game
