/*
 * Prepares a lifting or set-down job, runs the arm while the player steers it, and stows it at the
 * end. Initialize finds the car's TowItem, checks the references and readies the projector, the
 * arm and a ring of cast points. Started then swings the frame to the front and lets the arm
 * follow input. On each VehicleInput the hook turns toward the target and casts decide whether the
 * footprint is Correct, the state AdditionalButtonInput needs to start a chain. `_initialized`
 * gates all of this, and Finished clears it.
 */
#include "vehicles/tow/tow_truck_vehicle_controller.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/assets/model.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/sound/vehicle_sound_settings.h"
#include "vehicles/tow/tow_item.h"

namespace Game::Vehicle {

using CraneSystem::ProjectorState;

namespace {

constexpr float StartTurnTime = 0.5f;    // s of the hook's first turn to the truck's front
constexpr float StartFollowTime = 0.5f;  // s the arm takes to come out of its stowed pose
constexpr float StowAngleSpeed = 90;     // degrees a second
constexpr float CheckLength = 100;       // m of the footprint's casts

Vec3 AtHeight(Vec3 point, float y) {
    point.y = y;
    return point;
}

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

}  // namespace

// The chains measure depth from one point and hang the car on the other, so both are required.
// Without parts the frame just keeps its width and length.
void TowTruckVehicleController::Carriage::Describe(Fields<Carriage>& fields) {
    fields.Required("carTransferPoint", &Carriage::carTransferPoint);
    fields.Required("checkDistancePoint", &Carriage::checkDistancePoint);
    fields.Optional("forwardParts", &Carriage::forwardParts);
    fields.Optional("sideParts", &Carriage::sideParts);
}

void TowTruckVehicleController::JawInfo::Describe(Fields<JawInfo>& fields) {
    fields.Required("jaw", &JawInfo::jaw);
    fields.Required("jawExpander", &JawInfo::jawExpander);
}

void TowTruckVehicleController::Describe(Fields<TowTruckVehicleController>& fields) {
    fields.Inherit<BaseInputVehicleController>();
    fields.Required("carriage", &TowTruckVehicleController::carriage);
    fields.Optional("jawInfos", &TowTruckVehicleController::jawInfos);
    fields.Optional("jawExpanderMesh", &TowTruckVehicleController::jawExpanderMesh);
    fields.Optional("jawWidthOffset", &TowTruckVehicleController::jawWidthOffset);
    fields.Optional("jawHeightOffset", &TowTruckVehicleController::jawHeightOffset);
    fields.Optional("defaultSize", &TowTruckVehicleController::defaultSize);
    fields.Optional("jawColliders", &TowTruckVehicleController::jawColliders);
    fields.Required("craneProjector", &TowTruckVehicleController::craneProjector);
    fields.Required("projectorInfo", &TowTruckVehicleController::projectorInfo);
    fields.Optional("rayCount", &TowTruckVehicleController::rayCount);
    fields.Optional("additionalRayPoints", &TowTruckVehicleController::additionalRayPoints);
    fields.Optional("showProjectorTime", &TowTruckVehicleController::showProjectorTime);
    fields.Optional("hideProjectorTime", &TowTruckVehicleController::hideProjectorTime);
    fields.Optional("timeToCorrectPosition", &TowTruckVehicleController::timeToCorrectPosition);
    fields.Optional("timeToCorrectRotate", &TowTruckVehicleController::timeToCorrectRotate);
    fields.Optional("timeToChangeSize", &TowTruckVehicleController::timeToChangeSize);
    fields.Optional("timeToChangeLenght", &TowTruckVehicleController::timeToChangeLenght);
    fields.Required("craneController", &TowTruckVehicleController::craneController);
    fields.Optional("additionalCraneOffset", &TowTruckVehicleController::additionalCraneOffset);
    fields.Optional("speed", &TowTruckVehicleController::speed);
    fields.Optional("autoRotateRadius", &TowTruckVehicleController::autoRotateRadius);
    fields.Optional("fullAutoRotateRadius", &TowTruckVehicleController::fullAutoRotateRadius);
    fields.Optional("jawSound", &TowTruckVehicleController::jawSound);
}

// ---- set-up

bool TowTruckVehicleController::CanWork(const TowItem* item) const {
    // Reports the first fault found; a null target car shows up here as a null item. Equal radii
    // are refused because TurnHookToTarget divides by their difference.
    const char* fault = nullptr;
    if (!item)
        fault = "TargetCar didn't have TowItem component";
    else if (!craneController || !craneProjector || !craneProjector->Projector() || !projectorInfo)
        fault = "the tow truck misses its arm, projector or footprint";
    else if (!carriage.carTransferPoint || !carriage.checkDistancePoint)
        fault = "the tow truck's carriage misses its transfer or distance point";
    else if (autoRotateRadius == fullAutoRotateRadius)
        fault = "the tow truck has equal auto-rotate radii";
    if (fault) Log::Error("{}: {}", Host().Path(), fault);
    return !fault;
}

void TowTruckVehicleController::Initialize(SceneObject* targetCar, TowTruckHandlerType type, SceneObject* target) {
    _soundSettings = &VehicleSoundSettings::Instance();
    _targetCar = targetCar;
    _handlerType = type;
    _towItem = targetCar ? targetCar->Find<TowItem>() : nullptr;
    if (!_towItem && targetCar) _towItem = targetCar->FindInChildren<TowItem>(true);
    _jawExpanderMeshSizeY = ExpanderUnit();
    // Cleared before the check, so a refused set-up leaves the mode idle. The old ring goes too,
    // or a repeated Initialize would pile up points.
    _initialized = false;
    DestroyRayRing();
    if (!CanWork(_towItem.Get())) return;

    _targetPoint = target ? target : targetCar;
    _jawRotator = craneController->JawRotator();
    _startJawRotate = _jawRotator->Rotation();
    _prefFactor = 0;

    // Setting down shows the carried car's footprint; lifting shows the truck's own.
    craneProjector->Initialize(_jawRotator.Get());
    craneProjector->ChangeProjectorInfo(type == TowTruckHandlerType::UnloadCar ? _towItem->ProjectorInfo()
                                                                               : projectorInfo.Get());
    const Vec3 aim = _targetPoint->Position();
    // Bringing the root to the target's height leaves the horizontal reach: a root 3 m above a
    // target 5 m away gives 5, not 5.83, before the offset is added.
    const Vec3 root = AtHeight(craneController->CraneRoot()->Position(), aim.y);
    craneController->Initialize(glm::distance(root, aim) + additionalCraneOffset, speed);
    CreateRayRing();
    _initialized = true;
}

float TowTruckVehicleController::ExpanderUnit() const {
    const Model* mesh = jawExpanderMesh.Get();
    const Bounds bounds = mesh ? mesh->GetBounds() : Bounds{};
    // A mesh with empty or flat bounds thus falls back to 1, just like a missing one.
    const float size = bounds.IsEmpty() ? 0 : bounds.max.y - bounds.min.y;
    // A missing mesh would divide by zero; a unit length keeps the jaws where the lengths put them.
    return size > 0 ? size : 1;
}

void TowTruckVehicleController::CreateRayRing() {
    SceneObject& projector = *craneProjector->Projector();
    const float radius = projectorInfo->OrthographicSize();
    // Four rays stand at 0, 90, 180 and 270 degrees. As children of the projector the points move
    // and turn with it, so its forward axis serves as the direction for their casts.
    for (int i = 0; i < rayCount; ++i) {
        SceneObject& point = GetWorld().CreateObject("Point", &projector);
        // The ring starts on the projector's right axis and goes round its forward axis.
        point.SetLocalPosition(AngleAxis(360.f / static_cast<float>(rayCount) * static_cast<float>(i), Axes::Forward) *
                               (Axes::Right * radius));
        _rayPoints.emplace_back(&point);
    }
}

void TowTruckVehicleController::DestroyRayRing() {
    for (const Ref<SceneObject>& point : _rayPoints)
        if (point) GetWorld().Destroy(point.Get());
    _rayPoints.clear();
}

// ---- the work mode's life

void TowTruckVehicleController::Started(Callback callback) {
    if (!_initialized) return callback();
    if (_handlerType == TowTruckHandlerType::UnloadCar) {
        // After a pick-up by this controller the collider is already known; a car put on the frame
        // by ForceLoadCar has to be searched. It is off while the truck carries the car to its
        // spot.
        if (!_targetCarCollider) _targetCarCollider = _targetCar->FindInChildren<Collider>(true);
        if (Collider* collider = _targetCarCollider.Get()) collider->SetEnabled(false);
    } else if (_handlerType == TowTruckHandlerType::LoadCar) {
        _towItem->SwitchEffect(true);
    }
    _following = true;
    craneController->RotateJaw(Host().Forward(), StartTurnTime, [this] {
        // The turn toward the target blends from the truck's front, where the frame now faces, not its stowed pose.
        _startJawRotate = _jawRotator->Rotation();
        craneController->StartFollow(StartFollowTime, [this] {
            for (const Ref<Collider>& collider : jawColliders)
                if (collider) collider->SetEnabled(false);
        });
    });
    craneProjector->Started();
    craneProjector->ChaneProjectorSize(0, 1, {}, showProjectorTime);
    craneProjector->SwitchProjector(true);
    // The step goes on without waiting for the arm, which is still turning.
    callback();
}

void TowTruckVehicleController::Finished(bool, Callback callback) {
    _preparedState = PreparedCraneState::None;
    DestroyRayRing();
    _prefFactor = 0;
    _initialized = false;
    // A job finished before it started has no arm out to stow.
    if (_following) {
        _following = false;
        craneProjector->SwitchProjector(false);
        craneProjector->Finished();
        // The colliders come back when the arm has been stowed, not while it is still moving.
        craneController->StopFollow(StowAngleSpeed, [this] {
            if (Collider* collider = _targetCarCollider.Get()) {
                collider->SetEnabled(true);
                for (const Ref<Collider>& jaw : jawColliders)
                    if (jaw) jaw->SetEnabled(true);
            }
        });
    }
    // Called on the next frame, whether or not the arm is still being stowed.
    _finishCall = NextFrame([callback = std::move(callback)] { callback(); });
}

void TowTruckVehicleController::FreezeMovement() {
    if (craneController) craneController->FreezeJoint();
}

// ---- every frame

void TowTruckVehicleController::VehicleInput(Vec2 input) {
    if (!_initialized) return;
    craneController->OnInputUpdate({input.x, input.y, 0});
    TurnHookToTarget();
    CheckProjectorColor();
}

void TowTruckVehicleController::TurnHookToTarget() {
    SceneObject* aim = _targetPoint.Get();
    if (!aim) return;
    SceneObject& rotator = *_jawRotator;
    const float distance = HorizontalDistance(rotator.Position(), aim->Position());
    const Vec3 axis = aim->Forward();
    // The frame fits the target from either end, so the nearer direction is taken and the turn
    // stays within 90 degrees. A target facing exactly against the hook needs no turn.
    const Quat aligned = LookRotation(glm::dot(axis, rotator.Forward()) < 0 ? -axis : axis);
    // Grows from 0 at autoRotateRadius to 1 at fullAutoRotateRadius, by horizontal distance. With
    // radii of 3 and 1, a distance of 2 gives 1 - (2 - 1) / (3 - 1) = 0.5; beyond 3 it stays 0 and
    // within 1 it stays 1.
    const float factor = 1 - Clamp01((distance - fullAutoRotateRadius) / (autoRotateRadius - fullAutoRotateRadius));
    // Once turned, the hook stays turned when it moves away again.
    _prefFactor = std::max(_prefFactor, factor);
    // A component-wise blend shortens the quaternion, so it is brought back to unit length before
    // its yaw is read.
    const Quat blend = glm::normalize(glm::lerp(_startJawRotate, aligned, _prefFactor));
    // The first line keeps the blend's world yaw alone; the second removes the pitch and roll left
    // relative to the parent, so the frame stays level with its mount.
    rotator.SetRotation(FromEuler({0, ToEuler(blend).y, 0}));
    rotator.SetLocalRotation(FromEuler({0, rotator.LocalEulerAngles().y, 0}));
}

void TowTruckVehicleController::CheckProjectorColor() {
    _preparedState = PreparedCraneState::None;
    if (_handlerType == TowTruckHandlerType::UnloadCar)
        CheckPoints(additionalRayPoints, "CargoContainer", PreparedCraneState::Empty);
    else if (_handlerType == TowTruckHandlerType::LoadCar)
        CheckPoints(_rayPoints, "CargoItem", PreparedCraneState::WithCargo);
}

// The spot is Correct when the ray from each existing point hits `layer`. The first miss sets
// Neutral and ends the check, leaving `_preparedState` at the None its caller set. An empty list
// has no miss and so passes.
void TowTruckVehicleController::CheckPoints(const std::vector<Ref<SceneObject>>& points, const char* layer,
                                            PreparedCraneState state) {
    const Vec3 down = craneProjector->Projector()->Forward();
    CastFilter filter;
    filter.layers = 1u << Layer(layer);
    Physics& physics = GetWorld().System<Physics>();
    const bool loading = _handlerType == TowTruckHandlerType::LoadCar;
    for (const Ref<SceneObject>& point : points) {
        if (!point) continue;
        if (!physics.CastRay({point->Position(), down}, CheckLength, filter)) {
            craneProjector->ChangeProjectorState(ProjectorState::Neutral);
            if (loading && _towItem) _towItem->SetDefaultOutline();
            return;
        }
    }
    _preparedState = state;
    // Raised on each passing check, not just on the change to Correct, so listeners can hear it
    // frame after frame.
    _onCorrectPosition.Raise();
    craneProjector->ChangeProjectorState(ProjectorState::Correct);
    if (loading && _towItem) _towItem->SetActiveOutline();
}

// Gives an index, not a mask; cast filters shift a bit by it, so index 8 becomes 256.
int TowTruckVehicleController::Layer(const char* name) const {
    return GetWorld().LayerIndex(name);
}

}  // namespace Game::Vehicle
