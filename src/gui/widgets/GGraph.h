#pragma once
// A flat shape (rectangle with rounded corners, ellipse, polygon) or an empty placeholder, which
// can also hold a particle effect (the effect slots of reward windows).
#include <string_view>
#include <vector>

#include "gui/scene/GObject.h"

namespace gui {

class ParticleEmitter;

enum class GraphShape { Empty, Rect, Ellipse, Polygon };

class GGraph : public GObject {
  public:
    GGraph() = default;
    ~GGraph() override;
    const char* typeName() const override { return "graph"; }

    GraphShape shape() const { return shape_; }
    void DrawRect(float width, float height, Color fill, float cornerRadius = 0, float lineSize = 0,
                  Color lineColor = {});
    void DrawEllipse(float width, float height, Color fill);
    // xy: x,y pairs in local units.
    void DrawPolygon(float width, float height, std::vector<float> xy, Color fill);
    void SetShape(GraphShape shape) { shape_ = shape; }
    void SetCornerRadius(float r) { cornerRadius_ = r; }
    void SetLine(float size, Color color) {
        lineSize_ = size;
        lineColor_ = color;
    }
    void SetPoints(std::vector<float> xy) { points_ = std::move(xy); }
    Color color() const override { return fill_; }
    void SetColor(Color c) override { fill_ = c; }

    // Effect holder: creates (and owns) an emitter of the particle definition, drawn at the graph's
    // centre at `scale` (a definition's units times scale = design units). Returns null (logged by the
    // particle system) when the definition is missing.
    ParticleEmitter* SetEffect(std::string_view resPath, float scale = 1);
    void ClearEffect();
    ParticleEmitter* effect() const { return emitter_; }
    float effectScale() const { return effectScale_; }

    static void UpdateEffects(float dtSec);
    static int liveEffects();

  protected:
    void DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) override;

  private:
    GraphShape shape_ = GraphShape::Empty;
    Color fill_;
    Color lineColor_{0, 0, 0, 255};
    float lineSize_ = 0;
    float cornerRadius_ = 0;
    std::vector<float> points_;
    ParticleEmitter* emitter_ = nullptr;
    float effectScale_ = 1;
};

}  // namespace gui
