#include "gui/render/Renderer.h"

#include <span>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace gui {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

SDL_Color Modulate(Color c, float alpha) {
    float a = std::clamp(alpha, 0.0f, 1.0f) * float(c.a);
    return SDL_Color{c.r, c.g, c.b, uint8_t(std::lround(a))};
}

// Pixels covered by one local unit (geometric mean of the axis scales).
float ScreenScale(const Affine& m) {
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

// Segments for a quarter arc of radius r pixels so the chord error stays under a quarter pixel.
int ArcSegments(float radiusPx) {
    if (radiusPx <= 0.5f) return 1;
    float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - 0.25f / radiusPx));
    return std::clamp(int(std::ceil((kPi / 2) / step)), 2, 48);
}

// The directions of a rounded rectangle's outline points, clockwise from the top of its top-right
// corner: f(corner, cos, sin) segs + 1 times per corner, corners 0 to 3 being top-right, bottom-right,
// bottom-left and top-left.
template <class F>
void ForCornerPoints(int segs, F f) {
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kPi / 2 + corner * (kPi / 2);  // the top-right corner starts pointing up
        for (int k = 0; k <= segs; ++k) {
            const float ang = start + (kPi / 2) * float(k) / float(segs);
            f(corner, std::cos(ang), std::sin(ang));
        }
    }
}

// The directions of an ellipse's segs outline points, clockwise from the right: f(cos, sin).
template <class F>
void ForEllipsePoints(int segs, F f) {
    for (int k = 0; k < segs; ++k) {
        const float ang = 2 * kPi * float(k) / float(segs);
        f(std::cos(ang), std::sin(ang));
    }
}

float Cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Opaque upright rectangles at least this many pixels are filled directly without blending: on the
// software renderer a blended full-canvas fill costs an order of magnitude more than a plain one.
// Smaller ones stay in the batch with other opaque solid geometry.
constexpr float kOpaqueFillPixels = 64 * 64;

bool InTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
    float d1 = Cross(ax, ay, bx, by, px, py);
    float d2 = Cross(bx, by, cx, cy, px, py);
    float d3 = Cross(cx, cy, ax, ay, px, py);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Twice the signed area and the bounding box of a polygon given as x, y pairs.
struct PolygonShape {
    float area = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

PolygonShape MeasurePolygon(std::span<const float> xy) {
    PolygonShape p;
    const int n = int(xy.size() / 2);
    if (n == 0) return p;
    p.minX = p.maxX = xy[0];
    p.minY = p.maxY = xy[1];
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        p.area += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
        p.minX = std::min(p.minX, xy[2 * i]), p.maxX = std::max(p.maxX, xy[2 * i]);
        p.minY = std::min(p.minY, xy[2 * i + 1]), p.maxY = std::max(p.maxY, xy[2 * i + 1]);
    }
    return p;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), shapes_(sdl) {
    vertices_.reserve(8192);
    indices_.reserve(16384);
    scratch_.reserve(512);
    ring_.reserve(1024);
    levels_.reserve(256);
    outline_.reserve(2048);
    lower_.reserve(768);
    clips_.reserve(16);
    if (!sdl_) return;
    if (SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(px, nullptr, 0xFFFFFFFFu);
        if (SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, px)) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            white_ = std::make_shared<Texture>(sdl_, tex, 4, 4);
        }
        SDL_FreeSurface(px);
    }
}

SDL_Texture* Renderer::Solid() const {
    // The white texture is gone once its renderer has been released; plain geometry still works then.
    return white_ ? white_->sdl() : nullptr;
}

namespace {

constexpr uint64_t kHashSeed = 0xcbf29ce484222325ull;

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0x100000001b3ull;
}

uint64_t MixRect(uint64_t h, const SDL_Rect& r) {
    h = Mix(h, (uint64_t(uint32_t(r.x)) << 32) | uint32_t(r.y));
    return Mix(h, (uint64_t(uint32_t(r.w)) << 32) | uint32_t(r.h));
}

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !Empty(outer) && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

constexpr int kUnbounded = 1 << 24;

// A coordinate brought within +-kUnbounded (NaN to the low end) so that it converts to int safely.
float Bounded(float v) {
    constexpr float far = float(kUnbounded);
    return v > -far ? (v < far ? v : far) : -far;
}

// Pixels a shape spanning x0..x1, y0..y1 may touch (a pixel of margin for edges and filtering).
SDL_Rect OuterPixels(float x0, float y0, float x1, float y1) {
    const int ix0 = int(std::floor(Bounded(x0))) - 1, iy0 = int(std::floor(Bounded(y0))) - 1;
    const int ix1 = int(std::ceil(Bounded(x1))) + 1, iy1 = int(std::ceil(Bounded(y1))) + 1;
    return SDL_Rect{ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Pixels whose centres a shape spanning x0..x1, y0..y1 certainly covers.
SDL_Rect InnerPixels(float x0, float y0, float x1, float y1) {
    const int ix0 = int(std::ceil(Bounded(x0))), iy0 = int(std::ceil(Bounded(y0)));
    const int ix1 = int(std::floor(Bounded(x1))), iy1 = int(std::floor(Bounded(y1)));
    return SDL_Rect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

// An opaque texture draws without blending (a plain store, far cheaper on a software rasteriser)
// unless it is tinted translucent.
SDL_BlendMode TextureBlend(const TextureRef& tex, SDL_Color tint) {
    return tex->opaque() && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

SDL_Rect Renderer::Bounds(const DrawItem& item) const {
    SDL_Rect bounds = canvasW_ > 0 && canvasH_ > 0
                          ? SDL_Rect{0, 0, canvasW_, canvasH_}
                          : SDL_Rect{-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded};
    if (item.clipped) bounds = Intersect(bounds, item.clip);
    return bounds;
}

void Renderer::BeginFrame(Color clear) {
    drawCalls_ = 0;
    clips_.clear();
    clippedOut_ = false;
    items_.clear();
    vertices_.clear();
    indices_.clear();
    open_ = false;
    submitted_ = 0;
    shapes_.BeginFrame();
    canvasW_ = canvasH_ = 0;
    if (!sdl_) return;
    // The canvas is the viewport: a letterboxed window draws inside it.
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(sdl_, &viewport);
    if (viewport.w > 0 && viewport.h > 0) {
        canvasW_ = viewport.w, canvasH_ = viewport.h;
    } else if (SDL_GetRendererOutputSize(sdl_, &canvasW_, &canvasH_) != 0) {
        canvasW_ = canvasH_ = 0;
    }
    AddFill(SDL_FRect{0, 0, float(canvasW_), float(canvasH_)}, SDL_Color{clear.r, clear.g, clear.b, clear.a});
}

void Renderer::EndFrame() {
    CloseItem();
    if (deferred_) return;
    SubmitItems(submitted_, nullptr);
    submitted_ = items_.size();
}

void Renderer::Submit(const SDL_Rect* area) {
    CloseItem();
    SubmitItems(0, area);
    submitted_ = items_.size();
}

int Renderer::Begin(SDL_Texture* texture, uint64_t textureId, SDL_BlendMode blend) {
    if (open_) {
        const DrawItem& it = items_.back();
        if (it.texture == texture && it.blend == blend) return int(vertices_.size());
        CloseItem();
    }
    DrawItem it;
    it.kind = DrawItem::Kind::Geometry;
    it.texture = texture;
    it.textureId = textureId;
    it.blend = blend;
    it.clipped = !clips_.empty();
    if (it.clipped) it.clip = clips_.back();
    it.v0 = int(vertices_.size());
    it.i0 = int(indices_.size());
    items_.push_back(it);
    open_ = true;
    return it.v0;
}

int Renderer::BeginSolid(SDL_BlendMode blend) {
    return Begin(Solid(), white_ ? white_->id() : 0, blend);
}

void Renderer::CloseItem() {
    if (!open_) return;
    open_ = false;
    DrawItem& it = items_.back();
    it.v1 = int(vertices_.size());
    it.i1 = int(indices_.size());
    auto drop = [&] {
        vertices_.resize(size_t(it.v0));
        indices_.resize(size_t(it.i0));
        items_.pop_back();
    };
    if (it.i1 == it.i0 || it.v1 == it.v0) return drop();
    float x0 = vertices_[size_t(it.v0)].position.x, x1 = x0;
    float y0 = vertices_[size_t(it.v0)].position.y, y1 = y0;
    for (int v = it.v0; v < it.v1; ++v) {
        const SDL_FPoint& p = vertices_[size_t(v)].position;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (!(x1 - x0 < float(kUnbounded)) || !(y1 - y0 < float(kUnbounded))) {
        x0 = y0 = -float(kUnbounded), x1 = y1 = float(kUnbounded);  // NaN or huge: assume anywhere
    }
    const SDL_Rect bounds = Bounds(it);
    it.box = Intersect(OuterPixels(x0, y0, x1, y1), bounds);
    if (Empty(it.box)) return drop();
    // One upright quad that replaces what is beneath sets every pixel it covers.
    it.opaque = SDL_Rect{0, 0, 0, 0};
    if (it.blend == SDL_BLENDMODE_NONE && it.v1 - it.v0 == 4 && it.i1 - it.i0 == 6) {
        bool upright = true;
        for (int v = it.v0; v < it.v1; ++v) {
            const SDL_FPoint& p = vertices_[size_t(v)].position;
            upright = upright && (p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1);
        }
        if (upright) it.opaque = Intersect(InnerPixels(x0, y0, x1, y1), bounds);
    }
    it.scaledBlit = false;
    if (it.texture && it.v1 - it.v0 == 4 && it.i1 - it.i0 == 6) {
        bool upright = true, whole = true;
        for (int v = it.v0; v < it.v1; ++v) {
            const SDL_FPoint& p = vertices_[size_t(v)].position;
            upright = upright && (p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1);
            whole = whole && p.x == std::floor(p.x) && p.y == std::floor(p.y);
        }
        int tw = 0, th = 0;
        if (upright && whole && SDL_QueryTexture(it.texture, nullptr, nullptr, &tw, &th) == 0) {
            const SDL_Vertex& a = vertices_[size_t(it.v0)];
            const SDL_Vertex& c = vertices_[size_t(it.v0 + 2)];
            whole = std::fabs(std::fabs(c.tex_coord.x - a.tex_coord.x) * float(tw) - (x1 - x0)) < 1e-3f &&
                    std::fabs(std::fabs(c.tex_coord.y - a.tex_coord.y) * float(th) - (y1 - y0)) < 1e-3f;
        }
        it.scaledBlit = upright && !whole;
    }
    uint64_t h = Mix(kHashSeed, uint64_t(it.kind) | (uint64_t(it.blend) << 8) | (uint64_t(it.clipped) << 40));
    h = Mix(h, it.textureId);
    h = MixRect(h, it.clipped ? it.clip : SDL_Rect{0, 0, 0, 0});
    h = MixRect(h, it.box);
    for (int v = it.v0; v < it.v1; ++v) {
        const SDL_Vertex& vx = vertices_[size_t(v)];
        h = Mix(h, (uint64_t(Bits(vx.position.x)) << 32) | Bits(vx.position.y));
        h = Mix(h, (uint64_t(Bits(vx.tex_coord.x)) << 32) | Bits(vx.tex_coord.y));
        h = Mix(h, (uint64_t(vx.color.r) << 24) | (uint64_t(vx.color.g) << 16) | (uint64_t(vx.color.b) << 8) |
                       vx.color.a);
    }
    for (int i = it.i0; i < it.i1; ++i) h = Mix(h, uint64_t(uint32_t(indices_[size_t(i)] - it.v0)));
    it.hash = h;
}

void Renderer::AddFill(const SDL_FRect& rect, SDL_Color c) {
    CloseItem();
    DrawItem it;
    it.kind = DrawItem::Kind::Fill;
    it.blend = SDL_BLENDMODE_NONE;
    it.clipped = !clips_.empty();
    if (it.clipped) it.clip = clips_.back();
    it.rect = rect;
    it.color = c;
    it.v0 = it.v1 = int(vertices_.size());
    it.i0 = it.i1 = int(indices_.size());
    const SDL_Rect bounds = Bounds(it);
    it.box = Intersect(OuterPixels(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h), bounds);
    if (Empty(it.box)) return;
    it.opaque = Intersect(InnerPixels(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h), bounds);
    uint64_t h = Mix(kHashSeed, uint64_t(it.kind) | (uint64_t(it.clipped) << 40));
    h = MixRect(h, it.clipped ? it.clip : SDL_Rect{0, 0, 0, 0});
    h = MixRect(h, it.box);
    h = Mix(h, (uint64_t(Bits(rect.x)) << 32) | Bits(rect.y));
    h = Mix(h, (uint64_t(Bits(rect.w)) << 32) | Bits(rect.h));
    h = Mix(h, (uint64_t(c.r) << 24) | (uint64_t(c.g) << 16) | (uint64_t(c.b) << 8) | c.a);
    it.hash = h;
    items_.push_back(it);
}

void Renderer::SetClip(const SDL_Rect& clip) {
    if (SameRect(clip, sdlClip_)) return;
    sdlClip_ = clip;
    if (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= canvasW_ && clip.y + clip.h >= canvasH_) {
        SDL_RenderSetClipRect(sdl_, nullptr);
    } else {
        SDL_RenderSetClipRect(sdl_, &clip);
    }
}

void Renderer::SubmitItems(size_t from, const SDL_Rect* area) {
    if (!sdl_ || from >= items_.size()) return;
    const SDL_Rect canvas = canvasW_ > 0 && canvasH_ > 0
                                ? SDL_Rect{0, 0, canvasW_, canvasH_}
                                : SDL_Rect{-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded};
    const SDL_Rect limit = area ? Intersect(*area, canvas) : canvas;
    if (Empty(limit)) return;
    // Whatever lies under the last item that paints all of the area opaquely cannot show.
    size_t start = from;
    for (size_t k = items_.size(); k-- > from;) {
        if (Contains(items_[k].opaque, limit)) {
            start = k;
            break;
        }
    }
    sdlClip_ = SDL_Rect{0, 0, -1, -1};  // whatever SDL has: set it before the first draw
    batchVertices_.clear();
    batchIndices_.clear();
    for (size_t k = start; k < items_.size(); ++k) {
        const DrawItem& it = items_[k];
        SDL_Rect clip = it.clipped ? Intersect(it.clip, limit) : limit;
        if (Empty(clip) || Empty(Intersect(it.box, limit))) continue;
        if (it.kind == DrawItem::Kind::Fill) {
            FlushBatch();
            SetClip(clip);
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, it.color.r, it.color.g, it.color.b, it.color.a);
            SDL_RenderFillRectF(sdl_, &it.rect);
            if (k != 0) ++drawCalls_;  // the frame's clear is not counted as a draw
            continue;
        }
        if (!batchIndices_.empty() &&
            (it.texture != batchTexture_ || it.blend != batchBlend_ || !SameRect(clip, sdlClip_)))
            FlushBatch();
        if (batchIndices_.empty()) {
            SetClip(clip);
            batchTexture_ = it.texture;
            batchBlend_ = it.blend;
        }
        const int base = int(batchVertices_.size()) - it.v0;
        batchVertices_.insert(batchVertices_.end(), vertices_.begin() + it.v0, vertices_.begin() + it.v1);
        for (int i = it.i0; i < it.i1; ++i) batchIndices_.push_back(indices_[size_t(i)] + base);
    }
    FlushBatch();
    SDL_RenderSetClipRect(sdl_, nullptr);
    sdlClip_ = SDL_Rect{0, 0, -1, -1};
}

void Renderer::FlushBatch() {
    if (sdl_ && !batchVertices_.empty() && !batchIndices_.empty()) {
        if (batchTexture_) {
            // Blend mode is texture state in SDL; it is read when the geometry is queued.
            SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(batchTexture_, &previous);
            if (previous != batchBlend_) SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
            SDL_RenderGeometry(sdl_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                               batchIndices_.data(), int(batchIndices_.size()));
            if (previous != batchBlend_) SDL_SetTextureBlendMode(batchTexture_, previous);
        } else {
            SDL_SetRenderDrawBlendMode(sdl_, batchBlend_);
            SDL_RenderGeometry(sdl_, nullptr, batchVertices_.data(), int(batchVertices_.size()),
                               batchIndices_.data(), int(batchIndices_.size()));
        }
        ++drawCalls_;
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

bool Renderer::OutsideScreen(float x0, float y0, float x1, float y1) const {
    float cx0 = 0, cy0 = 0, cx1 = float(canvasW_), cy1 = float(canvasH_);
    if (!clips_.empty()) {
        const SDL_Rect& c = clips_.back();
        cx0 = float(c.x), cy0 = float(c.y), cx1 = float(c.x + c.w), cy1 = float(c.y + c.h);
    } else if (canvasW_ <= 0 || canvasH_ <= 0) {
        return false;  // canvas size unknown: draw everything
    }
    // The soft edge reaches half a pixel beyond the shape.
    return x1 < cx0 - 1 || y1 < cy0 - 1 || x0 > cx1 + 1 || y0 > cy1 + 1;
}

bool Renderer::Outside(const Affine& m, float x0, float y0, float x1, float y1) const {
    float xs[4], ys[4];
    m.Apply(x0, y0, xs[0], ys[0]);
    m.Apply(x1, y0, xs[1], ys[1]);
    m.Apply(x1, y1, xs[2], ys[2]);
    m.Apply(x0, y1, xs[3], ys[3]);
    return OutsideScreen(std::min({xs[0], xs[1], xs[2], xs[3]}), std::min({ys[0], ys[1], ys[2], ys[3]}),
                         std::max({xs[0], xs[1], xs[2], xs[3]}), std::max({ys[0], ys[1], ys[2], ys[3]}));
}

bool Renderer::DrawShapeMask(ShapeSpriteCache::Kind kind, const Affine& m, float width, float height,
                             float radius, SDL_Color c) {
    // Masks are upright and unmirrored; rounded corners also need the same scale on both axes.
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    if (kind == ShapeSpriteCache::Kind::RoundedRect && std::fabs(m.a - m.d) > 1e-4f * m.a) return false;
    float sx, sy;
    m.Apply(0, 0, sx, sy);
    // A broken or far-off transform goes to the geometry path, which copes with it.
    const float far = float(kUnbounded);
    if (!(std::fabs(sx) < far && std::fabs(sy) < far && width * m.a < far && height * m.d < far &&
          std::fabs(radius * m.a) < far))
        return false;
    const long qx = std::lround(sx * 4), qy = std::lround(sy * 4);
    const long px = qx >= 0 ? qx / 4 : -((-qx + 3) / 4), py = qy >= 0 ? qy / 4 : -((-qy + 3) / 4);
    const ShapeSpriteCache::Mask mask = shapes_.Get(kind, width * m.a, height * m.d, radius * m.a,
                                                    float(qx - px * 4) / 4, float(qy - py * 4) / 4, c);
    if (!mask.texture) return false;
    c = SDL_Color{255, 255, 255, c.a};  // the colour is in the mask
    const float x0 = float(px - 1), y0 = float(py - 1);
    const float x1 = x0 + float(mask.width), y1 = y0 + float(mask.height);
    const int base = Begin(mask.texture, mask.textureId, SDL_BLENDMODE_BLEND);
    vertices_.push_back(SDL_Vertex{{x0, y0}, c, {0, 0}});
    vertices_.push_back(SDL_Vertex{{x1, y0}, c, {1, 0}});
    vertices_.push_back(SDL_Vertex{{x1, y1}, c, {1, 1}});
    vertices_.push_back(SDL_Vertex{{x0, y1}, c, {0, 1}});
    AddQuadIndices(base);
    return true;
}

void Renderer::AddQuadIndices(int base) {
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Renderer::AddVertex(const Affine& m, float x, float y, SDL_Color c, float u, float v) {
    SDL_Vertex vx;
    m.Apply(x, y, vx.position.x, vx.position.y);
    vx.color = c;
    vx.tex_coord = SDL_FPoint{u, v};
    vertices_.push_back(vx);
}

void Renderer::DrawTexture(const TextureRef& tex, const Rect& src, const Affine& toScreen, float width,
                           float height, Color tint, float alpha) {
    CloseItem();  // every call is its own item, so damage stays as small as the change
    if (!tex || !tex->sdl() || Hidden() || alpha <= 0 || tex->width() <= 0 || tex->height() <= 0) return;
    if (Outside(toScreen, 0, 0, width, height)) return;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (src.w > 0 && src.h > 0) {
        u0 = src.x / float(tex->width());
        v0 = src.y / float(tex->height());
        u1 = (src.x + src.w) / float(tex->width());
        v1 = (src.y + src.h) / float(tex->height());
    }
    SDL_Color c = Modulate(tint, alpha);
    if (c.a == 0) return;
    int base = Begin(tex, TextureBlend(tex, c));
    AddVertex(toScreen, 0, 0, c, u0, v0);
    AddVertex(toScreen, width, 0, c, u1, v0);
    AddVertex(toScreen, width, height, c, u1, v1);
    AddVertex(toScreen, 0, height, c, u0, v1);
    AddQuadIndices(base);
}

void Renderer::FillConvexScreen(SDL_Color c) {
    // scratch_ holds the outline (x, y pairs, screen pixels). A ring half a pixel inside at full colour and
    // half a pixel outside at zero alpha gives the edge a soft, antialiased look without multisampling.
    // A point that repeats (where a pill's two arcs meet) would get the normal of one edge only and cross
    // the ring over its neighbours: repeats are dropped first.
    constexpr float kSamePoint = 1e-3f;  // squared pixels
    size_t kept = 0;
    for (size_t i = 0; i + 1 < scratch_.size(); i += 2) {
        const float x = scratch_[i], y = scratch_[i + 1];
        if (kept >= 2) {
            const float dx = x - scratch_[kept - 2], dy = y - scratch_[kept - 1];
            if (dx * dx + dy * dy < kSamePoint) continue;
        }
        scratch_[kept] = x, scratch_[kept + 1] = y;
        kept += 2;
    }
    while (kept >= 6) {
        const float dx = scratch_[0] - scratch_[kept - 2], dy = scratch_[1] - scratch_[kept - 1];
        if (dx * dx + dy * dy >= kSamePoint) break;
        kept -= 2;
    }
    scratch_.resize(kept);
    const int n = int(scratch_.size() / 2);
    if (n < 3) return;
    for (float v : scratch_)
        if (!std::isfinite(v)) return;  // a broken transform: nothing sensible to draw
    const PolygonShape shape = MeasurePolygon(scratch_);
    const float area = shape.area;
    if (std::fabs(area) < 1e-6f || c.a == 0) return;
    if (OutsideScreen(shape.minX, shape.minY, shape.maxX, shape.maxY)) return;
    const SDL_FPoint uv{0.5f, 0.5f};  // the middle of the white texture (unused without it)
    const float orient = area > 0 ? 1.0f : -1.0f;
    SDL_Color edge = c;
    edge.a = 0;
    // ring_: inner x, y, outer x, y per outline point.
    ring_.clear();
    for (int i = 0; i < n; ++i) {
        int prev = (i + n - 1) % n, next = (i + 1) % n;
        float px = scratch_[2 * i], py = scratch_[2 * i + 1];
        // Outward normals of the two edges meeting here (screen y down: outward is (dy, -dx) for positive
        // area).
        float e1x = px - scratch_[2 * prev], e1y = py - scratch_[2 * prev + 1];
        float e2x = scratch_[2 * next] - px, e2y = scratch_[2 * next + 1] - py;
        float l1 = std::hypot(e1x, e1y), l2 = std::hypot(e2x, e2y);
        float nx = 0, ny = 0;
        if (l1 > 1e-6f) nx += e1y / l1, ny -= e1x / l1;
        if (l2 > 1e-6f) nx += e2y / l2, ny -= e2x / l2;
        float nl = std::hypot(nx, ny);
        if (nl > 1e-6f) nx = nx / nl * orient * 0.5f, ny = ny / nl * orient * 0.5f;
        ring_.insert(ring_.end(), {px - nx, py - ny, px + nx, py + ny});
    }
    // The interior is cut into horizontal bands at the height of every inner point: trapezoids whose tops
    // and bottoms are exactly horizontal and shared with the bands next to them. SDL's software rasteriser
    // snaps vertices to whole pixels; a fan from the centre folds over itself there and a translucent shape
    // blends the folds twice, where bands still cover each pixel once. The ring takes the points where the
    // band edges meet the outline too, so interior and ring share every vertex.
    int top = 0, bottom = 0;
    for (int i = 1; i < n; ++i) {
        if (ring_[4 * i + 1] < ring_[4 * top + 1]) top = i;
        if (ring_[4 * i + 1] > ring_[4 * bottom + 1]) bottom = i;
    }
    // Both sides run downwards from the top point to the bottom one (rounding aside, a convex outline does).
    for (int dir : {1, n - 1}) {
        for (int i = top, j = (top + dir) % n; i != bottom; i = j, j = (j + dir) % n)
            ring_[4 * j + 1] = std::max(ring_[4 * j + 1], ring_[4 * i + 1]);
    }
    levels_.clear();
    for (int i = 0; i < n; ++i) levels_.push_back(ring_[4 * i + 1]);
    std::sort(levels_.begin(), levels_.end());
    levels_.erase(std::unique(levels_.begin(), levels_.end()), levels_.end());
    // outline_: the ring with a point added wherever an edge crosses a level, as inner x, y, outer x, y.
    outline_.clear();
    int rTop = 0, rBottom = 0;
    for (int i = 0; i < n; ++i) {
        if (i == top) rTop = int(outline_.size() / 4);
        if (i == bottom) rBottom = int(outline_.size() / 4);
        const float* a = &ring_[4 * size_t(i)];
        const float* b = &ring_[4 * size_t((i + 1) % n)];
        outline_.insert(outline_.end(), a, a + 4);
        const float lo = std::min(a[1], b[1]), hi = std::max(a[1], b[1]);
        auto first = std::upper_bound(levels_.begin(), levels_.end(), lo);
        auto last = std::lower_bound(first, levels_.end(), hi);
        auto add = [&](float level) {
            const float t = (level - a[1]) / (b[1] - a[1]);
            outline_.insert(outline_.end(), {a[0] + (b[0] - a[0]) * t, level, a[2] + (b[2] - a[2]) * t,
                                             a[3] + (b[3] - a[3]) * t});
        };
        if (b[1] > a[1]) {
            for (auto it = first; it != last; ++it) add(*it);
        } else {
            for (auto it = last; it != first;) add(*--it);
        }
    }
    const int m = int(outline_.size() / 4);
    // The interior: opaque ones are plain stores, far cheaper than blending on the software renderer.
    // Only the half-pixel ring needs blending. A shape under a pixel across turns its inner outline inside
    // out and has no interior.
    float innerArea = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        innerArea += ring_[4 * i] * ring_[4 * j + 1] - ring_[4 * j] * ring_[4 * i + 1];
    }
    int base = 0;
    if (innerArea * orient > 0) {
        base = c.a == 255 ? Begin(nullptr, 0, SDL_BLENDMODE_NONE) : BeginSolid(SDL_BLENDMODE_BLEND);
        for (int i = 0; i < m; ++i)
            vertices_.push_back(SDL_Vertex{{outline_[4 * i], outline_[4 * i + 1]}, c, uv});
        auto y = [&](int r) { return outline_[4 * size_t(r) + 1]; };
        auto step = [&](int r, int dir) { return (r + dir + m) % m; };
        // The last point of a run at one level, going along one side towards the bottom.
        auto runEnd = [&](int r, int dir) {
            while (r != rBottom && y(step(r, dir)) == y(r)) r = step(r, dir);
            return r;
        };
        // The upper triangle of every band first, then all the lower ones: two triangles in a row that
        // make an upright rectangle would be taken by SDL's software renderer as a rectangle fill, which
        // rounds its edges differently from the triangles next to it.
        lower_.clear();
        int a = runEnd(rTop, 1), b = runEnd(rTop, -1);
        while (a != rBottom || b != rBottom) {
            const int na = a == rBottom ? a : step(a, 1), nb = b == rBottom ? b : step(b, -1);
            if (a != b) indices_.insert(indices_.end(), {base + a, base + b, base + nb});
            if (na != nb) lower_.insert(lower_.end(), {base + a, base + nb, base + na});
            a = runEnd(na, 1), b = runEnd(nb, -1);
        }
        indices_.insert(indices_.end(), lower_.begin(), lower_.end());
    }
    base = BeginSolid(SDL_BLENDMODE_BLEND);
    for (int i = 0; i < m; ++i) {
        vertices_.push_back(SDL_Vertex{{outline_[4 * i], outline_[4 * i + 1]}, c, uv});
        vertices_.push_back(SDL_Vertex{{outline_[4 * i + 2], outline_[4 * i + 3]}, edge, uv});
    }
    for (int i = 0; i < m; ++i) {
        int j = (i + 1) % m;
        int ii = base + 2 * i, io = ii + 1, ji = base + 2 * j, jo = ji + 1;
        indices_.insert(indices_.end(), {ii, io, jo, ii, jo, ji});
    }
}

void Renderer::FillRect(const Affine& toScreen, float width, float height, Color c, float alpha,
                        float cornerRadius) {
    CloseItem();  // every call is its own item, so damage stays as small as the change
    if (Hidden() || alpha <= 0 || width <= 0 || height <= 0) return;
    SDL_Color col = Modulate(c, alpha);
    if (col.a == 0 || Outside(toScreen, 0, 0, width, height)) return;
    float r = std::min({cornerRadius, width / 2, height / 2});
    scratch_.clear();
    auto push = [&](float x, float y) {
        float sx, sy;
        toScreen.Apply(x, y, sx, sy);
        scratch_.push_back(sx);
        scratch_.push_back(sy);
    };
    if (r <= 0) {
        // Plain rectangles stay hard-edged so adjacent panels tile without seams.
        const bool opaque = col.a == 255;
        const float pixels = std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) * width * height;
        if (opaque && toScreen.b == 0 && toScreen.c == 0 && pixels >= kOpaqueFillPixels && sdl_) {
            // SDL's software renderer turns an upright quad of geometry into a blended fill, so large
            // opaque backgrounds go straight to a plain fill instead.
            float x0, y0, x1, y1;
            toScreen.Apply(0, 0, x0, y0);
            toScreen.Apply(width, height, x1, y1);
            AddFill(SDL_FRect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)},
                    col);
            return;
        }
        int base = opaque ? Begin(nullptr, 0, SDL_BLENDMODE_NONE) : BeginSolid(SDL_BLENDMODE_BLEND);
        AddVertex(toScreen, 0, 0, col, 0.5f, 0.5f);
        AddVertex(toScreen, width, 0, col, 0.5f, 0.5f);
        AddVertex(toScreen, width, height, col, 0.5f, 0.5f);
        AddVertex(toScreen, 0, height, col, 0.5f, 0.5f);
        AddQuadIndices(base);
        return;
    }
    if (DrawShapeMask(ShapeSpriteCache::Kind::RoundedRect, toScreen, width, height, r, col)) return;
    const float cxs[4] = {width - r, width - r, r, r};
    const float cys[4] = {r, height - r, height - r, r};
    ForCornerPoints(ArcSegments(r * ScreenScale(toScreen)), [&](int corner, float cs, float sn) {
        push(cxs[corner] + r * cs, cys[corner] + r * sn);
    });
    FillConvexScreen(col);
}

void Renderer::FillEllipse(const Affine& toScreen, float width, float height, Color c, float alpha) {
    CloseItem();  // every call is its own item, so damage stays as small as the change
    if (Hidden() || alpha <= 0 || width <= 0 || height <= 0) return;
    if (Outside(toScreen, 0, 0, width, height)) return;
    const SDL_Color col = Modulate(c, alpha);
    if (col.a == 0) return;
    if (DrawShapeMask(ShapeSpriteCache::Kind::Ellipse, toScreen, width, height, 0, col)) return;
    float rPx = std::max(width, height) / 2 * ScreenScale(toScreen);
    int segs = ArcSegments(rPx) * 4;
    scratch_.clear();
    ForEllipsePoints(segs, [&](float cs, float sn) {
        float sx, sy;
        toScreen.Apply(width / 2 * (1 + cs), height / 2 * (1 + sn), sx, sy);
        scratch_.push_back(sx);
        scratch_.push_back(sy);
    });
    FillConvexScreen(col);
}

void Renderer::FillPolygon(const Affine& toScreen, std::span<const float> xy, Color c, float alpha) {
    CloseItem();  // every call is its own item, so damage stays as small as the change
    int n = int(xy.size() / 2);
    if (Hidden() || alpha <= 0 || n < 3) return;
    SDL_Color col = Modulate(c, alpha);
    const PolygonShape shape = MeasurePolygon(xy);
    const float area = shape.area;
    if (std::fabs(area) < 1e-9f || col.a == 0) return;
    if (Outside(toScreen, shape.minX, shape.minY, shape.maxX, shape.maxY)) return;
    const int base = BeginSolid(SDL_BLENDMODE_BLEND);
    for (int i = 0; i < n; ++i) AddVertex(toScreen, xy[2 * i], xy[2 * i + 1], col, 0.5f, 0.5f);
    // Ear clipping over the remaining vertex ring; O(n^2), polygons here are small.
    std::vector<int>& ring = ringScratch_;
    ring.clear();
    for (int i = 0; i < n; ++i) ring.push_back(i);
    float sign = area > 0 ? 1.0f : -1.0f;
    int guard = 0;
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        int m = int(ring.size());
        for (int k = 0; k < m; ++k) {
            int ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
            float ax = xy[2 * ia], ay = xy[2 * ia + 1], bx = xy[2 * ib], by = xy[2 * ib + 1];
            float cx = xy[2 * ic], cy = xy[2 * ic + 1];
            if (Cross(ax, ay, bx, by, cx, cy) * sign <= 0) continue;  // reflex or degenerate corner
            bool empty = true;
            for (int q = 0; q < m && empty; ++q) {
                int iq = ring[q];
                if (iq == ia || iq == ib || iq == ic) continue;
                if (InTriangle(xy[2 * iq], xy[2 * iq + 1], ax, ay, bx, by, cx, cy)) empty = false;
            }
            if (!empty) continue;
            indices_.insert(indices_.end(), {base + ia, base + ib, base + ic});
            ring.erase(ring.begin() + k);
            clipped = true;
            break;
        }
        if (!clipped) {
            // Self-intersecting input: fan out what is left rather than dropping it.
            for (size_t k = 1; k + 1 < ring.size(); ++k)
                indices_.insert(indices_.end(), {base + ring[0], base + ring[k], base + ring[k + 1]});
            ring.clear();
        }
    }
    if (ring.size() == 3) indices_.insert(indices_.end(), {base + ring[0], base + ring[1], base + ring[2]});
}

void Renderer::StrokeRect(const Affine& toScreen, float width, float height, Color c, float alpha,
                          float lineWidth, float cornerRadius) {
    CloseItem();  // every call is its own item, so damage stays as small as the change
    if (Hidden() || alpha <= 0 || width <= 0 || height <= 0 || lineWidth <= 0) return;
    const float lw = std::min({lineWidth, width / 2, height / 2});
    SDL_Color col = Modulate(c, alpha);
    if (col.a == 0 || Outside(toScreen, 0, 0, width, height)) return;
    const float r = std::min({cornerRadius, width / 2, height / 2});
    if (r <= 0) {
        // Outer and inner corners, drawn inside the bounds.
        const float ox[4] = {0, width, width, 0}, oy[4] = {0, 0, height, height};
        const float ix[4] = {lw, width - lw, width - lw, lw}, iy[4] = {lw, lw, height - lw, height - lw};
        const int base = BeginSolid(SDL_BLENDMODE_BLEND);
        for (int i = 0; i < 4; ++i) {
            AddVertex(toScreen, ox[i], oy[i], col, 0.5f, 0.5f);
            AddVertex(toScreen, ix[i], iy[i], col, 0.5f, 0.5f);
        }
        AddRingIndices(base, 4);
        return;
    }
    // The inner edge is the rectangle lw inside, its corners rounded by what is left of the radius
    // (square where the border is wider than the radius); both edges share the corners' angles.
    const float ri = std::max(r - lw, 0.0f);
    const int segs = ArcSegments(r * ScreenScale(toScreen));
    const float ocx[4] = {width - r, width - r, r, r}, ocy[4] = {r, height - r, height - r, r};
    const float icx[4] = {width - lw - ri, width - lw - ri, lw + ri, lw + ri};
    const float icy[4] = {lw + ri, height - lw - ri, height - lw - ri, lw + ri};
    const int base = BeginSolid(SDL_BLENDMODE_BLEND);
    ForCornerPoints(segs, [&](int corner, float cs, float sn) {
        AddVertex(toScreen, ocx[corner] + r * cs, ocy[corner] + r * sn, col, 0.5f, 0.5f);
        AddVertex(toScreen, icx[corner] + ri * cs, icy[corner] + ri * sn, col, 0.5f, 0.5f);
    });
    AddRingIndices(base, 4 * (segs + 1));
}

void Renderer::StrokeEllipse(const Affine& toScreen, float width, float height, Color c, float alpha,
                             float lineWidth) {
    CloseItem();  // every call is its own item, so damage stays as small as the change
    if (Hidden() || alpha <= 0 || width <= 0 || height <= 0 || lineWidth <= 0) return;
    SDL_Color col = Modulate(c, alpha);
    if (col.a == 0 || Outside(toScreen, 0, 0, width, height)) return;
    const float rx = width / 2, ry = height / 2;
    const float lw = std::min({lineWidth, rx, ry});
    const int segs = ArcSegments(std::max(rx, ry) * ScreenScale(toScreen)) * 4;
    const int base = BeginSolid(SDL_BLENDMODE_BLEND);
    ForEllipsePoints(segs, [&](float cs, float sn) {
        AddVertex(toScreen, rx + rx * cs, ry + ry * sn, col, 0.5f, 0.5f);
        AddVertex(toScreen, rx + (rx - lw) * cs, ry + (ry - lw) * sn, col, 0.5f, 0.5f);
    });
    AddRingIndices(base, segs);
}

void Renderer::AddRingIndices(int base, int points) {
    // Vertices come in (outer, inner) pairs around the shape; each step is one quad of the band.
    for (int i = 0; i < points; ++i) {
        const int j = (i + 1) % points;
        const int oi = base + 2 * i, oj = base + 2 * j;
        indices_.insert(indices_.end(), {oi, oj, oj + 1, oi, oj + 1, oi + 1});
    }
}

void Renderer::DrawTextureFilled(const TextureRef& tex, const Affine& toScreen, float width, float height,
                                 Color tint, float alpha, FillMethod method, float amount) {
    CloseItem();  // every call is its own item, so damage stays as small as the change
    if (method == FillMethod::None || amount >= 1) {
        DrawTexture(tex, Rect{}, toScreen, width, height, tint, alpha);
        return;
    }
    if (!tex || !tex->sdl() || Hidden() || alpha <= 0 || amount <= 0) return;
    SDL_Color c = Modulate(tint, alpha);
    if (c.a == 0 || Outside(toScreen, 0, 0, width, height)) return;
    const int base = Begin(tex, TextureBlend(tex, c));
    if (method == FillMethod::Horizontal) {
        float w = width * amount;
        AddVertex(toScreen, 0, 0, c, 0, 0);
        AddVertex(toScreen, w, 0, c, amount, 0);
        AddVertex(toScreen, w, height, c, amount, 1);
        AddVertex(toScreen, 0, height, c, 0, 1);
        AddQuadIndices(base);
    } else if (method == FillMethod::Vertical) {
        float y = height * (1 - amount);
        AddVertex(toScreen, 0, y, c, 0, 1 - amount);
        AddVertex(toScreen, width, y, c, 1, 1 - amount);
        AddVertex(toScreen, width, height, c, 1, 1);
        AddVertex(toScreen, 0, height, c, 0, 1);
        AddQuadIndices(base);
    } else {
        // Clockwise sweep from 12 o'clock: a fan from the centre through the rectangle's corners up to the
        // end angle. Angle t is measured clockwise from up: direction (sin t, -cos t).
        float hw = width / 2, hh = height / 2;
        float end = 2 * kPi * amount;
        auto addAt = [&](float dx, float dy) {
            AddVertex(toScreen, hw + dx, hh + dy, c, 0.5f + dx / width, 0.5f + dy / height);
        };
        addAt(0, 0);
        addAt(0, -hh);
        float cornerAngle = std::atan2(hw, hh);
        const float corners[4] = {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle};
        const float cdx[4] = {hw, hw, -hw, -hw}, cdy[4] = {-hh, hh, hh, -hh};
        for (int i = 0; i < 4 && corners[i] < end; ++i) addAt(cdx[i], cdy[i]);
        float sx = std::sin(end), sy = -std::cos(end);
        float t = std::min(std::fabs(sx) > 1e-6f ? hw / std::fabs(sx) : 1e30f,
                           std::fabs(sy) > 1e-6f ? hh / std::fabs(sy) : 1e30f);
        addAt(sx * t, sy * t);
        for (int i = base + 1; i + 1 < int(vertices_.size()); ++i)
            indices_.insert(indices_.end(), {base, i, i + 1});
    }
}

void Renderer::DrawSprites(const TextureRef& tex, std::span<const Sprite> sprites, const Affine& toScreen,
                           float alpha, bool additive) {
    if (!tex || !tex->sdl() || Hidden() || alpha <= 0 || sprites.empty()) return;
    CloseItem();
    Begin(tex, additive ? SDL_BLENDMODE_ADD : TextureBlend(tex, SDL_Color{255, 255, 255, 0}));
    for (const Sprite& s : sprites) {
        SDL_Color c = Modulate(s.color, alpha);
        if (c.a == 0) continue;
        float h = s.size / 2;
        // A rotated square stays within its circumscribed circle.
        if (Outside(toScreen, s.x - h * 1.5f, s.y - h * 1.5f, s.x + h * 1.5f, s.y + h * 1.5f)) continue;
        float cs = std::cos(s.rotation) * h, sn = std::sin(s.rotation) * h;
        int base = int(vertices_.size());
        AddVertex(toScreen, s.x - cs + sn, s.y - sn - cs, c, 0, 0);
        AddVertex(toScreen, s.x + cs + sn, s.y + sn - cs, c, 1, 0);
        AddVertex(toScreen, s.x + cs - sn, s.y + sn + cs, c, 1, 1);
        AddVertex(toScreen, s.x - cs - sn, s.y - sn + cs, c, 0, 1);
        AddQuadIndices(base);
    }
}

void Renderer::PushClip(const Affine& toScreen, float width, float height) {
    float xs[4], ys[4];
    toScreen.Apply(0, 0, xs[0], ys[0]);
    toScreen.Apply(width, 0, xs[1], ys[1]);
    toScreen.Apply(width, height, xs[2], ys[2]);
    toScreen.Apply(0, height, xs[3], ys[3]);
    int x0 = int(std::floor(*std::min_element(xs, xs + 4) + 0.5f));
    int y0 = int(std::floor(*std::min_element(ys, ys + 4) + 0.5f));
    int x1 = int(std::floor(*std::max_element(xs, xs + 4) + 0.5f));
    int y1 = int(std::floor(*std::max_element(ys, ys + 4) + 0.5f));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty()) {
        const SDL_Rect& top = clips_.back();
        int ix0 = std::max(r.x, top.x), iy0 = std::max(r.y, top.y);
        int ix1 = std::min(r.x + r.w, top.x + top.w), iy1 = std::min(r.y + r.h, top.y + top.h);
        r = SDL_Rect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
    }
    // A nested clip that changes nothing keeps the batch open.
    const bool same = !clips_.empty() && SameRect(clips_.back(), r);
    clips_.push_back(r);
    if (!same) ApplyClip();
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        ApplyClip();
        return;
    }
    const SDL_Rect top = clips_.back();
    clips_.pop_back();
    if (clips_.empty() || !SameRect(clips_.back(), top)) ApplyClip();
}

void Renderer::ApplyClip() {
    // Geometry collected so far was made under the old clip.
    CloseItem();
    clippedOut_ = !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
}

}  // namespace gui
