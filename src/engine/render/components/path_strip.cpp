#include "engine/render/components/path_strip.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"

MeshData BuildPathStrip(const BezierPath& path, float width, const Color& color, float step) {
    MeshData mesh;
    const float length = path.Length();
    if (length <= 0 || width <= 0) return mesh;
    const int steps = std::max(1, CeilToInt(length / std::max(step, 0.01f)));
    for (int i = 0; i <= steps; ++i) {
        const float distance = length * i / steps;
        const Vec3 center = path.PointAt(distance);
        const Vec3 side = Normalized(glm::cross(Axes::Up, path.DirectionAt(distance))) * (width * 0.5f);
        mesh.AddVertex(center - side, Axes::Up, color, {0, distance});
        mesh.AddVertex(center + side, Axes::Up, color, {1, distance});
        if (i == 0) continue;
        // Left then right at each cross-section; these corners wind to face up.
        const auto left = static_cast<uint32_t>(2 * i), before = left - 2;
        mesh.AddTriangle(before, left, before + 1);
        mesh.AddTriangle(before + 1, left, left + 1);
    }
    return mesh;
}

void PathStrip::Describe(Fields<PathStrip>& fields) {
    fields.Inherit<Component>();
    fields.Optional("width", &PathStrip::width);
    fields.Optional("step", &PathStrip::step);
    fields.Optional("color", &PathStrip::color);
    fields.Optional("material", &PathStrip::material);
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
    _renderer->SetMesh(BuildPathStrip(_path, width, color, step));
}
