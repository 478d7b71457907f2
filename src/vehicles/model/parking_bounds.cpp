/*
 * Fits a vehicle's parking rectangle to its renderers. The Calculate tools differ only in the box
 * they take the size from; each hands a centre box and a size box to `Set`, which writes both
 * fields. The boxes are in world space and are stored unconverted, so the result is right only
 * while world and vehicle frames agree.
 */
#include "vehicles/model/parking_bounds.h"

#include "engine/content/fields.h"
#include "engine/render/components/mesh_renderer.h"
#include "vehicles/model/vehicle_info.h"

namespace Game::Vehicle {

namespace {

std::vector<MeshRenderer*> RenderersUnder(const SceneObject& root) {
    return root.FindAllInChildren<MeshRenderer>(true);
}

}  // namespace

void ParkingBounds::Describe(Fields<ParkingBounds>& fields) {
    fields.Inherit<Component>();
    fields.Optional("center", &ParkingBounds::center);
    fields.Optional("size", &ParkingBounds::size);
}

VehicleInfo* ParkingBounds::Vehicle() {
    // Searched on first use and again while the reference is empty, so a failed search is not
    // remembered.
    if (!_vehicle) _vehicle = Host().FindInParents<VehicleInfo>(true);
    return _vehicle.Get();
}

Bounds ParkingBounds::GetTotalBounds(const std::vector<MeshRenderer*>* renderers) {
    std::vector<MeshRenderer*> all;
    if (!renderers) {
        VehicleInfo* vehicle = Vehicle();
        // With no vehicle above, only the renderers under this object are measured.
        all = RenderersUnder(vehicle ? vehicle->Host() : Host());
        renderers = &all;
    }
    if (renderers->empty()) return {Vec3(0), Vec3(0)};
    // Starting from the first box, not from an empty one at the origin, keeps the origin from
    // stretching the total.
    Bounds total = renderers->front()->WorldBounds();
    for (const MeshRenderer* renderer : *renderers) total.Include(renderer->WorldBounds());
    return total;
}

void ParkingBounds::Set(const Bounds& centerBounds, const Bounds& sizeBounds) {
    center = centerBounds.Center();
    // The floor is the box's lowest point: a box from y = -0.1 to 1.9 gives -0.1, not its middle,
    // 0.9.
    center.y = centerBounds.IsEmpty() ? 0 : centerBounds.min.y;
    const Vec3 extent = sizeBounds.Size();
    size = {extent.x, extent.z};
}

void ParkingBounds::CalculateByTotal() {
    const Bounds total = GetTotalBounds();
    Set(total, total);
}

void ParkingBounds::CalculateByRenderer(const MeshRenderer& renderer) {
    Set(GetTotalBounds(), renderer.WorldBounds());
}

void ParkingBounds::CalculateByRenderers(const SceneObject& root) {
    const std::vector<MeshRenderer*> under = RenderersUnder(root);
    Set(GetTotalBounds(), GetTotalBounds(&under));
}

}  // namespace Game::Vehicle
