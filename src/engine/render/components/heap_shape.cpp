#include "engine/render/components/heap_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"

namespace {

/// 0 at the middle, 1 on the rim of the footprint: a rounded square, so that the heap fills a bin to its corners.
float RimDistance(float u, float v) {
    return std::sqrt(std::sqrt(u * u * u * u + v * v * v * v));
}

}  // namespace

MeshData BuildHeap(const HeapStyle& style, float fill) {
    MeshData mesh;
    fill = Clamp01(fill);
    if (fill <= 0) return mesh;
    const int n = std::max(style.divisions, 2);
    // A fuller heap reaches its rim; a low one is a thin layer all over, heaped a little in the middle.
    const float crest = style.height * fill, rim = style.edgeHeight * fill * fill;
    const Vec2 half = style.size * 0.5f;
    auto surface = [&](float u, float v) {
        const float d = std::min(RimDistance(u, v), 1.0f);
        return rim + (crest - rim) * (1 - d * d);
    };
    const float du = 2.0f / n;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float u = -1 + i * du, v = -1 + j * du;
            const float h = surface(u, v);
            const Vec3 gradient((surface(u + 0.01f, v) - surface(u - 0.01f, v)) / (0.02f * half.x), 0,
                                (surface(u, v + 0.01f) - surface(u, v - 0.01f)) / (0.02f * half.y));
            const Vec3 normal = Normalized(Vec3(-gradient.x, 1, -gradient.z));
            // Lighter grain on the crest, as a pile catches the sun there.
            const Color color = Lerp(style.color * 0.88f, style.color, Clamp01(h / std::max(crest, 1e-3f)));
            mesh.AddVertex({u * half.x, h, v * half.y}, normal, color.WithAlpha(1));
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            mesh.AddTriangle(a, c, b);
            mesh.AddTriangle(b, c, d);
        }
    return mesh;
}

void HeapShape::Describe(Fields<HeapShape>& fields) {
    fields.Inherit<Component>();
    fields.Optional("size", &HeapShape::size);
    fields.Optional("height", &HeapShape::height);
    fields.Optional("edgeHeight", &HeapShape::edgeHeight);
    fields.Optional("divisions", &HeapShape::divisions);
    fields.Optional("color", &HeapShape::color);
    fields.Optional("material", &HeapShape::material);
}

void HeapShape::OnCreate() {
    _renderer = &RendererOf(Host());
    if (material) _renderer->SetMaterials({material});
    Build();
}

void HeapShape::SetWeight(float weight) {
    weight = std::clamp(weight, 0.0f, 100.0f);
    _weight = weight;
    if (std::abs(weight - _builtWeight) < WeightStep && weight != 0 && weight != 100) return;
    if (weight == _builtWeight) return;
    Build();
}

void HeapShape::Build() {
    _builtWeight = _weight;
    if (_renderer) _renderer->SetMesh(BuildHeap(Style(), 1 - _weight / 100));
}
