/*
 * Keeps one process-wide, ascending layer list without duplicates; Note inserts at the lower
 * bound, and layers are never removed.
 */
#include "gui/scene/RenderLayers.h"

#include <algorithm>

namespace gui {
namespace {
std::vector<int>& Layers() {
    static std::vector<int> layers{0};
    return layers;
}
}  // namespace

void RenderLayers::Note(int layer) {
    auto& v = Layers();
    auto it = std::lower_bound(v.begin(), v.end(), layer);
    if (it == v.end() || *it != layer) v.insert(it, layer);
}

const std::vector<int>& RenderLayers::Used() {
    return Layers();
}

}  // namespace gui
