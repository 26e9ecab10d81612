// Image sizes are read from outside files (resources, downloaded icons) before anything is decoded:
// any bytes must give no size or a positive one, and never read past the bytes given.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gui/render/ImageSize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's length, so reading one byte past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    if (auto png = gui::PngSize(bytes.data(), bytes.size())) {
        if (png->width <= 0 || png->height <= 0 || size < 24) __builtin_trap();
    }
    if (auto svg =
            gui::SvgSize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        if (svg->width <= 0 || svg->height <= 0) __builtin_trap();
    }
    return 0;
}
