/*
 * Turns the stick's input and the casts under the hook into orders for the arm, the footprint and
 * the jaw. `_currentCraneState` decides what a frame does: a successful set-up leaves it at
 * Initialize, Started lets it go on to Movement once the hook has come out, and Finished sets
 * Finish, in which input no longer reaches the arm. VehicleInput first refreshes `_preparedState`,
 * then moves the hook, then picks the nearest target zone and, with a load, turns the jaw toward
 * it.
 */
#include "vehicles/crane/crane_vehicle_controller.h"

#include <algorithm>

#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_joystick.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/ease.h"
#include "foundation/services/sound_output.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/cargo/cargo_search.h"
#include "vehicles/crane/crane_checks.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"
#include "vehicles/crane/jaw_controller.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace Game::CraneSystem {

using CargoSystem::CargoContainer;
using CargoSystem::CargoItem;
using CargoSystem::CargoState;
using Game::Vehicle::PreparedCraneState;

namespace {

// The hook's trip to the inner circle and the footprint's growth share this time, so they end
// together.
constexpr float StartFollowTime = 0.5f;
constexpr float StowAngleSpeed = 90;  // degrees a second
constexpr float CheckLength = 100;    // m of the footprint's casts
constexpr float JawTurnTime = 0.2f;

template <class T>
void RemoveMissing(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

Vec3 AtHeight(Vec3 point, float y) {
    point.y = y;
    return point;
}

}  // namespace

void CraneVehicleController::Describe(Fields<CraneVehicleController>& fields) {
    fields.Inherit<BaseInputVehicleController>();
    fields.Required("craneProjector", &CraneVehicleController::craneProjector);
    fields.Required("projectorInfo", &CraneVehicleController::projectorInfo);
    fields.Optional("craneRange", &CraneVehicleController::craneRange);
    fields.Optional("speed", &CraneVehicleController::speed);
    fields.Optional("timeToCorrectPosition", &CraneVehicleController::timeToCorrectPosition);
    fields.Optional("timeToCorrectRotation", &CraneVehicleController::timeToCorrectRotation);
    fields.Required("craneController", &CraneVehicleController::craneController);
    fields.Optional("jawControllers", &CraneVehicleController::jawControllers);
    fields.Optional("activeObjects", &CraneVehicleController::activeObjects);
    fields.Optional("correctRotationBeforeDrop", &CraneVehicleController::correctRotationBeforeDrop);
    fields.Optional("autoRotateRadius", &CraneVehicleController::autoRotateRadius);
    fields.Optional("fullAutoRotateRadius", &CraneVehicleController::fullAutoRotateRadius);
    fields.Optional("takeOnlyCenter", &CraneVehicleController::takeOnlyCenter);
    fields.Optional("autoMovingSpeed", &CraneVehicleController::autoMovingSpeed);
    fields.Optional("clampSound", &CraneVehicleController::clampSound);
    fields.Optional("dropSound", &CraneVehicleController::dropSound);
}

void CraneVehicleController::PreInitialize(Game::Vehicle::VehicleVariant& vehicleVariant) {
    _vehicleVariant = &vehicleVariant;
}

// ---- set-up

void CraneVehicleController::Initialize(CargoContainer* loadedContainer, CargoContainer* unloadContainer) {
    // A null pointer becomes a missing entry that CommonInitialize erases: a null target zone ends
    // as the first fault there, a null source as a crane with nothing to take.
    _loadedContainers = {loadedContainer};
    _unloadContainers = {unloadContainer};
    CommonInitialize();
}

void CraneVehicleController::Initialize(Containers& loadedContainers, Containers& unloadContainers) {
    RemoveMissing(loadedContainers);
    RemoveMissing(unloadContainers);
    _loadedContainers = loadedContainers;
    _unloadContainers = unloadContainers;
    CommonInitialize();
}

// On a fault it returns before the arm, the projector or the state is touched, so a crane that was
// never set up stays in None and VehicleInput ignores it.
bool CraneVehicleController::CommonInitialize() {
    RemoveMissing(_loadedContainers);
    RemoveMissing(_unloadContainers);
    // The first fault found is the one logged. Equal radii are refused because TurnLoadToZone
    // divides by their difference.
    const char* fault = nullptr;
    if (_loadedContainers.empty())
        fault = "has no target zone";
    else if (jawControllers.empty())
        fault = "has no jaws";
    else if (!craneController || !craneProjector || !craneProjector->Projector() || !projectorInfo)
        fault = "misses its arm, projector or footprint";
    else if (autoRotateRadius == fullAutoRotateRadius)
        fault = "has equal auto-rotate radii";
    else if (speed <= 0 || autoMovingSpeed <= 0)
        fault = "has a speed of 0";
    if (fault) {
        Log::Error("{}: the crane {}", Host().Path(), fault);
        return false;
    }
    // Comes after the checks, since CraneRange reads the arm's root, and before the arm is given
    // the range below.
    craneRange.max = CraneRange();
    _jawRotator = craneController->JawRotator();
    craneProjector->Initialize(_jawRotator.Get());
    _spherecastRadius = projectorInfo->OrthographicSize();
    craneController->Initialize(craneRange, speed);
    _currentCraneState = CraneControllerState::Initialize;
    _autoMovingType = Core::GameSettings::Instance().CurrentGeneralData().autoMovingCraneType;
    return true;
}

// Finds the farthest horizontal distance and adds the margin of whatever set it. With a minimum of
// 3 m and an item at 8 m, a target zone at 12 m gives 12 + 1.5 = 13.5 m, while one at 7 m changes
// nothing and the result is 8 + 0.7 = 8.7 m.
float CraneVehicleController::CraneRange() const {
    const Vec3 root = craneController->CraneRoot()->Position();
    const auto horizontal = [&root](Vec3 point) { return glm::distance(AtHeight(point, root.y), root); };
    float range = craneRange.min;
    float margin = AdditionalDistance;
    for (const Ref<CargoContainer>& container : _unloadContainers) {
        for (const Ref<CargoItem>& item : container->CargoItems())
            if (item) range = std::max(range, horizontal(item->Host().Position()));
    }
    for (const Ref<CargoContainer>& container : _loadedContainers) {
        const float distance = horizontal(container->Host().Position());
        if (distance > range) {
            range = distance;
            margin = ContainerAdditionalDistance;
        }
    }
    return range + margin;
}

// ---- the work mode's life

void CraneVehicleController::Started(Callback callback) {
    for (const Ref<SceneObject>& object : activeObjects)
        if (object) object->SetActive(true);
    if (_currentCraneState == CraneControllerState::Initialize) {
        craneController->StartFollow(StartFollowTime, [this] {
            // The mode may have finished during the trip; without this test a late callback would
            // turn Finish back into Movement.
            if (_currentCraneState == CraneControllerState::Initialize)
                _currentCraneState = CraneControllerState::Movement;
        });
        craneProjector->ChangeProjectorInfo(projectorInfo.Get());
        craneProjector->Started();
        craneProjector->SwitchProjector(true);
        GrowFootprint(projectorInfo.Get(), StartFollowTime);
    }
    if (Game::Input::DashboardJoystick* joystick = FindDashboardJoystick()) {
        _craneDashboard = joystick;
        joystick->OnJoystickDown.Add(this, [this] { _availableAutoUpdate = false; });
        joystick->OnJoystickUp.Add(this, [this] { _availableAutoUpdate = true; });
    } else {
        Log::Error("CraneVehicleDashboard is not found");
    }
    callback();
}

// The arm goes on stowing after this call. The callback waits for the next frame, not for the arm.
void CraneVehicleController::Finished(bool, Callback callback) {
    _preparedState = PreparedCraneState::None;
    _currentCraneState = CraneControllerState::Finish;
    if (craneController) craneController->StopFollow(StowAngleSpeed, {});
    for (const Ref<SceneObject>& object : activeObjects)
        if (object) object->SetActive(false);
    if (CraneProjector* projector = craneProjector.Get()) {
        projector->SwitchProjector(false);
        projector->Finished();
    }
    if (Game::Input::DashboardJoystick* joystick = _craneDashboard.Get()) {
        joystick->OnJoystickDown.RemoveAll();
        joystick->OnJoystickUp.RemoveAll();
    }
    _craneDashboard = nullptr;
    // With the handlers gone, the release of a stick held right now goes unheard, and the flag
    // would stay false into the next run.
    _availableAutoUpdate = true;
    NextFrame([callback = std::move(callback)] { callback(); });
}

// FreezeJoint also makes the arm ignore OnInputUpdate, so the stick does nothing meanwhile.
void CraneVehicleController::FreezeMovement() {
    if (craneController) craneController->FreezeJoint();
}

Game::Input::DashboardJoystick* CraneVehicleController::FindDashboardJoystick() const {
    Game::Input::CraneVehicleDashboard* crane = nullptr;
    const Game::Vehicle::VehicleVariant* skin = _vehicleVariant.Get();
    return skin && skin->TryGetDashboard(crane) ? crane->Joystick() : nullptr;
}

// ---- every frame

void CraneVehicleController::VehicleInput(Vec2 input) {
    if (_currentCraneState == CraneControllerState::None) return;
    // Runs ahead of the state tests so that the states without a check of their own still reset
    // `_preparedState`.
    ProjectorCheck();
    if (_currentCraneState == CraneControllerState::AutoMoving) {
        if (_availableAutoUpdate) return;
        // Reached with the stick held. The trip's callback hangs on the kill of its tween, so the
        // state is read afresh below.
        craneController->StopAutoMoving();
    }
    if (_currentCraneState != CraneControllerState::Movement &&
        _currentCraneState != CraneControllerState::TransferCargo)
        return;
    craneController->OnInputUpdate({input.x, input.y, 0});
    FollowTargetContainer();
    if (_currentItem) TurnLoadToZone();
}

// When the nearest zone changes, the blend starts again from the jaw's present rotation with a
// factor of 0. Keeping the old factor would make the jaw jump by the share already turned for the
// former zone.
void CraneVehicleController::FollowTargetContainer() {
    CargoContainer* nearest = GetNearestContainer(_loadedContainers);
    if (nearest == _targetContainer.Get()) return;
    _targetContainer = nearest;
    _startJawRotate = _jawRotator->Rotation();
    _prefFactor = 0;
}

void CraneVehicleController::TurnLoadToZone() {
    const CargoContainer* zone = _targetContainer.Get();
    if (!zone) return;
    SceneObject& rotator = *_jawRotator;
    const Vec3 root = craneController->CraneRoot()->Position();
    const Vec3 jaw = AtHeight(rotator.Position(), root.y);
    const Vec3 item = AtHeight(_currentItem->Host().Position(), root.y);
    const float toJaw = glm::distance(root, jaw), toItem = glm::distance(root, item);
    // It is the load that has to stay off the inner circle. With a minimum of 3 m, the jaw at 5 m
    // and its item at 4.6 m, the jaw's minimum becomes 3.4 m, which leaves the item at 3.
    craneController->UpdateMinRange(toJaw + craneRange.min - toItem);

    const Vec3 centre = zone->Host().Position();
    // An item gripped off its centre hangs nearer to the root or farther out than the jaw.
    // Shifting the goal by that difference makes the distance 0 when the item, not the hook, is
    // over the zone's centre.
    const Vec3 offset = Normalized(root - centre) * (toItem - toJaw);
    const Vec3 hookAt = rotator.Parent() ? rotator.Parent()->Position() : rotator.Position();
    const float distance = glm::distance(centre + offset, AtHeight(hookAt, centre.y + offset.y));

    const Vec3 axis = zone->Host().Forward();
    // Takes whichever direction of the axis is nearer, so the jaw has at most a quarter turn to
    // make.
    const Quat goal = LookRotation(glm::dot(rotator.Forward(), axis) < 0 ? -axis : axis);
    // With radii of 6 and 1 the factor is 0 from 6 m outward, 0.5 at 3.5 m and 1 from 1 m inward.
    const float t = (distance - fullAutoRotateRadius) / (autoRotateRadius - fullAutoRotateRadius);
    const float factor = t < 0 ? 1 : 1 - std::min(t, 1.f);
    // Keeps the largest factor reached, so moving away from the same zone does not undo the turn.
    _prefFactor = std::max(_prefFactor, factor);
    const Quat blended = glm::normalize(glm::lerp(_startJawRotate, goal, _prefFactor));
    TurnJawTowards(ToEuler(blended).y);
}

void CraneVehicleController::TurnJawTowards(float yaw) {
    // Each frame the jaw goes the share of the way that a turn of JawTurnTime, begun afresh, would cover in the
    // frame: it eases its heading towards `yaw` and levels itself on the swinging hook.
    SceneObject& rotator = *_jawRotator;
    const Quat hook = rotator.Parent() ? rotator.Parent()->Rotation() : NoRotation;
    // Brings the world heading into the hook's frame and drops the tilt: under a level hook
    // heading 30 degrees, a yaw of 90 becomes a local 60.
    const Quat level = FromEuler({0, ToEuler(glm::inverse(hook) * FromEuler({0, yaw, 0})).y, 0});
    // A frame of 0.02 s is 0.1 of the time, which OutQuad eases to 0.19 of the remaining way; a
    // frame of 0.2 s or more covers it whole.
    const float share = Evaluate(Ease::OutQuad, Clamp01(GetWorld().Time().deltaTime / JawTurnTime));
    rotator.SetLocalRotation(Slerp(rotator.LocalRotation(), level, share));
}

// ---- the footprint

void CraneVehicleController::ProjectorCheck() {
    _preparedState = PreparedCraneState::None;
    if (_currentCraneState == CraneControllerState::Movement)
        CheckCargoUnderHook();
    else if (_currentCraneState == CraneControllerState::TransferCargo)
        CheckZonesUnderLoad();
}

void CraneVehicleController::CheckCargoUnderHook() {
    SceneObject& projector = *craneProjector->Projector();
    CastFilter filter;
    filter.layers = 1u << Layer("CargoItem");
    const Physics::Hit hit = GetWorld().System<Physics>().CastSphere({projector.Position(), projector.Forward()},
                                                                     _spherecastRadius, CheckLength, filter);
    CargoItem* item = hit ? hit.collider->Host().FindInParents<CargoItem>(true) : nullptr;
    if (item) {
        if (CargoItem* last = _lastCargoItem.Get(); last && last != item) last->SetDefaultOutline();
        _lastCargoItem = item;
        // An unavailable item falls through to the code for a miss, which resets its outline and
        // turns the footprint neutral.
        if (item->CurrentState().Get() != CargoState::UnAvailable) {
            _preparedState = PreparedCraneState::WithCargo;
            // Raised on each check that finds the item, not once on arrival.
            _onCorrectPosition.Raise();
            craneProjector->ChangeProjectorState(ProjectorState::Correct);
            item->SetActiveOutline();
            return;
        }
    }
    if (CargoItem* last = _lastCargoItem.Get()) last->SetDefaultOutline();
    _lastCargoItem = nullptr;
    craneProjector->ChangeProjectorState(ProjectorState::Neutral);
}

void CraneVehicleController::CheckZonesUnderLoad() {
    if (_raycastPoints.empty() || !_currentItem) return;
    const ProjectorState state = ZonesUnderLoad(GetWorld(), _raycastPoints, craneProjector->Projector()->Forward(),
                                                _loadedContainers, _currentItem->Type());
    if (state == ProjectorState::Correct) {
        // Empty is set here with a load on the hook, while CheckCargoUnderHook sets WithCargo with
        // none: neither value tells what the hook holds now.
        _preparedState = PreparedCraneState::Empty;
        _onCorrectPosition.Raise();
    }
    craneProjector->ChangeProjectorState(state);
}

void CraneVehicleController::GrowFootprint(ProjectorInfo* footprint, float seconds) {
    craneProjector->ChangeProjectorInfo(footprint);
    craneProjector->ChaneProjectorSize(0, 1, {}, seconds);
}

// ---- searches

CargoContainer* CraneVehicleController::GetNearestContainer(const Containers& containers) const {
    // Before set-up there is no jaw to measure from, so the crane's own position is used.
    return CargoSystem::NearestContainer(containers, _jawRotator ? _jawRotator->Position() : Host().Position());
}

CargoItem* CraneVehicleController::GetNearestCargo() const {
    return CargoSystem::NearestCargo(_unloadContainers, _jawRotator ? _jawRotator->Position() : Host().Position());
}

void CraneVehicleController::Play(AudioClip* clip) const {
    Game::Services::SoundOutput* sounds = Game::Services::SoundOutput::Current();
    if (sounds && clip) sounds->TryPlayAudio(AudioCategoryType::Effects, clip);
}

int CraneVehicleController::Layer(const char* name) const {
    return GetWorld().LayerIndex(name);
}

}  // namespace Game::CraneSystem
