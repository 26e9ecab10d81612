#pragma once
// A compact bidirectional pass for one paragraph: enough of the Unicode algorithm (no explicit embeddings
// or isolates) for Arabic text with embedded numbers and Latin words to read in the right order.
#include <cstdint>
#include <span>
#include <vector>

namespace gui {

class Bidi {
  public:
    // Embedding level per code point (even = left to right). The paragraph direction is taken from the first
    // strong character; the returned value is the paragraph level (0 or 1).
    static int ResolveLevels(std::span<const uint32_t> text, std::vector<uint8_t>& levels);
    // Visual order of items that carry one level each (rule L2): order[i] = logical index shown i-th.
    static void Reorder(std::span<const uint8_t> itemLevels, std::vector<int>& order);
};

}  // namespace gui
