/*
 * Stores a shape description that DrawContent paints each time it is called, and optionally owns
 * one particle emitter drawn over the shape. Graphs with an emitter are listed in a shared
 * registry, which UpdateEffects walks to move and advance the emitters. SetEffect and ClearEffect
 * keep that registry in step with emitter_.
 */
#include "gui/widgets/GGraph.h"

#include <algorithm>

#include "gui/particles/ParticleSystem.h"
#include "gui/render/Renderer.h"

namespace gui {
namespace {
std::vector<GGraph*>& Holders() {
    // Allocated once and never deleted, so graphs destroyed during program exit can still take
    // themselves off the list.
    static std::vector<GGraph*>* holders = new std::vector<GGraph*>();
    return *holders;
}
}  // namespace

GGraph::~GGraph() {
    ClearEffect();
}

void GGraph::DrawRect(float width, float height, Color fill, float cornerRadius, float lineSize,
                      Color lineColor) {
    shape_ = GraphShape::Rect;
    SetSize(width, height);
    fill_ = fill;
    cornerRadius_ = cornerRadius;
    lineSize_ = lineSize;
    lineColor_ = lineColor;
}

void GGraph::DrawEllipse(float width, float height, Color fill) {
    shape_ = GraphShape::Ellipse;
    SetSize(width, height);
    fill_ = fill;
}

void GGraph::DrawPolygon(float width, float height, std::vector<float> xy, Color fill) {
    shape_ = GraphShape::Polygon;
    SetSize(width, height);
    points_ = std::move(xy);
    fill_ = fill;
}

ParticleEmitter* GGraph::SetEffect(std::string_view resPath, float scale) {
    // Dropping the old effect first also removes the graph from Holders, so it is never listed
    // twice. If creation then fails, the graph is left without an effect.
    ClearEffect();
    emitter_ = ParticleSystem::Instance().Create(resPath);
    if (!emitter_) return nullptr;
    effectScale_ = scale;
    Holders().push_back(this);
    return emitter_;
}

void GGraph::ClearEffect() {
    // Makes repeated calls harmless, including the one from the destructor.
    if (!emitter_) return;
    emitter_->Stop(true);
    ParticleSystem::Instance().Release(emitter_);
    emitter_ = nullptr;
    auto& h = Holders();
    // A graph is listed exactly while emitter_ is set; UpdateEffects relies on this and uses the
    // pointer without a null check.
    h.erase(std::remove(h.begin(), h.end(), this), h.end());
}

void GGraph::UpdateEffects(float dtSec) {
    auto& h = Holders();
    for (size_t i = 0; i < h.size(); ++i) {
        GGraph* g = h[i];
        if (!g->emitter_->worldSpace()) {
            g->emitter_->SetPosition(0, 0);
        } else {
            // World-space particles stay where they were emitted: the emitter moves in root space.
            const Vec2 c = g->LocalToRoot({g->width() * 0.5f, g->height() * 0.5f});
            const float s = g->effectScale_ != 0 ? g->effectScale_ : 1;
            // Drawing multiplies by the effect scale, so the position is divided by it here: a
            // centre at x 300 with scale 2 gives 150, which is drawn at 300. A zero scale divides
            // by 1 instead.
            g->emitter_->SetPosition(c.x / s, c.y / s);
        }
        g->emitter_->Update(dtSec);
    }
}

int GGraph::liveEffects() {
    return static_cast<int>(Holders().size());
}

void GGraph::DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {
    const Color fill = grayed ? GrayOf(fill_) : fill_;
    const Color line = grayed ? GrayOf(lineColor_) : lineColor_;
    Renderer& r = ctx.renderer;
    const float w = width(), h = height();
    // An opaque round shape with a border is the border's colour whole with the fill inset by the
    // border, both with the soft edge of a fill; otherwise the border is a band over the fill.
    const bool nested = lineSize_ > 0 && fill.a == 255 && line.a == 255 && alpha >= 1 &&
                        (shape_ == GraphShape::Ellipse || cornerRadius_ > 0);
    // Limits the border to half the box so the inset fill cannot get a negative size: a 10 by 40
    // box with a border of 8 uses 5, leaving an inner width of 0.
    const float lw = std::min({lineSize_, w / 2, h / 2});
    const Affine inset = toScreen * Affine::Translate(lw, lw);
    switch (shape_) {
        case GraphShape::Rect:
            if (nested) {
                r.FillRect(toScreen, w, h, line, alpha, cornerRadius_);
                // The inner radius shrinks by the border so both curves share a centre: radius 12
                // with border 4 gives 8.
                r.FillRect(inset, w - 2 * lw, h - 2 * lw, fill, alpha, std::max(cornerRadius_ - lw, 0.0f));
                break;
            }
            if (fill.a > 0) r.FillRect(toScreen, w, h, fill, alpha, cornerRadius_);
            if (lineSize_ > 0) r.StrokeRect(toScreen, w, h, line, alpha, lineSize_, cornerRadius_);
            break;
        case GraphShape::Ellipse:
            if (nested) {
                r.FillEllipse(toScreen, w, h, line, alpha);
                r.FillEllipse(inset, w - 2 * lw, h - 2 * lw, fill, alpha);
                break;
            }
            r.FillEllipse(toScreen, w, h, fill, alpha);
            if (lineSize_ > 0) r.StrokeEllipse(toScreen, w, h, line, alpha, lineSize_);
            break;
        case GraphShape::Polygon:
            // Six floats are three points, the fewest that enclose an area. Polygons ignore the
            // line settings.
            if (points_.size() >= 6) r.FillPolygon(toScreen, points_, fill, alpha);
            break;
        case GraphShape::Empty:
            break;
    }
    if (emitter_) {
        const float s = effectScale_;
        if (emitter_->worldSpace()) {
            if (ctx.layer == ctx.inheritedLayer)
                emitter_->Draw(r, ctx.rootToScreen * Affine::Scale(s, s), alpha);
        } else {
            // Local particles follow the graph's own transform, with their origin moved to the
            // centre of its box.
            emitter_->Draw(
                r, toScreen * Affine::Translate(width() * 0.5f, height() * 0.5f) * Affine::Scale(s, s),
                alpha);
        }
    }
}

}  // namespace gui
