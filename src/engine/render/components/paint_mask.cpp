/*
 * Keeps a grid of painted byte values, a count of those above a threshold, and a texture that
 * mirrors the grid. Polygons arrive in plane metres or world corners, are turned into pixel
 * coordinates and scan-filled, and each changed pixel goes through `Write`, which updates value,
 * image, count and the range of changed rows together. `OnFrame` publishes the count at intervals,
 * while `OnLateFrame` sends the changed rows to the renderer. `OnCreate` has to run first, since
 * it sizes the buffers the rest index into.
 */
#include "engine/render/components/paint_mask.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/render_system.h"

void PaintMask::Describe(Fields<PaintMask>& fields) {
    fields.Inherit<Component>();
    fields.Optional("size", &PaintMask::size);
    fields.Optional("resolution", &PaintMask::resolution);
    fields.Optional("startValue", &PaintMask::startValue);
    fields.Optional("threshold", &PaintMask::threshold);
    fields.Optional("sampleInterval", &PaintMask::sampleInterval);
    fields.Optional("renderers", &PaintMask::renderers);
    fields.Optional("textureProperty", &PaintMask::textureProperty);
}

void PaintMask::OnCreate() {
    _width = std::max(resolution.x, 1);
    _height = std::max(resolution.y, 1);
    // Widened to size_t before multiplying, so a large resolution does not overflow int.
    _values.assign(size_t(_width) * _height, 0);
    _image = Image(_width, _height);
    Clear(static_cast<uint8_t>(std::clamp(startValue, 0, 255)));
    // `Clear` has just raised the version; the starting fill is not a reshape, so the count goes
    // back to 0.
    _shapeVersion = 0;
    _sampled = _marked;
}

namespace {

struct EnabledMasks {
    std::vector<PaintMask*> list;
};

}  // namespace

const std::vector<PaintMask*>& PaintMask::Enabled(World& world) {
    return world.Singleton<EnabledMasks>().list;
}

void PaintMask::OnEnable() {
    GetWorld().Singleton<EnabledMasks>().list.push_back(this);
}

void PaintMask::OnDisable() {
    std::erase(GetWorld().Singleton<EnabledMasks>().list, this);
}

void PaintMask::OnStart() {
    _readyCall = NextFrame([this] {
        _ready = true;
        // Sampled before the event, so listeners read a current count even with a long interval.
        _sampled = _marked;
        _sinceSample = 0;
        OnReady.Raise();
    });
}

void PaintMask::SetSampleInterval(float seconds) {
    sampleInterval = std::max(seconds, 0.0f);
    _sinceSample = 0;
}

void PaintMask::OnFrame() {
    _sinceSample += GetWorld().Time().deltaTime;
    if (_sinceSample < sampleInterval) return;
    // The overshoot is dropped, not carried: at 0.5 s with frames of 0.2 s, samples fall at 0.6 s
    // and 1.2 s.
    _sinceSample = 0;
    _sampled = _marked;
}

uint8_t PaintMask::ValueAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= _width || row >= _height) return 0;
    return _values[size_t(row) * _width + column];
}

uint8_t PaintMask::ValueAt(const Vec3& world) const {
    const Vec4 uv = WorldToMask() * Vec4(world, 1);
    // Height above the plane (uv.y) is ignored. The upper bound is exclusive because 1 would give
    // a column equal to `_width`.
    if (uv.x < 0 || uv.z < 0 || uv.x >= 1 || uv.z >= 1) return 0;
    return ValueAt(FloorToInt(uv.x * _width), FloorToInt(uv.z * _height));
}

Mat4 PaintMask::WorldToMask() const {
    // Plane metres to 0..1: scale by the size, then move the centre to one half.
    Mat4 toUv(1);
    // glm multiplies on the right, so the scale below acts first: with a size of 10, local x -5
    // becomes -0.5, then 0.
    toUv = glm::translate(toUv, Vec3(0.5f, 0, 0.5f));
    toUv = glm::scale(toUv, Vec3(1 / std::max(size.x, 1e-4f), 1, 1 / std::max(size.y, 1e-4f)));
    return toUv * Host().WorldToLocal();
}

Vec3 PaintMask::PlaneToWorld(const Vec2& point) const {
    return Host().TransformPoint(Vec3(point.x, 0, point.y));
}

void PaintMask::Clear(uint8_t value) {
    for (int row = 0; row < _height; ++row)
        for (int column = 0; column < _width; ++column) Write(column, row, value);
    ++_shapeVersion;
}

void PaintMask::FillPolygon(std::span<const Vec2> points, uint8_t value) {
    _scratch.clear();
    // With size 10 and 64 pixels, x = -5 lands at 0, x = 0 at 32 and x = 5 at 64.
    for (const Vec2& p : points) _scratch.push_back({(p.x / size.x + 0.5f) * _width, (p.y / size.y + 0.5f) * _height});
    Fill(_scratch, value);
    ++_shapeVersion;
}

void PaintMask::FillWorldPolygon(std::span<const Vec3> corners, uint8_t value) {
    const Mat4 toUv = WorldToMask();
    _scratch.clear();
    for (const Vec3& corner : corners) {
        const Vec4 uv = toUv * Vec4(corner, 1);
        _scratch.push_back({uv.x * _width, uv.z * _height});
    }
    Fill(_scratch, value);
}

void PaintMask::Fill(std::span<const Vec2> polygon, uint8_t value) {
    if (polygon.size() < 3) return;
    float low = polygon[0].y, high = polygon[0].y;
    for (const Vec2& p : polygon) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    // Rows whose centre line the polygon reaches; each row fills between pairs of edge crossings.
    const int first = std::max(0, CeilToInt(low - 0.5f)), last = std::min(_height - 1, FloorToInt(high - 0.5f));
    // For a polygon from 2.3 to 5.2 this gives rows 2 to 4, whose centres are 2.5 to 4.5.
    for (int row = first; row <= last; ++row) {
        const float y = row + 0.5f;
        _crossings.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            // An end exactly on the line counts as below it, so a corner shared by two edges is
            // not counted twice where the outline passes through. It also skips level edges, which
            // keeps the division below away from zero, and leaves an even number of crossings.
            if ((a.y <= y) == (b.y <= y)) continue;
            _crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(_crossings.begin(), _crossings.end());
        for (size_t i = 0; i + 1 < _crossings.size(); i += 2) {
            // Crossings at 1.2 and 4.9 fill columns 1 to 4, the ones whose centres lie between
            // them.
            const int from = std::max(0, CeilToInt(_crossings[i] - 0.5f));
            const int to = std::min(_width - 1, FloorToInt(_crossings[i + 1] - 0.5f));
            for (int column = from; column <= to; ++column) Write(column, row, value);
        }
    }
}

void PaintMask::Write(int column, int row, uint8_t value) {
    uint8_t& pixel = _values[size_t(row) * _width + column];
    if (pixel == value) return;
    // Adds 1, 0 or -1, so it needs the old pixel and must come before the assignment. The count
    // relies on `threshold` staying what it was when earlier pixels were written.
    _marked += int(value > threshold) - int(pixel > threshold);
    pixel = value;
    uint8_t* rgba = &_image.pixels[(size_t(row) * _width + column) * 4];
    std::fill(rgba, rgba + 4, value);
    // A last row below the first means nothing is dirty, so the row replaces the stale 0 instead
    // of being compared with it. This reads the old `_dirtyLast`, so it comes before the next
    // line.
    _dirtyFirst = _dirtyLast < _dirtyFirst ? row : std::min(_dirtyFirst, row);
    _dirtyLast = std::max(_dirtyLast, row);
    if (sampleInterval <= 0) _sampled = _marked;
}

void PaintMask::OnLateFrame() {
    Upload();
}

void PaintMask::Upload() {
    RenderSystem& system = GetWorld().System<RenderSystem>();
    // Leaves before the dirty range is reset, so rows painted meanwhile wait for the next upload.
    if (!system.IsDrawing()) return;
    Renderer& renderer = system.GetRenderer();
    // A changed generation means the texture must be made anew from the whole image and handed out
    // again; that covers the dirty rows too.
    if (_textureGeneration != system.RendererGeneration()) {
        _textureGeneration = system.RendererGeneration();
        _texture = renderer.CreateTexture(_image, true);
        if (renderers.empty()) {
            if (MeshRenderer* own = Host().Find<MeshRenderer>())
                own->Properties().SetTexture(textureProperty, _texture);
        }
        for (const Ref<MeshRenderer>& target : renderers)
            if (MeshRenderer* r = target.Get()) r->Properties().SetTexture(textureProperty, _texture);
    } else if (_dirtyLast >= _dirtyFirst) {
        renderer.UpdateTexture(_texture, _image, _dirtyFirst, _dirtyLast - _dirtyFirst + 1);
    }
    _dirtyFirst = 0;
    _dirtyLast = -1;
}
