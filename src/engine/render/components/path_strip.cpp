#include "engine/render/components/path_strip.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"

namespace {

// A chevron's shape in shares of the strip's half width: each arm runs from a side point this far out to the
// middle, this far ahead of it, and is this long along the path.
constexpr float ChevronSide = 0.6f;
constexpr float ChevronReach = 1.0f;
constexpr float ChevronThickness = 0.8f;

class StripPainter {
public:
    StripPainter(const BezierPath& path, const StripStyle& style, MeshData& mesh)
        : _path(path), _style(style), _mesh(mesh), _length(path.Length()) {}

    float Length() const { return _length; }

    /// A point `across` metres to the right of the path at `along` metres, with the colour faded there.
    uint32_t Vertex(float along, float across, const Color& color, const Vec2& uv = Vec2(0)) {
        const Vec3 side = Normalized(glm::cross(Axes::Up, _path.DirectionAt(along)));
        return _mesh.AddVertex(_path.PointAt(along) + side * across, Axes::Up, Faded(color, along), uv);
    }

    /// Corners given left to right at the back, then at the front, as seen going along the path; they wind to face
    /// up.
    void Quad(uint32_t backLeft, uint32_t backRight, uint32_t frontLeft, uint32_t frontRight) {
        _mesh.AddTriangle(backLeft, frontLeft, backRight);
        _mesh.AddTriangle(backRight, frontLeft, frontRight);
    }

    /// A band from `left` to `right` metres across, over the whole length.
    void Band(float left, float right, const Color& color, bool ribbon) {
        const int steps = std::max(1, CeilToInt(_length / std::max(_style.step, 0.01f)));
        uint32_t backLeft = 0, backRight = 0;
        for (int i = 0; i <= steps; ++i) {
            const float along = _length * i / steps;
            const uint32_t l = Vertex(along, left, color, ribbon ? Vec2(0, along) : Vec2(0));
            const uint32_t r = Vertex(along, right, color, ribbon ? Vec2(1, along) : Vec2(0));
            if (i > 0) Quad(backLeft, backRight, l, r);
            backLeft = l;
            backRight = r;
        }
    }

    /// A chevron pointing along the path, its arms starting at `along` metres.
    void Chevron(float along, const Color& color) {
        const float half = _style.width * 0.5f;
        const float side = ChevronSide * half, ahead = ChevronReach * half, thick = ChevronThickness * half;
        // The left arm, then the right, each a slanted quad from a side to the middle.
        Quad(Vertex(along, -side, color), Vertex(along + ahead, 0, color), Vertex(along + thick, -side, color),
             Vertex(along + ahead + thick, 0, color));
        Quad(Vertex(along + ahead, 0, color), Vertex(along, side, color), Vertex(along + ahead + thick, 0, color),
             Vertex(along + thick, side, color));
    }

    float ChevronLength() const { return (ChevronReach + ChevronThickness) * _style.width * 0.5f; }

private:
    Color Faded(const Color& color, float along) const {
        if (_style.fadeLength <= 0) return color;
        return color.WithAlpha(color.a * Clamp01((_length - along) / _style.fadeLength));
    }

    const BezierPath& _path;
    const StripStyle& _style;
    MeshData& _mesh;
    float _length;
};

}  // namespace

MeshData BuildPathStrip(const BezierPath& path, const StripStyle& style) {
    MeshData mesh;
    StripPainter painter(path, style, mesh);
    if (painter.Length() <= 0 || style.width <= 0) return mesh;
    const float half = style.width * 0.5f;
    painter.Band(-half, half, style.color, true);
    if (style.edgeWidth > 0) {
        const float edge = std::min(style.edgeWidth, half);
        painter.Band(-half, -half + edge, style.edgeColor, false);
        painter.Band(half - edge, half, style.edgeColor, false);
    }
    if (style.chevronEvery > 0) {
        // The first chevron stands half a spacing from the start, clear of the vehicle's nose.
        for (float along = style.chevronEvery * 0.5f; along + painter.ChevronLength() <= painter.Length();
             along += style.chevronEvery)
            painter.Chevron(along, style.chevronColor);
    }
    return mesh;
}

void PathStrip::Describe(Fields<PathStrip>& fields) {
    fields.Inherit<Component>();
    fields.Optional("width", &PathStrip::width);
    fields.Optional("step", &PathStrip::step);
    fields.Optional("color", &PathStrip::color);
    fields.Optional("edgeWidth", &PathStrip::edgeWidth);
    fields.Optional("edgeColor", &PathStrip::edgeColor);
    fields.Optional("chevronEvery", &PathStrip::chevronEvery);
    fields.Optional("chevronColor", &PathStrip::chevronColor);
    fields.Optional("fadeLength", &PathStrip::fadeLength);
    fields.Optional("material", &PathStrip::material);
}

StripStyle PathStrip::Style() const {
    return {width, color, step, edgeWidth, edgeColor, chevronEvery, chevronColor, fadeLength};
}

void PathStrip::OnCreate() {
    _renderer = &RendererOf(Host());
    Show();
}

void PathStrip::SetPoints(std::vector<Vec3> points) {
    _path.SetPoints(std::move(points));
    Show();
}

void PathStrip::Show() {
    if (!_renderer) return;
    if (material) _renderer->SetMaterials({material});
    _renderer->SetMesh(BuildPathStrip(_path, Style()));
}
