// The jaw crane's button: the take and drop chains of CraneVehicleController.
#include <memory>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween_system.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/crane_vehicle_controller.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"
#include "vehicles/crane/jaw_controller.h"
#include "vehicles/crane/projector_info.h"

namespace Game::CraneSystem {

using CargoSystem::CargoContainer;
using CargoSystem::CargoItem;
using CargoSystem::CargoState;

namespace {

constexpr float FootprintTime = 0.2f;  // s the footprint takes to shrink or grow
constexpr float JawTime = 0.2f;        // s of every clench and release
constexpr float ReleaseWait = 0.4f;    // s from the release to the jaws' rest
constexpr float TakeCastLength = 10;
constexpr float DropCastLength = 100;
constexpr float SettleInGripTime = 0.4f;  // s in which a load taken off-centre slides into the grapple's grip

}  // namespace

// Picks the chain by whether a load is held: none starts a take, one starts a drop. A press counts
// only while the footprint is Correct; otherwise the callback runs at once and nothing changes.
void CraneVehicleController::AdditionalButtonInput(Callback callback) {
    if (!craneProjector || craneProjector->CurrentState() != ProjectorState::Correct) return callback();
    // The drive that follows a drop may still be running; it has to end before the chain moves the
    // follow point itself.
    if (_currentCraneState == CraneControllerState::AutoMoving) craneController->StopAutoMoving();
    craneController->UnFreezeJoint();
    // Whichever way the chain ends, the footprint has to be grown again: NothingDone, FinishTake
    // and AfterDrop each do so.
    craneProjector->ChaneProjectorSize(1, 0, {}, FootprintTime);
    if (!_currentItem) {
        _prefFactor = 0;
        TakeSequence(std::move(callback));
    } else {
        DropSequence(std::move(callback));
    }
}

// Ends a press that found nothing to act on by growing back the footprint the press has just
// shrunk, the load's own if one is held.
void CraneVehicleController::NothingDone(const Callback& callback) {
    GrowFootprint(_currentItem ? _currentItem->ProjectorInfo() : projectorInfo.Get(), FootprintTime);
    callback();
}

// ---- take

void CraneVehicleController::TakeSequence(Callback callback) {
    SceneObject& projector = *craneProjector->Projector();
    CastFilter filter;
    filter.layers = 1u << Layer("CargoItem");
    const Physics::Hit hit = GetWorld().System<Physics>().CastSphere({projector.Position(), projector.Forward()},
                                                                     _spherecastRadius, TakeCastLength, filter);
    if (!hit) return NothingDone(callback);
    // The collider may sit on a child object, so the search for the item starts from the body when
    // there is one and goes up through the parents.
    SceneObject& hitObject = hit.body ? hit.body->Host() : hit.collider->Host();
    CargoItem* item = hitObject.FindInParents<CargoItem>(true);
    // Both refusals come before the crane state and the current item are set, so a refused press
    // leaves them as they were.
    if (!item || item->CurrentState().Get() != CargoState::Available) {
        Log::Error("{} prevent sphere cast", hitObject.Name());
        return NothingDone(callback);
    }

    // AfterDrop switches these effects on again.
    for (const Ref<CargoContainer>& container : _unloadContainers) container->SwitchCargoEffect(false);
    _currentCraneState = CraneControllerState::TakeCargo;
    // Set long before the jaws close: the callbacks below compare against it, so a take whose item
    // is gone or replaced goes no further.
    _currentItem = item;
    // Stays null when no unload zone holds the item, and OnTakeCargo then reports no container.
    _finallyTakeContainer = nullptr;
    for (const Ref<CargoContainer>& container : _unloadContainers) {
        if (container->ContainsCargo(*item)) {
            _finallyTakeContainer = container;
            break;
        }
    }

    // The zone check casts from the item's ray points, carried under the footprint.
    if (SceneObject* rays = item->RaycastsRoot()) {
        rays->SetParent(&projector);
        rays->SetLocalPosition(Vec3(0));
        // Turns the rays' forward along the projector's right and their up along its forward,
        // which points down. DropSequence gives the rays back to the item.
        rays->SetRotation(LookRotation(projector.Right(), projector.Forward()));
        _raycastsRoot = rays;
    }
    _raycastPoints = item->RaycastPoints();
    for (const Ref<JawController>& jaw : jawControllers) jaw->PrepareToTakeCargo(*item);

    // The grip point keeps only the hit's place along the item's own z axis: a hit at local (0.3,
    // 0.5, 1.2) gives (0, 0, 1.2), or the item's origin with takeOnlyCenter.
    const Vec3 local = item->Host().InverseTransformPoint(hit.point);
    const Vec3 takePoint = item->Host().TransformPoint(takeOnlyCenter ? Vec3(0) : Vec3(0, 0, local.z));
    Ref<CargoItem> taken = item;
    craneController->MoveFollowPoint(takePoint, timeToCorrectPosition, [this, taken, callback] {
        if (!taken || _currentItem.Get() != taken.Get()) return;
        craneController->RotateJaw(taken->Host().Forward(), timeToCorrectRotation, [this, taken, callback] {
            if (taken && _currentItem.Get() == taken.Get()) LowerOntoItem(*taken, callback);
        });
    });
}

// Opens the jaws, lowers the crane and closes them, with two sources of signals per jaw: its
// OnTakeCargo event and the end of its clench. The events are hooked up before the descent starts,
// so a signal on the way down counts too.
void CraneVehicleController::LowerOntoItem(CargoItem& item, Callback callback) {
    // Shared by all the callbacks, which outlive this call; each take gets a fresh count.
    auto signals = std::make_shared<int>(0);
    Ref<CargoItem> taken = &item;
    for (const Ref<JawController>& jaw : jawControllers) {
        jaw->OnTakeCargo().Add(this, [this, taken, signals, callback] {
            if (taken) TakeSignal(*taken, signals, callback);
        });
        jaw->Unclench(JawTime, {});
    }
    SceneObject& projector = *craneProjector->Projector();
    // ChangeProjectorPosition sets a local position, so the item's place is first converted into
    // the space of the projector's parent.
    const Vec3 over =
        projector.Parent() ? projector.Parent()->InverseTransformPoint(item.Host().Position()) : item.Host().Position();
    craneProjector->ChangeProjectorPosition(over);
    craneController->PrepareToTake([this, taken, signals, callback] {
        for (const Ref<JawController>& jaw : jawControllers) {
            Ref<JawController> clenched = jaw;
            jaw->Clench(JawTime, [this, clenched, taken, signals, callback] {
                // Unhooked before the clench itself is counted, so this jaw's event adds nothing
                // afterwards.
                if (clenched) clenched->OnTakeCargo().RemoveAll();
                if (taken) TakeSignal(*taken, signals, callback);
            });
        }
    });
}

void CraneVehicleController::TakeSignal(CargoItem& item, const std::shared_ptr<int>& signals,
                                        const Callback& callback) {
    // Only the signal that brings the count exactly to the number of jaws finishes the take. With
    // two jaws the second one does, and a third makes the count 3 and is ignored.
    if (++*signals != static_cast<int>(jawControllers.size())) return;
    FinishTake(item, callback);
}

void CraneVehicleController::FinishTake(CargoItem& item, Callback callback) {
    // Has to come before SettleInGrip, whose tween has this controller as its target and would be
    // ended with the others.
    GetWorld().System<TweenSystem>().Kill(*this);
    Play(clampSound.Get());
    // Raised before the layer and parent change, so listeners still find the item under its old
    // parent.
    OnTakeCargo.Raise(item, _finallyTakeContainer.Get());
    for (const Ref<JawController>& jaw : jawControllers) jaw->OnTakeCargo().RemoveAll();
    // Off the CargoItem layer, the held load is not hit by the cast in TakeSequence; Release puts
    // it back.
    item.ChangeLayer(Layer("IgnoreProjector"));
    item.StartTransportation();
    // SettleInGrip works on the local position, so the item must already hang under the jaw
    // rotator.
    item.Host().SetParent(_jawRotator.Get());
    SettleInGrip(item);
    craneController->FinishTake([this, callback = std::move(callback)] {
        GrowFootprint(_currentItem ? _currentItem->ProjectorInfo() : projectorInfo.Get(), FootprintTime);
        ProjectorCheck();
        _startJawRotate = _jawRotator->Rotation();
        // A state set by something else during the lift, such as Finish, is left alone.
        if (_currentCraneState == CraneControllerState::TakeCargo)
            _currentCraneState = _currentItem ? CraneControllerState::TransferCargo : CraneControllerState::Movement;
        callback();
    });
}

/// The grapple swings on its joint, so it may close a little beside the load's centre: the load then slides under
/// the grip as it is lifted, instead of hanging off it for the rest of the carry.
void CraneVehicleController::SettleInGrip(CargoItem& item) {
    const Vec3 start = item.Host().LocalPosition();
    Ref<CargoItem> held = &item;
    Tween(this, 0.0f, 1.0f, SettleInGripTime, [held, start](float t) {
        if (!held) return;
        // Shrinks the sideways offset to nothing and keeps the height: a start of (0.4, -1, 0.2)
        // is at (0.2, -1, 0.1) halfway and ends at (0, -1, 0).
        const float left = 1 - Clamp01(t);
        held->Host().SetLocalPosition(Vec3(start.x * left, start.y, start.z * left));
    }).SetTarget(this);
}

// ---- drop

void CraneVehicleController::DropSequence(Callback callback) {
    SceneObject& projector = *craneProjector->Projector();
    CastFilter filter;
    filter.layers = 1u << Layer("CargoContainer");
    const Physics::Hit hit =
        GetWorld().System<Physics>().CastRay({projector.Position(), projector.Forward()}, DropCastLength, filter);
    CargoContainer* container = hit ? hit.collider->Host().FindInParents<CargoContainer>(true) : nullptr;
    if (!container) return NothingDone(callback);

    CargoItem& item = *_currentItem;
    _raycastPoints.clear();
    if (SceneObject* rays = item.RaycastsRoot()) {
        // Undoes the borrowing in TakeSequence, so the rays stay with the item and not with the
        // footprint.
        rays->SetParent(&item.Host());
        rays->SetLocalPose(Vec3(0), NoRotation);
    }
    _raycastsRoot = nullptr;
    _currentCraneState = CraneControllerState::DropCargo;

    const Vec3 dropPoint = container->GetDropPoint(hit.point);
    Vec3 jaw = _jawRotator->Position(), load = item.Host().Position();
    // Levelled to one height so that their difference is purely horizontal.
    jaw.y = load.y = dropPoint.y;
    craneProjector->ChangeProjectorPosition(Vec3(0));

    Ref<CargoItem> dropped = &item;
    Ref<CargoContainer> zone = container;
    // Aims the jaws so that the load, not the jaws, arrives at the drop point. With the jaws at x
    // 2, the load at x 1.5 and the drop point at x 10, the jaws go to 10.5.
    craneController->MoveFollowPoint(dropPoint + (jaw - load), timeToCorrectPosition, [this, dropped, zone, callback] {
        if (!dropped || !zone) return callback();
        if (!correctRotationBeforeDrop) return Release(*dropped, *zone, callback);
        craneController->RotateJaw(zone->Host().Forward(), timeToCorrectRotation, [this, dropped, zone, callback] {
            if (dropped && zone)
                Release(*dropped, *zone, callback);
            else
                callback();
        });
    });
}

// Reverses what FinishTake did to the item, then opens the jaws. Here the event is raised after
// the item has left the crane, so a listener is free to place it elsewhere.
void CraneVehicleController::Release(CargoItem& item, CargoContainer& container, Callback callback) {
    item.ChangeLayer(Layer("CargoItem"));
    item.FinishTransportation();
    item.Host().SetParent(item.InitRoot());
    Play(dropSound.Get());
    OnDropCargo.Raise(item, &container);
    for (const Ref<JawController>& jaw : jawControllers) {
        jaw->PrepareToDropCargo();
        jaw->Unclench(JawTime, {});
    }
    // The jaws take 0.2 s to open, so they stay open for another 0.2 s before going to rest. The
    // item remains the current one until then.
    _dropTimer = After(ReleaseWait, [this, callback = std::move(callback)] {
        for (const Ref<JawController>& jaw : jawControllers) jaw->Default(JawTime, {});
        _currentItem = nullptr;
        craneController->UpdateMinRange(craneRange.min);
        AfterDrop(callback);
    });
}

void CraneVehicleController::AfterDrop(Callback callback) {
    // A crane that is finishing only calls back: it neither drives off nor grows its footprint.
    if (_currentCraneState == CraneControllerState::Finish) return callback();
    if (!_currentItem) craneController->FinishDrop();
    const Vec3 target = AutoMovingTarget();
    _currentCraneState = CraneControllerState::AutoMoving;
    // Distance over speed keeps the pace the same however far the target is: 6 m at speed 3 takes
    // 2 s.
    const float seconds = glm::distance(_jawRotator->Position(), target) / autoMovingSpeed;
    craneController->MoveFollowPoint(target, seconds, [this] {
        // A press during the drive has already moved the state on, and this must not set it back
        // to Movement.
        if (_currentCraneState == CraneControllerState::AutoMoving) _currentCraneState = CraneControllerState::Movement;
    });
    GrowFootprint(projectorInfo.Get(), FootprintTime);
    ProjectorCheck();
    for (const Ref<CargoContainer>& container : _unloadContainers) container->SwitchCargoEffect(true);
    // Called while the drive is still under way, so the next press may find the crane in
    // AutoMoving.
    callback();
}

Vec3 CraneVehicleController::AutoMovingTarget() const {
    const Vec3 here = _jawRotator->Position();
    switch (_autoMovingType) {
        case Core::AutoMovingCraneType::OnNearestContainer:
            if (const CargoContainer* zone = GetNearestContainer(_unloadContainers)) return zone->Host().Position();
            // Returning the present position makes the distance zero, so the crane stays where it
            // is.
            return here;
        case Core::AutoMovingCraneType::OnNearestCargo:
            if (const CargoItem* item = GetNearestCargo()) return item->Host().Position();
            return here;
        case Core::AutoMovingCraneType::OnStartPoint: return craneController->StartCraneFollowPoint();
        default: return here;
    }
}

}  // namespace Game::CraneSystem
