#pragma once
// Drag and drop with a drag agent: an icon that follows the finger from StartDrag until the finger
// lifts, then hands the source data to the first object under the finger (or its nearest ancestor)
// that listens for Drop. A drop over nothing that listens calls the "nothing took it" callback.
#include <any>
#include <functional>
#include <memory>
#include <string_view>

#include "gui/scene/ObjectRef.h"

namespace gui {

class GLoader;

class DragDropManager {
  public:
    static DragDropManager& inst();
    GLoader* dragAgent();
    bool dragging() const;
    // Shows `icon` (a ui:// address) under the finger and starts following it.
    void StartDrag(GObject* source, std::string_view icon, std::any sourceData, int touchId = 0);
    void Cancel();
    void SetOnMissed(std::function<void()> onMissed) { onMissed_ = std::move(onMissed); }

  private:
    DragDropManager() = default;
    void OnDragEnd();
    // The agent lives in `parked_` between drags and under GRoot during one.
    std::unique_ptr<GObject> parked_;
    ObjectRef agent_;
    std::any sourceData_;
    ObjectRef source_;
    std::function<void()> onMissed_;
};

}  // namespace gui
