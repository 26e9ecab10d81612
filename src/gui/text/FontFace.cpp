/*
 * Opens font files and serves shaping fonts, metrics and glyph bitmaps from them. Get maps the
 * file and hands the same bytes to both FreeType and HarfBuzz, then keeps the finished face in a
 * process-wide table. Glyph rasterises through FreeType on a cache miss, while coverage, shaping
 * and metrics come from HarfBuzz. Both library objects carry a current size that calls change, so
 * a face is stateful even though its bitmaps are cached.
 */
#include "gui/text/FontFace.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/Log.h"

namespace gui {

namespace {

// A read-only mapping of a font file, shared by every face taken from it.
struct MappedFile {
    const uint8_t* data = nullptr;
    size_t size = 0;
    ~MappedFile() {
        if (data) munmap(const_cast<uint8_t*>(data), size);
    }
};

std::shared_ptr<MappedFile> MapFile(const std::filesystem::path& file) {
    // Weak references let faces from one collection share a mapping without this table keeping it
    // alive once the last face is gone.
    static std::map<std::filesystem::path, std::weak_ptr<MappedFile>> mapped;
    if (auto existing = mapped[file].lock()) return existing;
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::shared_ptr<MappedFile> result;
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            result = std::make_shared<MappedFile>();
            result->data = static_cast<const uint8_t*>(p);
            result->size = size_t(st.st_size);
        }
    }
    // The mapping stays valid after the descriptor is closed, so the descriptor is released on
    // success and failure alike.
    close(fd);
    if (result) mapped[file] = result;
    return result;
}

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) platform::Log::Error("FreeType could not start; text will not draw");
        return l;
    }();
    return lib;
}

// Converts pixels to 26.6 fixed point, so 12.5 px becomes 800.
FT_F26Dot6 To26(float px) {
    return FT_F26Dot6(std::lround(px * 64));
}

}  // namespace

struct FontFace::Impl {
    std::shared_ptr<MappedFile> file;
    FT_Face ft = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    unsigned upem = 1000;
    float ascender = 0.8f, descender = 0.2f;  // em units, positive
    FT_F26Dot6 currentSize = 0;
    FT_Stroker stroker = nullptr;
    std::unordered_map<uint64_t, GlyphBitmap> glyphs;

    // The libraries read straight from the mapped bytes, so their objects are released in this
    // body, before the file member is destroyed and can unmap them.
    ~Impl() {
        if (stroker) FT_Stroker_Done(stroker);
        if (hbFont) hb_font_destroy(hbFont);
        if (hbFace) hb_face_destroy(hbFace);
        if (blob) hb_blob_destroy(blob);
        if (ft) FT_Done_Face(ft);
    }
};

namespace {
std::map<FontRegistry::Face, std::unique_ptr<FontFace>>& Faces() {
    static std::map<FontRegistry::Face, std::unique_ptr<FontFace>> faces;
    return faces;
}
}  // namespace

FontFace::FontFace(const FontRegistry::Face& face, std::unique_ptr<Impl> impl)
    : face_(face), impl_(std::move(impl)) {}

FontFace::~FontFace() = default;

FontFace* FontFace::Get(const FontRegistry::Face& face) {
    auto& faces = Faces();
    if (auto it = faces.find(face); it != faces.end()) return it->second.get();
    auto impl = std::make_unique<Impl>();
    impl->file = MapFile(face.file);
    FT_Library lib = Library();
    if (!impl->file || !lib ||
        FT_New_Memory_Face(lib, impl->file->data, FT_Long(impl->file->size), face.index, &impl->ft) != 0) {
        impl->ft = nullptr;
        platform::Log::Error("font file " + face.file.string() + " (face " + std::to_string(face.index) +
                             ") could not be read");
        // A failed face is remembered as null, so later requests return at once without another
        // attempt or log line.
        faces[face] = nullptr;
        return nullptr;
    }
    // HarfBuzz gets a view of the mapping with no destroy callback. The file member of Impl is
    // what keeps those bytes alive.
    impl->blob = hb_blob_create(reinterpret_cast<const char*>(impl->file->data), unsigned(impl->file->size),
                                HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    impl->hbFace = hb_face_create(impl->blob, unsigned(face.index));
    impl->hbFont = hb_font_create(impl->hbFace);
    impl->upem = std::max(1u, hb_face_get_upem(impl->hbFace));
    // Scaling by the units per em makes the extents below come out in font units. An ascender of
    // 1069 at 1000 units per em is stored as 1.069, and the descender, negative in HarfBuzz, is
    // flipped to positive. Without usable extents the 0.8 and 0.2 defaults remain.
    hb_font_set_scale(impl->hbFont, int(impl->upem), int(impl->upem));
    hb_font_extents_t ext{};
    if (hb_font_get_h_extents(impl->hbFont, &ext) && ext.ascender > 0) {
        impl->ascender = float(ext.ascender) / float(impl->upem);
        impl->descender = float(-ext.descender) / float(impl->upem);
    }
    FT_Stroker_New(lib, &impl->stroker);
    // The constructor is private, so std::make_unique cannot reach it.
    auto* raw = new FontFace(face, std::move(impl));
    faces[face].reset(raw);
    return raw;
}

// Glyph 0 is the font's missing-character glyph, so a lookup that yields it counts as not covered.
bool FontFace::HasGlyph(uint32_t codepoint) const {
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(impl_->hbFont, codepoint, &g) && g != 0;
}

// There is one HarfBuzz font per face and this rescales it in place. A caller must finish with one
// size before asking for another.
hb_font_t* FontFace::Shaping(float pixelSize) {
    int scale = int(std::lround(pixelSize * 64));
    hb_font_set_scale(impl_->hbFont, scale, scale);
    return impl_->hbFont;
}

void FontFace::VerticalMetrics(float pixelSize, float& ascent, float& descent) const {
    ascent = impl_->ascender * pixelSize;
    descent = impl_->descender * pixelSize;
}

const GlyphBitmap& FontFace::Glyph(uint32_t glyphId, float pixelSize, float strokePx) {
    FT_F26Dot6 size = To26(pixelSize);
    // A positive stroke is kept to at least 1/64 px, since rounding it to 0 would select the
    // filled glyph and its cache key.
    FT_F26Dot6 stroke = strokePx > 0 ? std::max<FT_F26Dot6>(1, To26(strokePx)) : 0;
    // The low 20 bits hold the stroke, the next 20 the size and the rest the glyph id. Size is in
    // 1/64 px, so 16 px is stored as 1024.
    uint64_t key = (uint64_t(glyphId) << 40) | (uint64_t(size & 0xFFFFF) << 20) | uint64_t(stroke & 0xFFFFF);
    // The entry is added before rasterising, so every early return below leaves an empty bitmap
    // that later calls get without retrying. References stay valid as the map grows, until
    // DropGlyphCaches.
    auto [it, inserted] = impl_->glyphs.try_emplace(key);
    GlyphBitmap& out = it->second;
    if (!inserted) return out;

    FT_Face ft = impl_->ft;
    if (impl_->currentSize != size) {
        // At 72 dpi one point equals one pixel, so the size passes through unchanged.
        if (FT_Set_Char_Size(ft, 0, size, 72, 72) != 0) return out;
        impl_->currentSize = size;
    }
    // Light hinting snaps only vertically, so shapes stay crisp while HarfBuzz's unhinted advances still fit.
    if (FT_Load_Glyph(ft, glyphId, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return out;
    FT_GlyphSlot slot = ft->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return out;
    // The added weight grows with the text: at 24 px the size is 1536, which gives 64, or one
    // pixel.
    if (face_.fakeBold) FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(1, size / 24));
    if (face_.fakeItalic) {
        FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};  // about 12 degrees
        FT_Outline_Transform(&slot->outline, &shear);
    }
    FT_Glyph glyph = nullptr;
    // Takes a copy out of the slot. The stroke and bitmap steps each replace that copy and free
    // the one before, which leaves a single glyph to release at the end.
    if (FT_Get_Glyph(slot, &glyph) != 0) return out;
    if (stroke > 0 && impl_->stroker) {
        FT_Stroker_Set(impl_->stroker, stroke, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border only: the fill is drawn over it, so the ring looks the same either way and costs
        // less.
        FT_Glyph_StrokeBorder(&glyph, impl_->stroker, 0, 1);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bm = bg->bitmap;
        out.left = bg->left;
        out.top = bg->top;
        out.width = int(bm.width);
        out.height = int(bm.rows);
        out.coverage.resize(size_t(out.width) * size_t(out.height));
        for (int y = 0; y < out.height; ++y) {
            // Rows are copied one at a time because the pitch can be wider than the visible width.
            // The coverage array is packed with no padding.
            const uint8_t* row = bm.buffer + y * bm.pitch;
            std::copy(row, row + out.width, out.coverage.begin() + long(y) * out.width);
        }
    }
    FT_Done_Glyph(glyph);
    return out;
}

// This ends the life of every reference that Glyph has returned. Faces that failed to load are
// null in the table and are skipped.
void FontFace::DropGlyphCaches() {
    for (auto& [key, face] : Faces())
        if (face) face->impl_->glyphs.clear();
}

}  // namespace gui
