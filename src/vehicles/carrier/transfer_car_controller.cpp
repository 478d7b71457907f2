/*
 * Runs one parking job for each Initialize call: a step is made from the template, given the car,
 * and polled every frame until it reports that it has finished. Initialize has to come before
 * Started, which starts whatever step exists by then. The step is looked up afresh through its
 * object at each use, so no pointer to it outlives a frame.
 */
#include "vehicles/carrier/transfer_car_controller.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/services/nested_step.h"
#include "vehicles/carrier/transfer_car_point.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::TransferCarTrailer {

using Game::Services::NestedStep;
using Veltweens::VeltweenState;

void TransferCarController::Describe(Fields<TransferCarController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Required("parkingHandlerTemplate", &TransferCarController::parkingHandlerTemplate);
    fields.Required("truckVehicleInfo", &TransferCarController::truckVehicleInfo);
    fields.Required("trailerRigidbody", &TransferCarController::trailerRigidbody);
    fields.Optional("trailerAnimations", &TransferCarController::trailerAnimations);
    fields.Optional("transferPoints", &TransferCarController::transferPoints);
}

NestedStep* TransferCarController::ParkingStep() const {
    SceneObject* step = _parkingHandler.Get();
    if (!step) return nullptr;
    // Only the components on the step's root object are asked; a parking step on a child object is
    // not found.
    for (Component* component : step->Components()) {
        if (auto* nested = As<NestedStep>(component)) return nested;
    }
    return nullptr;
}

void TransferCarController::Initialize(bool playFinishAnimation, Game::Vehicle::VehicleInfo& car,
                                       SceneObject& parkingPoint) {
    _playFinishAnimation = playFinishAnimation;
    // The watch looks the step up through _parkingHandler each frame, so one left running would
    // poll the next car's step.
    _parkingWatch.Cancel();
    if (SceneObject* earlier = _parkingHandler.Get()) GetWorld().Destroy(earlier);
    _parkingHandler = nullptr;
    if (!parkingHandlerTemplate) {
        Log::Error("{} has no parking step template", Host().Path());
        return;
    }
    SceneObject& step = GetWorld().Instantiate(*parkingHandlerTemplate, &parkingPoint);
    // The step is a child of the parking point, so a zero local pose puts it exactly there.
    step.SetLocalPose(Vec3(0), NoRotation);
    _parkingHandler = &step;
    NestedStep* parking = ParkingStep();
    if (!parking) {
        Log::Error("{} does not hold a parking step", step.Path());
        return;
    }
    parking->PrepareNested(car);
    _parkingWatch = EveryFrame([this] {
        NestedStep* current = ParkingStep();
        if (!current || !current->NestedFinished()) return;
        // Cancelled before the callback runs, because finishParking may call Initialize for the
        // next car, and a cancel after it would end the new watch.
        _parkingWatch.Cancel();
        current->FinishNested(true);
        if (finishParking) finishParking();
    });
}

void TransferCarController::SetHeld(bool held) {
    // A truck without a current variant is passed over, and the trailer is still switched.
    if (Game::Vehicle::VehicleVariant* truck = truckVehicleInfo ? truckVehicleInfo->CurrentVehicleVariant() : nullptr) {
        if (held) {
            truck->Freeze();
        } else {
            truck->UnFreeze();
        }
    }
    if (Body* trailer = trailerRigidbody.Get()) trailer->SetKinematic(held);
}

void TransferCarController::Started(Callback callback) {
    for (const Ref<TransferCarPoint>& point : transferPoints) {
        if (point) point->ChangeEnabledPoint(true);
    }
    SetHeld(true);
    if (NestedStep* parking = ParkingStep()) parking->StartNested();
    if (callback) callback();
}

void TransferCarController::Finished(bool success, Callback callback) {
    // A fail while the car still drives ends its parking step too, so that its dashboard lets go of the car.
    _parkingWatch.Cancel();
    // A step that already reports itself finished is left alone, so one the watch has wound down
    // is not wound down again.
    if (NestedStep* parking = ParkingStep(); parking && !parking->NestedFinished()) parking->FinishNested(success);
    for (const Ref<TransferCarPoint>& point : transferPoints) {
        if (point) point->ChangeEnabledPoint(false);
    }
    if (_playFinishAnimation) {
        SetHeld(false);
        for (const Ref<Veltweens::VeltweenAnimation>& animation : trailerAnimations) {
            if (animation && animation->CurrentState() != VeltweenState::BeginState) animation->PlayBackward();
        }
    }
    if (callback) callback();
}

}  // namespace Game::TransferCarTrailer
