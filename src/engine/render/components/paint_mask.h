// A mask painted at run time over a flat rectangle: `size` metres across the object's local x and z, centred on it,
// `resolution` pixels across, one byte a pixel (0 to 255). Code fills polygons on it, either in the plane's own
// metres or with corners given in the world, and reads how many pixels stand above `threshold`.
//
// Painting writes only the pixels it covers and keeps the count up to date pixel by pixel, so a stroke costs what it
// covers, never the whole mask. The count that readers see is sampled: at once while `sampleInterval` is 0, else at
// most once each interval. `OnReady` is raised once, on the frame after the mask's start, by which time what was
// stamped on it at its start is in; `IsReady` tells a late reader that it has passed.
//
// While the game draws, the mask is a texture (each pixel's value in all four channels, smoothly filtered): each
// frame uploads only the rows painted since the last, and the texture is handed to the `renderers` listed (else to the
// renderer on the mask's own object), as their property `textureProperty`. Row 0 is the plane's -z edge; u runs along
// +x and v along +z (`WorldToMask`).
#pragma once
// A `MaskBrush` (mask_brush.h) paints every enabled mask it passes over.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/render/gpu_handles.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

class MeshRenderer;
class World;

class PaintMask final : public Component {
public:
    static void Describe(Fields<PaintMask>& fields);

    Vec2 size{10, 10};           // m along local x and z
    Vec2Int resolution{64, 64};  // pixels along x and z
    int startValue = 0;          // every pixel's value before anything is painted
    int threshold = 127;         // counted pixels are above it
    float sampleInterval = 0;    // s between samples of the count; every frame at 0
    std::vector<Ref<MeshRenderer>> renderers;
    std::string textureProperty = "maskTexture";

    int Width() const { return _width; }
    int Height() const { return _height; }
    int TotalPixels() const { return _width * _height; }
    /// The pixels above the threshold at the last sample.
    int MarkedPixels() const { return _sampled; }
    /// The pixels above the threshold as painted now.
    int MarkedPixelsNow() const { return _marked; }
    void SetSampleInterval(float seconds);
    bool IsReady() const { return _ready; }
    Event<> OnReady;

    uint8_t ValueAt(int column, int row) const;
    /// The value under a world point; 0 outside the mask.
    uint8_t ValueAt(const Vec3& world) const;

    /// Sets every pixel whose centre lies inside the polygon (even-odd, so it may be concave) to `value`. Points
    /// are the plane's metres: x along local x, y along local z.
    void FillPolygon(std::span<const Vec2> points, uint8_t value);
    /// The same with corners in the world, laid flat onto the plane.
    void FillWorldPolygon(std::span<const Vec3> corners, uint8_t value);
    /// Sets every pixel to `value`.
    void Clear(uint8_t value);
    /// Counts the fills meant to reshape the mask (`FillPolygon`, `Clear`), not world strokes: what is built over
    /// the mask's shape rebuilds when it changes.
    uint64_t ShapeVersion() const { return _shapeVersion; }

    /// World to texture space: u in x, v in z, both 0 to 1 across the mask.
    Mat4 WorldToMask() const;
    /// Plane metres to the world.
    Vec3 PlaneToWorld(const Vec2& point) const;
    TextureHandle Texture() const { return _texture; }
    const Image& Pixels() const { return _image; }

    /// The enabled masks, in the order they were enabled.
    static const std::vector<PaintMask*>& Enabled(World& world);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Fill(std::span<const Vec2> pixelPoints, uint8_t value);
    void Write(int column, int row, uint8_t value);
    void Upload();

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _values;
    Image _image;
    int _marked = 0;
    int _sampled = 0;
    float _sinceSample = 0;
    bool _ready = false;
    uint64_t _shapeVersion = 0;
    int _dirtyFirst = 0;
    int _dirtyLast = -1;
    TextureHandle _texture;
    int _textureGeneration = -1;
    Subscription _readyCall;
    std::vector<Vec2> _scratch;
    std::vector<float> _crossings;
};
