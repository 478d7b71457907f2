/*
 * Runs a truck crane from the player's stick. VehicleInput moves a target point over the ground,
 * UpdateCraneHeight adds a height to make the current follow point, the hook is moved there, and
 * the turntable, boom and rope are posed after it. These points and _craneState are shared by all
 * the updates, and the state decides whether the stick, the load's turning and the footprint
 * checks act. The order is Initialize with the parts at rest, then Started, then Finished, which
 * swings the hook home before it ends the updates.
 */
#include "vehicles/crane/car_crane_controller.h"

#include <algorithm>

#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/dashboard_joystick.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_system.h"
#include "foundation/services/playing_level.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/cargo/cargo_search.h"
#include "vehicles/crane/crane_checks.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/crane_support.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::CraneSystem {

using CargoSystem::CargoContainer;
using CargoSystem::CargoItem;
using CargoSystem::CargoState;
using Game::Vehicle::PreparedCraneState;

namespace {

constexpr float CheckLength = 100;          // m of the footprint's casts
constexpr float HeightProbeLift = 10;       // m above the hook that the height probe starts
constexpr float StartFootprintTime = 0.5f;  // s
constexpr float StowAngleSpeed = 90;        // degrees a second of the boom's way back to rest
constexpr float LoadTurnTime = 0.2f;        // s

// Drops empty references, so that later loops such as the one in MaxRange can use each zone
// without a check.
template <class T>
void RemoveMissing(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

// The length of the model's bounds along one axis. A missing or flat model counts as 1, because
// the boom divides by these lengths.
float ModelLength(const MeshRenderer* renderer, int axis) {
    const Model* model = renderer ? renderer->model.Get() : nullptr;
    const float length = model ? model->GetBounds().Size()[axis] : 0;
    return length > 1e-4f ? length : 1;
}

}  // namespace

void CarCraneController::Describe(Fields<CarCraneController>& fields) {
    fields.Inherit<BaseInputVehicleController>();
    fields.Required("craneProjector", &CarCraneController::craneProjector);
    fields.Required("projectorInfo", &CarCraneController::projectorInfo);
    fields.Required("jawRotator", &CarCraneController::jawRotator);
    fields.Optional("craneRigidBody", &CarCraneController::craneRigidBody);
    fields.Optional("heightDetectorCollider", &CarCraneController::heightDetectorCollider);
    fields.Optional("supportController", &CarCraneController::supportController);
    fields.Required("craneRoot", &CarCraneController::craneRoot);
    fields.Required("craneHandRoot", &CarCraneController::craneHandRoot);
    fields.Required("endCranePoint", &CarCraneController::endCranePoint);
    fields.Required("jawRoot", &CarCraneController::jawRoot);
    fields.Required("craneRootFollowPoint", &CarCraneController::craneRootFollowPoint);
    fields.Optional("craneRange", &CarCraneController::craneRange);
    fields.Optional("speed", &CarCraneController::speed);
    fields.Required("secondCraneHand", &CarCraneController::secondCraneHand);
    fields.Required("thirdCraneHand", &CarCraneController::thirdCraneHand);
    fields.Required("endCraneHand", &CarCraneController::endCraneHand);
    fields.Required("endHandPoint", &CarCraneController::endHandPoint);
    fields.Required("jawHandler", &CarCraneController::jawHandler);
    fields.Required("jaw", &CarCraneController::jaw);
    fields.Required("takeCargoPoint", &CarCraneController::takeCargoPoint);
    fields.Optional("changeHeightSpeed", &CarCraneController::changeHeightSpeed);
    fields.Optional("autoRotateRadius", &CarCraneController::autoRotateRadius);
    fields.Optional("fullAutoRotateRadius", &CarCraneController::fullAutoRotateRadius);
    fields.Optional("autoMovingSpeed", &CarCraneController::autoMovingSpeed);
    fields.Optional("changeProjectorSizeTime", &CarCraneController::changeProjectorSizeTime);
    fields.Optional("correctPositionTime", &CarCraneController::correctPositionTime);
    fields.Optional("correctRotationTime", &CarCraneController::correctRotationTime);
    fields.Optional("changeHandlerLenghtTime", &CarCraneController::changeHandlerLenghtTime);
    fields.Optional("delayAfterTake", &CarCraneController::delayAfterTake);
    fields.Optional("takeFX", &CarCraneController::takeFX);
    fields.Optional("dropFX", &CarCraneController::dropFX);
    fields.Optional("dropSound", &CarCraneController::dropSound);
}

// Kept for Started, which asks the variant for its dashboard.
void CarCraneController::PreInitialize(Game::Vehicle::VehicleVariant& vehicleVariant) {
    _vehicleVariant = &vehicleVariant;
}

void CarCraneController::OnDestroy() {
    if (SceneObject* effect = _dropFXRoot.Get()) GetWorld().Destroy(effect);
}

// ---- set-up

bool CarCraneController::CheckDesignerData() const {
    // Some of these values are divisors later: equal radii would make TurnLoadToContainer divide
    // by zero, and the inner circle divides by craneRange.min. Only the first fault found is
    // logged.
    const char* fault = nullptr;
    if (!craneProjector || !craneProjector->Projector() || !projectorInfo)
        fault = "has no footprint";
    else if (_loadedContainers.empty() || _unloadContainers.empty())
        fault = "has no source or no target zone";
    else if (autoRotateRadius == fullAutoRotateRadius)
        fault = "has equal auto-rotate radii";
    else if (speed <= 0 || autoMovingSpeed <= 0 || changeHeightSpeed <= 0)
        fault = "has a speed of 0";
    else if (craneRange.min <= 0)
        fault = "has no inner circle";
    if (fault) Log::Error("{}: the truck crane {}", Host().Path(), fault);
    return !fault;
}

// The order must match the fields of Parts. All seven are pointers to scene objects, so two
// swapped entries would still compile.
CarCraneBoom::Parts CarCraneController::BoomParts() const {
    return {craneHandRoot.Get(),
            &secondCraneHand->Host(),
            &thirdCraneHand->Host(),
            endCraneHand.Get(),
            endHandPoint.Get(),
            &jawHandler->Host(),
            jaw.Get()};
}

void CarCraneController::Initialize(Containers loadedContainers, Containers unloadContainers) {
    _soundSettings = &Game::Vehicle::VehicleSoundSettings::Instance();
    RemoveMissing(loadedContainers);
    RemoveMissing(unloadContainers);
    _loadedContainers = std::move(loadedContainers);
    _unloadContainers = std::move(unloadContainers);
    // Leaves before _craneState becomes Initialize, the state that Started insists on.
    if (!CheckDesignerData()) return;

    const Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    // With no level there is no camera, and VehicleInput falls back to the world's right axis.
    _camera = level ? level->LevelCamera() : nullptr;

    SceneObject& hookPoint = endCranePoint->Host();
    // Has to see the parts at rest, before any update moves them. Axis 2 is z, along which the
    // sections stretch, and axis 1 is y, along which the rope does.
    _boom.Measure(
        BoomParts(),
        {ModelLength(secondCraneHand.Get(), 2), ModelLength(thirdCraneHand.Get(), 2), ModelLength(jawHandler.Get(), 1)},
        hookPoint);
    // Every follow point and height starts at the hook itself, so the first frame moves nothing.
    _prefFollowPoint = _targetFollowPoint = _currentFollowPoint = hookPoint.Position();
    _targetJawHeight = _currentJawHeight = hookPoint.Position().y;

    craneProjector->Initialize(jawRotator.Get());
    // The search for cargo is as wide as the footprint's projection.
    _spherecastRadius = projectorInfo->OrthographicSize();
    // The place StopFollow brings the hook back to.
    _startCranePoint = hookPoint.Position();
    _craneState = CraneControllerState::Initialize;
    _autoMovingType = Core::GameSettings::Instance().CurrentGeneralData().carCraneAutoMovingType;
    if (CraneSupportController* supports = supportController.Get()) supports->OpenSupport();
    // Replaces the maximum from the content; only the minimum is kept, as the inner circle.
    craneRange.max = MaxRange();
}

// Loads are taken from _unloadContainers and dropped into _loadedContainers, so the items come
// from the first list and the destinations from the second.
float CarCraneController::MaxRange() const {
    std::vector<Vec3> items, destinations;
    for (const Ref<CargoContainer>& container : _unloadContainers) {
        for (const Ref<CargoItem>& item : container->CargoItems())
            if (item) items.push_back(item->Host().Position());
    }
    for (const Ref<CargoContainer>& container : _loadedContainers) destinations.push_back(container->Host().Position());
    return MaxCraneRange(craneRoot->Position(), craneRange.min, items, destinations);
}

// ---- the work mode's life

void CarCraneController::Started(Callback callback) {
    // Refuses to run after a failed Initialize, but still calls back so that the caller can go on.
    if (_craneState != CraneControllerState::Initialize) {
        Log::Error("{}: the truck crane was started without its zones", Host().Path());
        return callback();
    }
    if (_soundSettings) _soundSettings->StartCraneSound();
    // The hook and the jaw leave the boom's hierarchy while the crane works. The boom is posed
    // from the hook, so a hook still below the boom would be moved by its own follower. Finished
    // puts both back.
    SceneObject* parent = Host().Parent();
    endCranePoint->Host().SetParent(parent);
    jawRoot->Host().SetParent(parent);

    // Each update has its own subscription because Finished ends the height update at once and
    // keeps the others until the boom is stowed.
    _updateFollowPositionDisposable = EveryFrame([this] { UpdateFollowPosition(); });
    _updateCraneRotateDisposable = EveryFrame([this] { UpdateCraneRotate(); });
    _updateCraneHeightDisposable = EveryFrame([this] { UpdateCraneHeight(); });
    _updateCraneDisposable = EveryFrame([this] { UpdateCrane(); });
    _updateJawHeightDisposable = EveryFrame([this] { UpdateJawHeight(); });

    Game::Input::CraneVehicleDashboard* dashboard = nullptr;
    if (Game::Vehicle::VehicleVariant* skin = _vehicleVariant.Get();
        skin && skin->TryGetDashboard(dashboard) && dashboard->Joystick()) {
        _craneDashboard = dashboard->Joystick();
        // Only sets a flag; VehicleInput reads it and ends the automatic move.
        _joystickDown = Listen(_craneDashboard->OnJoystickDown, [this] { _interruptAutoMove = true; });
        _joystickUp = Listen(_craneDashboard->OnJoystickUp, [this] { _interruptAutoMove = false; });
        craneProjector->ChangeProjectorInfo(projectorInfo.Get());
        craneProjector->Started();
        craneProjector->SwitchProjector(true);
        craneProjector->ChaneProjectorSize(0, 1, {}, StartFootprintTime);
        _craneState = CraneControllerState::Movement;
        // A kinematic body is not pushed by forces or contacts, so the working crane cannot shift
        // its truck.
        if (Body* truck = craneRigidBody.Get()) truck->SetKinematic(true);
        if (Collider* detector = heightDetectorCollider.Get()) detector->SetEnabled(true);
        // Held still while the truck drives, the hook swings free while the crane works.
        jawRoot->SetKinematic(false);
    } else {
        // The state stays Initialize here, so the stick moves nothing, yet the callback below
        // still runs.
        Log::Error("CraneVehicleDashboard is not found");
    }
    callback();
}

void CarCraneController::Finished(bool, Callback callback) {
    _preparedState = PreparedCraneState::None;
    // From here on VehicleInput no longer moves the target point.
    _craneState = CraneControllerState::Finish;
    _joystickDown.Cancel();
    _joystickUp.Cancel();
    _interruptAutoMove = false;
    if (CraneProjector* projector = craneProjector.Get()) {
        projector->SwitchProjector(false);
        projector->Finished();
    }
    // This update copies the target over _currentFollowPoint every frame and would overwrite the
    // way home that StopFollow writes there.
    _updateCraneHeightDisposable.Cancel();
    // With the hook or the jaw gone there is nothing to stow, so only the callback is left to run,
    // a frame later as on the normal way out.
    if (!endCranePoint || !jawRoot) {
        NextFrame([callback = std::move(callback)] { callback(); });
        return;
    }
    jawRoot->SetKinematic(false);
    // The other updates run on during the swing, so that the turntable, boom and rope follow the
    // hook home. They are cancelled once it has arrived.
    StopFollow(StowAngleSpeed, [this, callback = std::move(callback)] {
        if (_soundSettings) _soundSettings->StopCraneSound();
        _updateCraneRotateDisposable.Cancel();
        _updateCraneDisposable.Cancel();
        _updateJawHeightDisposable.Cancel();
        _updateFollowPositionDisposable.Cancel();
        // Done only now that the hook is back at its starting place, so that it hangs under the
        // tip as it did at rest.
        endCranePoint->Host().SetParent(endCraneHand.Get());
        jawRoot->Host().SetParent(endCraneHand.Get());
        jawRoot->SetKinematic(true);
        if (Body* truck = craneRigidBody.Get()) truck->SetKinematic(false);
        if (Collider* detector = heightDetectorCollider.Get()) detector->SetEnabled(false);
        if (CraneSupportController* supports = supportController.Get()) supports->CloseSupport();
        NextFrame([callback] { callback(); });
    });
}

// Only the sound is put to rest; the state and the follow points stay as they are.
void CarCraneController::FreezeMovement() {
    if (_soundSettings) _soundSettings->UpdateCraneSound(0, 0);
}

// Brings the hook home by turning its bearing and changing its distance side by side, since a
// straight line could lead across the turntable. `done` runs when the swing is complete.
void CarCraneController::StopFollow(float angleSpeed, std::function<void()> done) {
    const Vec3 center = craneRoot->Position();
    const Vec3 up = craneRoot->Up();
    const auto flatDirection = [&center](const Vec3& point) { return Normalized(AtHeight(point, center.y) - center); };
    const Vec3 currentDir = flatDirection(_targetFollowPoint), startDir = flatDirection(_startCranePoint);
    const float currentDist = glm::distance(AtHeight(endCranePoint->Host().Position(), center.y), center);
    const float targetDist = glm::distance(AtHeight(_startCranePoint, center.y), center);
    const float turn = SignedAngle(currentDir, startDir, up);
    // At 90 degrees a second a turn of 180 takes 2 s; one of 30 would take a third of a second and
    // is held to the minimum of 1 s.
    const float duration = std::max(1.0f, std::abs(turn) / angleSpeed);
    const float startHeight = _currentJawHeight;

    SceneObject* rotator = jawRotator.Get();
    // The load's rotator returns to its rest rotation in the same time as the hook.
    Tween(
        this, [rotator] { return rotator->LocalRotation(); },
        [rotator](const Quat& now) { rotator->SetLocalRotation(now); }, NoRotation, duration);
    const Vec3 axis = craneRootFollowPoint->Up();
    Tween(this, 0.0f, 1.0f, duration, [=, this](float t) {
        const Vec3 direction = Normalized(AngleAxis(turn * t, axis) * currentDir);
        _currentJawHeight = Lerp(startHeight, _startCranePoint.y, t);
        const float distance = currentDist + t * (targetDist - currentDist);
        // UpdateFollowPosition moves the hook to this point, so the tween need not touch the hook
        // itself.
        _currentFollowPoint = AtHeight(center + distance * direction, _currentJawHeight);
    }).OnComplete(std::move(done));
}

// ---- every frame

void CarCraneController::VehicleInput(Vec2 input) {
    // Runs in every state, before the returns below, so the prepared action is fresh even when the
    // stick is ignored.
    ChangeProjectorState();
    if (_craneState == CraneControllerState::AutoMoving) {
        // An automatic move goes on until the joystick is pressed. After StopAutoMove the state is
        // checked again, so the same call may already move the hook.
        if (!_interruptAutoMove) return;
        StopAutoMove();
    }
    if (_craneState != CraneControllerState::Movement && _craneState != CraneControllerState::TransferCargo) return;

    const Vec3 center = craneRoot->Position();
    const Vec3 right = _camera ? _camera->Host().Right() : Axes::Right;
    // The goal lies on the rim of the range. A hook inside the rim that moves straight towards a
    // point on it cannot leave the circle, so no further clamp is needed. A centred stick puts the
    // goal at the centre, but its step is 0.
    const Vec3 goal = AtHeight(center + StickDirection(input, right) * craneRange.max, center.y);
    // A full diagonal of (1, 1) is 1.41 long and counts as 1. Half a deflection at 3 m/s over 0.02
    // s gives 0.03 m.
    const float step = std::min(glm::length(input), 1.0f) * speed * GetWorld().Time().deltaTime;
    // Worked out at the turntable's height; UpdateCraneHeight finds the hook's real height on its
    // own.
    const Vec3 current = MoveTowards(AtHeight(_targetFollowPoint, center.y), goal, step);
    _targetFollowPoint = _innerCircle.Check(center, craneRoot->Up(), craneRange.min, current, goal, step);
}

void CarCraneController::UpdateFollowPosition() {
    SceneObject& hookPoint = endCranePoint->Host();
    // Kept to measure how far the hook goes this frame, which sets the sound.
    _prefFollowPoint = hookPoint.Position();
    const Vec3 pivot = craneHandRoot->Position();
    const Vec3 along = AtHeight(_currentFollowPoint, pivot.y) - pivot;
    // The hook faces away from the boom's pivot. Right over the pivot there is no such direction,
    // and it keeps its rotation.
    const Quat facing = glm::length(along) > 1e-5f ? LookRotation(along) : hookPoint.Rotation();
    endCranePoint->MoveTo({_currentFollowPoint, facing});
    if (_craneState == CraneControllerState::TransferCargo) TurnLoadToContainer();

    if (!_soundSettings) return;
    const float moved = glm::distance(_prefFollowPoint, _currentFollowPoint);
    // The way a hook at full speed covers in this frame. A hook at half speed gives a pitch of
    // 0.5, and a frame of no length gives 0 instead of a division by zero.
    const float frame = speed * GetWorld().Time().deltaTime;
    const float pitch = frame > 0 ? Clamp01(moved / frame) : 0;
    _soundSettings->UpdateCraneSound(pitch, moved < 0.001f ? 0 : 1);
}

void CarCraneController::UpdateCraneRotate() {
    FaceTurntable(*craneRoot, craneRootFollowPoint->Position());
}

void CarCraneController::UpdateCraneHeight() {
    _currentFollowPoint = _targetFollowPoint;
    CastFilter filter;
    filter.layers = 1u << Layer("HeightDetector");
    // Casts down from above the target point onto the height detectors alone. A miss leaves the
    // last wanted height in place.
    const Physics::Hit hit = GetWorld().System<Physics>().CastRay(
        {_targetFollowPoint + Axes::Up * HeightProbeLift, -Axes::Up}, CheckLength, filter);
    if (hit) _targetJawHeight = hit.point.y + _jawHeightOffset;

    // The hook stays outside the sphere that the shortest boom sweeps.
    const Vec3 probe = AtHeight(_currentFollowPoint, _targetJawHeight);
    const Vec3 fromPivot = probe - craneHandRoot->Position();
    const float sqrDistance = glm::dot(fromPivot, fromPivot);
    // Squares are compared, and the root is taken only inside the sphere. With a shortest boom of
    // 5 and a hook 4 away, level with the pivot, the lift is 3, which puts it just on the sphere.
    if (sqrDistance < _boom.SqrCraneHandsLenght())
        _targetJawHeight += std::sqrt(_boom.SqrCraneHandsLenght() - sqrDistance);

    // While a load is taken or dropped the height is not driven from here. Otherwise it closes in
    // at a limited speed, so a step in the ground does not make the hook jump.
    if (_craneState != CraneControllerState::TakeCargo && _craneState != CraneControllerState::DropCargo)
        _currentJawHeight =
            MoveTowards(_currentJawHeight, _targetJawHeight, changeHeightSpeed * GetWorld().Time().deltaTime);
    // Written last, because the copy at the top brought the target's own height along.
    _currentFollowPoint.y = _currentJawHeight;
}

void CarCraneController::UpdateCrane() {
    // Follows the hook's actual position, not the point it was sent to.
    _boom.Follow(BoomParts(), endCranePoint->Host().Position());
}

void CarCraneController::UpdateJawHeight() {
    _boom.HangRope(BoomParts(), _jawLenghtOffset);
}

// Turns the hanging load towards the heading of the nearest target zone, the more the closer it
// comes, so that it arrives lined up with the zone.
void CarCraneController::TurnLoadToContainer() {
    CargoContainer* container = GetNearestContainer(_loadedContainers);
    if (!container) return;
    SceneObject& rotator = *jawRotator;
    // For a new nearest zone the blend starts again from the way the load points now.
    if (container != _nearestContainer.Get()) {
        _nearestContainer = container;
        _jawWithCargoRotate = rotator.Rotation();
    }
    const Vec3 hook = rotator.Parent() ? rotator.Parent()->Position() : rotator.Position();
    const Vec3 target = container->Host().Position();
    const float distance = glm::distance(AtHeight(hook, target.y), target);

    Vec3 axis = container->Host().Forward();
    // Either end of the zone's axis will do, so the one nearer to the load's heading is taken and
    // the load turns by a quarter at most.
    if (glm::dot(axis, rotator.Forward()) < 0) axis = -axis;
    Vec3 euler = rotator.EulerAngles();
    euler.y = ToEuler(LookRotation(axis)).y;
    // 0 at autoRotateRadius and beyond, 1 at fullAutoRotateRadius and nearer. With radii of 10 and
    // 2, a load 6 m away gets 0.5.
    const float factor = 1 - Clamp01((distance - fullAutoRotateRadius) / (autoRotateRadius - fullAutoRotateRadius));
    // The factor only grows here, so a load that moves off a little does not turn back.
    _prefRotateCargoFactor = std::max(_prefRotateCargoFactor, factor);
    // Blending quaternions by their components shortens them, hence the normalize.
    const Quat blended = glm::normalize(glm::lerp(_jawWithCargoRotate, FromEuler(euler), _prefRotateCargoFactor));

    // Level in the world, whatever way the hook swings beneath the boom, and closing in on the wanted heading over
    // about LoadTurnTime.
    const float share = Clamp01(GetWorld().Time().deltaTime / LoadTurnTime);
    const float yaw = rotator.EulerAngles().y;
    // DeltaAngle takes the short way through 0: from 350 towards 10 is 20 degrees, and a frame of
    // 0.02 s covers a tenth of it, to 352.
    rotator.SetRotation(FromEuler({0, yaw + DeltaAngle(yaw, ToEuler(blended).y) * share, 0}));
}

// ---- the footprint

void CarCraneController::ChangeProjectorState() {
    // Cleared first, so an action stays prepared only as long as the check passes each time.
    _preparedState = PreparedCraneState::None;
    if (_craneState == CraneControllerState::Movement || _craneState == CraneControllerState::AutoMoving)
        CheckCargo();
    else if (_craneState == CraneControllerState::TransferCargo)
        CheckDrop();
}

void CarCraneController::CheckCargo() {
    SceneObject& projector = *craneProjector->Projector();
    CastFilter filter;
    // The layer index becomes a mask with one bit, so the cast meets nothing but cargo.
    filter.layers = 1u << Layer("CargoItem");
    const Physics::Hit hit = GetWorld().System<Physics>().CastSphere({projector.Position(), projector.Forward()},
                                                                     _spherecastRadius, CheckLength, filter);
    if (hit) {
        // The collider may sit on a child of the load, so the item is looked for upwards from it.
        CargoItem* item = hit.collider->Host().FindInParents<CargoItem>(true);
        if (!item) {
            if (CargoItem* last = _lastCargoItem.Get()) {
                craneProjector->ChangeProjectorState(ProjectorState::Neutral);
                last->SetDefaultOutline();
                _lastCargoItem = nullptr;
            }
            return;
        }
        // When the footprint slides straight from one load to another, the first gives up its
        // active outline here.
        if (CargoItem* last = _lastCargoItem.Get(); last && last != item) last->SetDefaultOutline();
        _lastCargoItem = item;
        // Only UnAvailable is refused; a load in that state falls through to the reset at the end.
        if (item->CurrentState().Get() != CargoState::UnAvailable) {
            _preparedState = PreparedCraneState::WithCargo;
            _onCorrectPosition.Raise();
            craneProjector->ChangeProjectorState(ProjectorState::Correct);
            item->SetActiveOutline();
            return;
        }
    }
    // Reached on a miss and for an unavailable load. In the second case _lastCargoItem is that
    // same load, so its outline is reset as well.
    if (CargoItem* last = _lastCargoItem.Get()) last->SetDefaultOutline();
    _lastCargoItem = nullptr;
    craneProjector->ChangeProjectorState(ProjectorState::Neutral);
}

void CarCraneController::CheckDrop() {
    // With no load or no points to cast from, the footprint keeps the state it has.
    if (_raycastPoints.empty() || !_currentItem) return;
    // Tests the load's points against the target zones, with the load's type passed along for the
    // zones that sort.
    const ProjectorState state = ZonesUnderLoad(GetWorld(), _raycastPoints, craneProjector->Projector()->Forward(),
                                                _loadedContainers, _currentItem->Type());
    if (state == ProjectorState::Correct) {
        // The prepared state tells how the crane will stand after the action: Empty after a drop,
        // WithCargo after a take.
        _preparedState = PreparedCraneState::Empty;
        _onCorrectPosition.Raise();
    }
    craneProjector->ChangeProjectorState(state);
}

// ---- searches

CargoContainer* CarCraneController::GetNearestContainer(const Containers& containers) const {
    return CargoSystem::NearestContainer(containers, jawRotator->Position());
}

// Searches the source zones only, so a load already delivered to a target zone is not found again.
CargoItem* CarCraneController::GetNearestCargoItem() const {
    return CargoSystem::NearestCargo(_unloadContainers, jawRotator->Position());
}

int CarCraneController::Layer(const char* name) const {
    return GetWorld().LayerIndex(name);
}

}  // namespace Game::CraneSystem
