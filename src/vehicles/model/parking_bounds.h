// A vehicle's footprint for parking jobs: a rectangle `size` (x across, y along the vehicle, metres) centred at
// `center`, at floor height, in the frame of the vehicle's root. Finish zones take their size from it and carried
// cars their place. The Calculate tools fit it to the vehicle's renderers while the vehicle stands at the origin
// unturned and unscaled; designers run them on a template, the game never does.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class MeshRenderer;

namespace Game::Vehicle {

class VehicleInfo;

class ParkingBounds final : public Component {
public:
    static void Describe(Fields<ParkingBounds>& fields);

    Vec3 center{0};  // m
    Vec2 size{0};    // m: width, length

    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value) { center = value; }
    float Width() const { return size.x; }
    void SetWidth(float value) { size.x = value; }
    float Length() const { return size.y; }
    void SetLength(float value) { size.y = value; }
    /// (width, 0, length).
    Vec3 GetSize() const { return {size.x, 0, size.y}; }

    void CalculateByTotal();
    /// The centre from every renderer of the vehicle, the size from this one's.
    void CalculateByRenderer(const MeshRenderer& renderer);
    /// The centre from every renderer of the vehicle, the size from every renderer under `root`.
    void CalculateByRenderers(const SceneObject& root);
    /// The box round the renderers' boxes, or round every renderer of the vehicle when none are given; with no
    /// renderers at all, the empty box at the origin.
    Bounds GetTotalBounds(const std::vector<MeshRenderer*>* renderers = nullptr);
    /// The centre at the bottom of the first box's middle, the size the second box's extents along x and z.
    void Set(const Bounds& centerBounds, const Bounds& sizeBounds);

private:
    VehicleInfo* Vehicle();

    Ref<VehicleInfo> _vehicle;
};

}  // namespace Game::Vehicle
