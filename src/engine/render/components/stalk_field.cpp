/*
 * Plants a grid of crop clumps over a paint mask and batches them into one mesh. BuildStalks walks
 * the grid, drops the cells whose mask value is above the threshold, and lets ClumpBuilder append
 * two blades and an ear for each of the rest. StalkField finds its mask and renderer in OnCreate,
 * then builds again from OnLateFrame when the mask's shape version differs from the one last
 * built. Height, turn, lean and shift come from a hash of the cell, so a stalk that survives a
 * rebuild looks the same as before.
 */
#include "engine/render/components/stalk_field.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/paint_mask.h"

namespace {

// Same numbers for the same cell, whatever else draws random numbers.
float Hash01(int x, int y, int salt) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 24 bits over 2^24 fit a float exactly, so the result reaches 0 but stays below 1.
    return float(h & 0xFFFFFF) / float(0x1000000);
}

// Appends clumps to a mesh it holds only by reference, as it does the style, so both must outlive
// it. Clump sets the foot and lean that Vertex then stamps on the clump's vertices.
class ClumpBuilder {
public:
    ClumpBuilder(MeshData& mesh, const StalkStyle& style) : _mesh(mesh), _style(style) {}

    void Clump(const Vec3& foot, float height, float yaw, float lean) {
        _foot = foot;
        _lean = lean;
        // The blades stand a quarter turn apart, and the ear at 0.8 rad points about midway
        // between them.
        for (int blade = 0; blade < 2; ++blade) Blade(height, yaw + blade * 1.5708f);
        Ear(height * 0.55f, yaw + 0.8f);
    }

private:
    uint32_t Vertex(const Vec3& offset, const Vec3& normal, const Color& color) {
        const uint32_t index = _mesh.AddVertex(_foot + offset, normal, color, Vec2(_lean, 0));
        // Extras run parallel to the vertices: one entry for each, pushed here together, or later
        // feet would belong to the wrong vertices.
        _mesh.extras.push_back(Vec4(_foot, 0));
        return index;
    }

    /// A blade tapering from `width` to a point, bowed a little out at its middle, its tassel at the top.
    void Blade(float height, float yaw) {
        const Vec3 across(std::cos(yaw), 0, std::sin(yaw)), normal(-std::sin(yaw), 0.35f, std::cos(yaw));
        const float half = _style.width * 0.5f;
        const Color middle = Lerp(_style.stalkColor, _style.topColor, 0.55f);
        const uint32_t a = Vertex(-across * half, normal, _style.stalkColor);
        const uint32_t b = Vertex(across * half, normal, _style.stalkColor);
        // At 62% of the height a straight taper would leave 38% of the width; keeping 70% makes
        // the outline bulge. With a width of 0.22 and a height of 2, the half width goes from 0.11
        // at the foot to 0.077 at 1.24 m.
        const uint32_t c = Vertex(across * half * 0.7f + Vec3(0, height * 0.62f, 0), normal, middle);
        const uint32_t d = Vertex(-across * half * 0.7f + Vec3(0, height * 0.62f, 0), normal, middle);
        const uint32_t top = Vertex(Vec3(0, height, 0), normal, _style.topColor);
        _mesh.AddTriangle(a, b, c);
        _mesh.AddTriangle(a, c, d);
        _mesh.AddTriangle(d, c, top);
    }

    /// The ear: a plump diamond standing off the stalk.
    void Ear(float y, float yaw) {
        const Vec3 out(std::cos(yaw), 0, std::sin(yaw)), normal(-std::sin(yaw), 0.2f, std::cos(yaw));
        const float r = _style.width * 0.45f;
        // Sideways offsets scale with the blade width but the vertical ones are fixed metres: for
        // a 2 m stalk y is 1.1, and the ear spans 1.0 to 1.4 m.
        const uint32_t bottom = Vertex(out * r + Vec3(0, y - 0.1f, 0), normal, _style.earColor);
        const uint32_t left = Vertex(out * r * 0.4f + Vec3(0, y + 0.05f, 0), normal, _style.earColor);
        const uint32_t right = Vertex(out * r * 2.0f + Vec3(0, y + 0.1f, 0), normal, _style.earColor);
        const uint32_t top = Vertex(out * r * 1.6f + Vec3(0, y + 0.3f, 0), normal, _style.topColor);
        _mesh.AddTriangle(bottom, right, left);
        _mesh.AddTriangle(left, right, top);
    }

    MeshData& _mesh;
    const StalkStyle& _style;
    Vec3 _foot{0};
    float _lean = 0;
};

}  // namespace

MeshData BuildStalks(const PaintMask& mask, const StalkStyle& style, int* stalks) {
    MeshData mesh;
    mesh.extraCount = 1;
    int count = 0;
    // The lower bound keeps a zero or negative spacing from dividing by zero or asking for an
    // endless grid.
    const float spacing = std::max(style.spacing, 0.05f);
    // Only whole cells count: 10 m at 0.6 m gives 16 columns, and the 0.4 m left over stays bare
    // on the positive side.
    const int columns = FloorToInt(mask.size.x / spacing), rows = FloorToInt(mask.size.y / spacing);
    ClumpBuilder builder(mesh, style);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Centred on zero, the shift is at most half of `jitter` either way: 0.35 at 0.6 m
            // spacing moves a clump by up to 0.105 m. Each salt gives the cell another independent
            // number.
            const float jx = (Hash01(column, row, 1) - 0.5f) * style.jitter,
                        jz = (Hash01(column, row, 2) - 0.5f) * style.jitter;
            const Vec2 at{(column + 0.5f + jx) * spacing - mask.size.x * 0.5f,
                          (row + 0.5f + jz) * spacing - mask.size.y * 0.5f};
            const int px = FloorToInt((at.x / mask.size.x + 0.5f) * mask.Width());
            const int py = FloorToInt((at.y / mask.size.y + 0.5f) * mask.Height());
            if (mask.ValueAt(px, py) > mask.threshold) continue;
            const float height = style.height.x + (style.height.y - style.height.x) * Hash01(column, row, 3);
            builder.Clump(Vec3(at.x, 0, at.y), height, Hash01(column, row, 4) * 3.1416f,
                          Hash01(column, row, 5) * 6.2832f);
            ++count;
        }
    if (stalks) *stalks = count;
    return mesh;
}

void StalkField::Describe(Fields<StalkField>& fields) {
    fields.Inherit<Component>();
    fields.Optional("mask", &StalkField::mask);
    fields.Optional("spacing", &StalkField::spacing);
    fields.Optional("jitter", &StalkField::jitter);
    fields.Optional("height", &StalkField::height);
    fields.Optional("width", &StalkField::width);
    fields.Optional("stalkColor", &StalkField::stalkColor);
    fields.Optional("topColor", &StalkField::topColor);
    fields.Optional("earColor", &StalkField::earColor);
    fields.Optional("material", &StalkField::material);
}

StalkStyle StalkField::Style() const {
    // Filled by position, so the order must follow StalkStyle; swapping two floats would still
    // compile.
    return {spacing, jitter, height, width, stalkColor, topColor, earColor};
}

void StalkField::OnCreate() {
    if (!mask) mask = Host().Find<PaintMask>();
    _renderer = &RendererOf(Host());
    if (material) _renderer->SetMaterials({material});
    Build();
}

void StalkField::OnLateFrame() {
    if (const PaintMask* field = mask.Get(); field && field->ShapeVersion() != _builtVersion) Build();
}

void StalkField::Build() {
    const PaintMask* field = mask.Get();
    if (!field || !_renderer) return;
    // Noted before building, so that OnLateFrame stays idle until the shape changes again. The
    // starting value of all ones lets a mask that turns up after OnCreate still get its first
    // build.
    _builtVersion = field->ShapeVersion();
    _renderer->SetMesh(BuildStalks(*field, Style(), &_stalks));
}
