#pragma once
// Image sizes read from a file's header alone (PNG) or its root element (SVG), never by decoding
// pixels, so an image of absurd size (a downloaded icon, a broken resource) costs nothing to refuse.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace gui {

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize&) const = default;
};

// The size a PNG's IHDR chunk declares; nullopt when the bytes do not start like a PNG or declare
// a size PNG does not allow (0, or more than 2^31 - 1).
std::optional<ImageSize> PngSize(const uint8_t* bytes, size_t size);
// The size an SVG's root element declares: width and height (px or plain numbers), else the
// viewBox, one side following the other's aspect when only one is given; nullopt when none is
// usable (a percentage, no root <svg>, unreadable XML).
std::optional<ImageSize> SvgSize(std::string_view text);
// The size of an image file by its name's extension (.svg) or its first bytes (PNG); nullopt for
// an unreadable file or another format.
std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file);

}  // namespace gui
