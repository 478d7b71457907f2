/*
 * Keeps a slot's car and the cached list of its colliders in step. The cache is filled at the
 * start or by SetVehicle and emptied when the car leaves, and ChangeEnabledPoint works on nothing
 * but this cache, so the order of filling, switching and clearing matters throughout.
 */
#include "vehicles/carrier/transfer_car_point.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::TransferCarTrailer {

using Game::Vehicle::VehicleInfo;
using Veltweens::VeltweenState;

namespace {

void Freeze(const VehicleInfo& vehicle, bool frozen) {
    Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    if (!skin) return;
    if (frozen) {
        skin->Freeze();
    } else {
        skin->UnFreeze();
    }
}

}  // namespace

void PointRequestAnimationInfo::Describe(Fields<PointRequestAnimationInfo>& fields) {
    fields.Required("tweenAnimation", &PointRequestAnimationInfo::tweenAnimation);
    fields.Optional("state", &PointRequestAnimationInfo::state);
}

void TransferCarPoint::Describe(Fields<TransferCarPoint>& fields) {
    fields.Inherit<Component>();
    fields.Optional("requestAnimations", &TransferCarPoint::requestAnimations);
    fields.Optional("currentVehicle", &TransferCarPoint::currentVehicle);
}

void TransferCarPoint::OnStart() {
    if (!currentVehicle) return;
    Freeze(*currentVehicle, true);
    // The colliders are only cached here; they keep the enabled state they have until
    // ChangeEnabledPoint is next called.
    _currentVehicleCollider = CarColliders(*currentVehicle);
}

std::vector<Ref<Collider>> TransferCarPoint::CarColliders(const VehicleInfo& vehicle) const {
    // A filled cache is returned whatever vehicle is passed, so it must be empty before a
    // different car is set. RemoveVehicle and PreparePoint on an empty slot see to that.
    if (!_currentVehicleCollider.empty()) return _currentVehicleCollider;
    const int layer = GetWorld().LayerIndex("CarCollider");
    std::vector<Ref<Collider>> found;
    for (Collider* collider : vehicle.Host().FindAllInChildren<Collider>(true)) {
        if (collider->Host().Layer() == layer) found.emplace_back(collider);
    }
    return found;
}

void TransferCarPoint::PreparePoint() {
    if (IsEmpty()) _currentVehicleCollider.clear();
    for (const PointRequestAnimationInfo& request : requestAnimations) {
        Veltweens::VeltweenAnimation* animation = request.tweenAnimation.Get();
        // A timeline that already stands in the wanted state is not played again.
        if (!animation || animation->CurrentState() == request.state) continue;
        if (request.state == VeltweenState::EndState) {
            animation->PlayForward();
        } else if (request.state == VeltweenState::BeginState) {
            animation->PlayBackward();
        }
    }
}

void TransferCarPoint::SetVehicle(VehicleInfo& vehicleInfo) {
    currentVehicle = &vehicleInfo;
    // Filled before ChangeEnabledPoint, which would otherwise find no colliders to switch off.
    _currentVehicleCollider = CarColliders(vehicleInfo);
    ChangeEnabledPoint(false);
    vehicleInfo.Host().SetParent(&Host());
    Freeze(vehicleInfo, true);
}

void TransferCarPoint::RemoveVehicle(SceneObject* root) {
    VehicleInfo* vehicle = currentVehicle.Get();
    if (!vehicle) return;
    Freeze(*vehicle, false);
    vehicle->Host().SetParent(root);
    // Must come before the cache is cleared, or the car would leave with its colliders still off.
    ChangeEnabledPoint(true);
    _currentVehicleCollider.clear();
    currentVehicle = nullptr;
}

void TransferCarPoint::ChangeEnabledPoint(bool value) {
    for (const Ref<Collider>& collider : _currentVehicleCollider) {
        // A collider destroyed since it was cached is skipped.
        if (Collider* alive = collider.Get()) alive->SetEnabled(value);
    }
}

}  // namespace Game::TransferCarTrailer
