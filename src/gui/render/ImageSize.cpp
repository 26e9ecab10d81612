/*
 * Finds the pixel size of a PNG or SVG without decoding the picture. ReadImageSize picks the
 * reader by file extension, PngSize takes the size from the header bytes, and SvgSize from the
 * root element's width and height, filled in from its viewBox where needed. Whatever gives no
 * usable positive size ends as nullopt.
 */
#include "gui/render/ImageSize.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace gui {
namespace {

uint32_t BigEndian32(const uint8_t* p) {
    // Widened before shifting, since a byte of 0x80 or more shifted by 24 would not fit an int.
    // The bytes 00 00 01 00 read as 256.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// "48", "48px", "48.5" -> 48.5; other units are rare in our art and read as px. A percentage, a
// value that is not a number or one too big for a pixel count is no size.
float Length(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (end == text || !std::isfinite(value) || value <= 0 || value > 1e9f) return 0;
    if (std::string_view(end).find('%') != std::string_view::npos) return 0;
    return value;
}

std::optional<ImageSize> Rounded(float w, float h) {
    // Written as !(w > 0) so that NaN is refused too; the upper limit keeps the rounded value
    // within int.
    if (!(w > 0) || !(h > 0) || w > 1e9f || h > 1e9f) return std::nullopt;
    ImageSize size{static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

}  // namespace

std::optional<ImageSize> PngSize(const uint8_t* bytes, size_t size) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the first chunk: length 13, type IHDR, width, height.
    if (size < 24 || !std::equal(kSignature, kSignature + 8, bytes)) return std::nullopt;
    if (BigEndian32(bytes + 8) != 13 ||
        std::string_view(reinterpret_cast<const char*>(bytes + 12), 4) != "IHDR")
        return std::nullopt;
    const uint32_t w = BigEndian32(bytes + 16), h = BigEndian32(bytes + 20);
    // The upper limit is the largest int, so the casts below keep the value.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return std::nullopt;
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageSize> SvgSize(std::string_view text) {
    pugi::xml_document doc;
    // The root element carries the size; the drawing itself needs no parsing.
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_minimal)) return std::nullopt;
    pugi::xml_node svg = doc.child("svg");
    if (!svg) return std::nullopt;
    // A missing attribute reads as empty text, which Length turns into 0.
    float w = Length(svg.attribute("width").value());
    float h = Length(svg.attribute("height").value());
    if (w > 0 && h > 0) return Rounded(w, h);
    std::istringstream box(svg.attribute("viewBox").value());
    float x = 0, y = 0, bw = 0, bh = 0;
    if (!(box >> x >> y >> bw >> bh) || !(bw > 0) || !(bh > 0) || !std::isfinite(bw) || !std::isfinite(bh))
        return std::nullopt;
    // The missing side follows the shape of the viewBox: width 48 with a box of 24 by 12 gives 48
    // * 12 / 24 = 24.
    if (w > 0) return Rounded(w, w * bh / bw);
    if (h > 0) return Rounded(h * bw / bh, h);
    return Rounded(bw, bh);
}

std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".svg") {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return SvgSize(text);
    }
    // 24 bytes reach to the end of the height field; a shorter file yields a smaller gcount, which
    // PngSize refuses.
    uint8_t header[24];
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return PngSize(header, static_cast<size_t>(in.gcount()));
}

}  // namespace gui
