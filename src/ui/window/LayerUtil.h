#pragma once
// Render layers of whole subtrees, and the shuffled index list effects use to scatter items.
#include <vector>

namespace gui {
class GObject;
}  // namespace gui

namespace game {

class LayerUtil {
  public:
    // Sets the render layer of the object and of every descendant. The toolkit's objects are the
    // engine objects that draw, so this one form covers both the engine and the UI object.
    static void SetLayer(gui::GObject* object, int layer);

    // 0..n-1 in random order. The list is shared: the next call clears it, so a caller that needs
    // it after that copies it.
    static const std::vector<int>& ShuffledIndices(int n);
};

}  // namespace game
