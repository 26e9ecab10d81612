#pragma once
// The render layers in use, so the root draws one extra pass per layer above 0 only when needed.
#include <vector>

namespace gui {

class RenderLayers {
  public:
    static void Note(int layer);
    static const std::vector<int>& Used();  // sorted, always starts with 0
};

}  // namespace gui
