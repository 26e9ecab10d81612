/*
 * Loads a texture through the shared cache and holds on to it until the file, the pixel size or
 * the renderer changes. Get does the loading; SetFile just forgets the old texture and sets the
 * pixel size to -1, which no request matches.
 */
#include "gui/widgets/ImageSource.h"

#include <cmath>

#include "gui/render/TextureCache.h"

namespace gui {

void ImageSource::SetFile(const std::filesystem::path& file) {
    if (file == file_) return;
    file_ = file;
    const std::filesystem::path ext = file.extension();
    svg_ = ext == ".svg" || ext == ".SVG";
    texture_.reset();
    pixelWidth_ = pixelHeight_ = -1;
}

void ImageSource::Clear() {
    file_.clear();
    texture_.reset();
    pixelWidth_ = pixelHeight_ = -1;
}

const TextureRef& ImageSource::Get(float width, float height, float contentScale) {
    if (file_.empty()) return texture_;
    int pw = 0, ph = 0;
    if (svg_) {
        // Rounding hides small changes: 24 units at 1.5 give 36 pixels and so do 24.2. Other files
        // keep 0 by 0, so after the first load their box size has no effect.
        pw = std::max(1, static_cast<int>(std::lround(width * contentScale)));
        ph = std::max(1, static_cast<int>(std::lround(height * contentScale)));
    }
    TextureCache& cache = TextureCache::Instance();
    if (pw != pixelWidth_ || ph != pixelHeight_ || cache.renderer() != renderer_) {
        renderer_ = cache.renderer();
        texture_ = renderer_ ? cache.LoadImage(file_, pw, ph) : nullptr;
        pixelWidth_ = pw;
        pixelHeight_ = ph;
    }
    return texture_;
}

}  // namespace gui
