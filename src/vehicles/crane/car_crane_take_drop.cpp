// The truck crane's action button: the take and the drop, each a chain of a hook move, a hook turn and winch moves,
// and the empty hook's trip on after a drop.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/services/sound_output.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_holder.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/crane/car_crane_controller.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace Game::CraneSystem {

using CargoSystem::CargoContainer;
using CargoSystem::CargoItem;
using CargoSystem::CargoState;

namespace {

constexpr float TakeCastLength = 10;  // m below the footprint that the take looks for cargo
// Reach in metres of both downward searches of a drop: the ray that looks for the zone under the
// footprint, and the rays that look for cargo already lying under the load.
constexpr float DropCastLength = 100;

/// Half the larger of a load's sizes over the ground: how much wider the inner circle grows while it hangs.
float HalfFootprint(const Collider& bounds) {
    const Vec3 size = bounds.WorldBounds().Size();
    return std::max(size.x, size.z) / 2;
}

}  // namespace

// The dashboard's button stays locked until the callback runs, so an early exit has to call it as
// well. A footprint in any state but Correct unlocks the button at once and changes nothing else.
void CarCraneController::AdditionalButtonInput(Callback callback) {
    // The empty hook's trip on ends before anything else moves it.
    if (_craneState == CraneControllerState::AutoMoving) StopAutoMove();
    if (!craneProjector || craneProjector->CurrentState() != ProjectorState::Correct) return callback();
    // The footprint shrinks away for the whole chain. NothingDone, AfterTake and AfterDrop grow it
    // back, so a new way out of a take or drop has to end in one of them.
    craneProjector->ChaneProjectorSize(1, 0, {}, changeProjectorSizeTime);
    _currentItem ? DropCargo(std::move(callback)) : TakeCargo(std::move(callback));
}

// Leaves the crane state alone, so a refused drop goes on carrying its load. The footprint that
// grows back is the load's while one hangs, otherwise the empty hook's.
void CarCraneController::NothingDone(const Callback& callback) {
    if (CargoItem* item = _currentItem.Get())
        GrowFootprint(item->ProjectorInfo(), &item->Host());
    else
        GrowFootprint(projectorInfo.Get(), jawRotator.Get());
    callback();
}

void CarCraneController::GrowFootprint(ProjectorInfo* footprint, SceneObject* target) {
    // An item without its own footprint data borrows the empty hook's, but the footprint still
    // follows the given target.
    craneProjector->ChangeProjectorInfo(footprint ? footprint : projectorInfo.Get());
    craneProjector->ChangeProjectorTarget(target);
    craneProjector->ChaneProjectorSize(0, 1, {}, changeProjectorSizeTime);
}

// ---- take

void CarCraneController::TakeCargo(Callback callback) {
    SceneObject& projector = *craneProjector->Projector();
    CastFilter filter;
    filter.layers = 1u << Layer("CargoItem");
    // The sphere starts at the footprint and runs along its forward axis, which points down at the
    // ground.
    const Physics::Hit hit = GetWorld().System<Physics>().CastSphere({projector.Position(), projector.Forward()},
                                                                     _spherecastRadius, TakeCastLength, filter);
    if (!hit) return AfterTake(callback);
    // A hit on a collider that belongs to a body is traced to the body's object, because the item
    // component is looked for there and the collider may sit on a child.
    SceneObject& hitObject = hit.body ? hit.body->Host() : hit.collider->Host();
    CargoItem* item = hitObject.Find<CargoItem>();
    // Cargo that is in any state but Available is refused. Since _currentItem is still empty here,
    // AfterTake puts the crane back to Movement and restores the footprint.
    if (!item || item->CurrentState().Get() != CargoState::Available) {
        Log::Error("{} prevent sphere cast", hitObject.Name());
        return AfterTake(callback);
    }
    if (!item->BoundsCollider()) {
        Log::Error("{}: the cargo item has no bounds collider", item->Host().Path());
        return AfterTake(callback);
    }

    // The sources' highlight goes off while the crane is busy with a load; AfterDrop switches it
    // on again.
    for (const Ref<CargoContainer>& source : _unloadContainers) source->SwitchCargoEffect(false);
    _craneState = CraneControllerState::TakeCargo;
    _currentItem = item;
    _cargoBoundsCollider = item->BoundsCollider();
    _currentCargoHolder = item->CargoHolder();
    if (Body* own = item->Host().Find<Body>()) {
        // Braced values are evaluated from left to right, so mass and drags are read before the
        // item gives up its body, and all of it happens before the body is destroyed. An item
        // without a body leaves the record empty, and ReleaseLoad then adds none.
        _cargoRigidbodyInfos = CargoRigidbodyInfo{&item->Host(), own->Mass(), own->Drag(), own->AngularDrag(),
                                                  item->TryRemoveRigidbody(*own)};
        GetWorld().Destroy(own);
    }

    const SceneObject* grip = _currentCargoHolder ? _currentCargoHolder->Holder() : nullptr;
    const Vec3 gripAt = grip ? grip->Position() : item->Host().Position();
    // Without a holder the rope goes down to the height where the sphere touched the cargo, not to
    // the item's origin, which may lie at another height.
    const float gripY = grip ? grip->Position().y : hit.point.y;
    Ref<CargoItem> taken = item;
    // Move, turn and lowering run one after another over many frames, so the item is checked again
    // at the start of each step in case it was destroyed meanwhile. With the header's default
    // times the load hangs after 0.3 + 0.3 + 0.6 = 1.2 s, and the button is freed 0.3 s later.
    MoveFollowPoint(gripAt, correctPositionTime, [this, taken, gripY, callback] {
        if (!taken) return AfterTake(callback);
        RotateJaw(taken->Host().Forward(), Vec3(0), correctRotationTime, [this, taken, gripY, callback] {
            if (!taken) return AfterTake(callback);
            // Rope length from the reference height to the grip: with the point at 8 m and the
            // grip at 2.5 m, the rope is let out to 5.5 m.
            const float drop = std::abs(takeCargoPoint->Position().y - gripY);
            ChangeJawHandlerLenght(drop, changeHandlerLenghtTime, [this, taken, callback] {
                if (taken)
                    HangLoad(*taken, callback);
                else
                    AfterTake(callback);
            });
        });
    });
}

void CarCraneController::HangLoad(CargoItem& item, Callback callback) {
    if (ParticleSystem* effect = takeFX.Get()) effect->Play();
    // Off the CargoItem layer, the hanging load is not hit by the rays LowerLoad casts down for
    // cargo beneath it. ReleaseLoad puts the layer back.
    item.ChangeLayer(Layer("IgnoreProjector"));
    item.StartTransportation();
    item.Host().SetParent(jawRotator.Get());
    // The source is looked up before any listener runs, so a listener that takes the item out of
    // its zone still receives that zone.
    OnTakeCargo.Raise(item, SourceOf(item));
    // The amount is remembered, not measured again at the drop, because the load's box changes as
    // it turns. A load 6 m by 2.4 m adds 3 m, so a minimum of 5 m becomes 8 m until ReleaseLoad
    // subtracts the same 3 m.
    _addedRange = HalfFootprint(*_cargoBoundsCollider);
    craneRange.min += _addedRange;

    // The ray points go with the footprint, level under the hook; their root's z runs along the jaw's right, where
    // the load's length lies.
    SceneObject& projector = *craneProjector->Projector();
    _raycastsRoot = item.RaycastsRoot();
    if (SceneObject* rays = _raycastsRoot.Get()) {
        rays->SetParent(&projector);
        rays->SetLocalPosition(Vec3(0));
        rays->SetRotation(LookRotation(projector.Right(), projector.Forward()));
    }
    _raycastPoints = item.RaycastPoints();

    _afterTake = After(delayAfterTake, [this, callback = std::move(callback)] {
        // RotateJaw made the hook assembly kinematic; from here it swings again, now with the
        // load.
        jawRoot->SetKinematic(false);
        const float height = _cargoBoundsCollider ? _cargoBoundsCollider->WorldBounds().Size().y : 0;
        _jawHeightOffset = 2 * height;
        // The rope is wound to the load's own height in at least changeHandlerLenghtTime: a 1.5 m
        // load takes 1.5 s, a 0.4 m one the default 0.6 s. The callback does not wait for the
        // winch.
        ChangeJawHandlerLenght(height, std::max(height, changeHandlerLenghtTime), {});
        AfterTake(callback);
    });
}

void CarCraneController::AfterTake(const Callback& callback) {
    // If the job ended while the chain ran, only the button is released; setting a state here
    // would bring the finished crane back to work.
    if (_craneState == CraneControllerState::Finish) return callback();
    if (!_currentItem) {
        _craneState = CraneControllerState::Movement;
        return NothingDone(callback);
    }
    _craneState = CraneControllerState::TransferCargo;
    ChangeProjectorState();
    GrowFootprint(_currentItem->ProjectorInfo(), &_currentItem->Host());
    callback();
}

CargoContainer* CarCraneController::SourceOf(const CargoItem& item) const {
    for (const Ref<CargoContainer>& source : _unloadContainers)
        if (source->ContainsCargo(item)) return source.Get();
    return nullptr;
}

// ---- drop

void CarCraneController::DropCargo(Callback callback) {
    SceneObject& projector = *craneProjector->Projector();
    CastFilter filter;
    filter.layers = 1u << Layer("CargoContainer");
    const Physics::Hit hit =
        GetWorld().System<Physics>().CastRay({projector.Position(), projector.Forward()}, DropCastLength, filter);
    // The collider that was hit may be a child of the zone, so the container is searched for up
    // the hierarchy.
    CargoContainer* container = hit ? hit.collider->Host().FindInParents<CargoContainer>(true) : nullptr;
    // A load whose footprint straddles two zones has nothing under its centre: it stays on the hook, as it was.
    if (!container) return NothingDone(callback);

    _craneState = CraneControllerState::DropCargo;
    const Vec3 dropPoint = container->GetDropPoint(hit.point);
    craneProjector->ChangeProjectorPosition(Vec3(0));
    Ref<CargoContainer> zone = container;
    // The collider is kept beside the zone because its lower edge serves as the floor height in
    // LowerLoad.
    Ref<Collider> area = hit.collider;
    MoveFollowPoint(dropPoint, correctPositionTime, [this, zone, area, callback] {
        if (!zone || !area || !_currentItem) return AfterDrop(callback);
        // Turns the load's axis parallel to the zone's, whichever way round is nearer, while the
        // hook takes the angles of the hook point instead of the zero angles used for a take.
        RotateJaw(zone->Host().Forward(), endCranePoint->Host().EulerAngles(), correctRotationTime,
                  [this, zone, area, callback] {
                      if (zone && area && _currentItem)
                          LowerLoad(*zone, *area, callback);
                      else
                          AfterDrop(callback);
                  });
    });
}

void CarCraneController::LowerLoad(CargoContainer& container, const Collider& area, Callback callback) {
    Ref<CargoContainer> zone = &container;
    auto release = [this, zone, callback] {
        if (zone && _currentItem)
            ReleaseLoad(*zone, callback);
        else
            AfterDrop(callback);
    };
    const Collider* bounds = _cargoBoundsCollider.Get();
    // With no bounds the distance to the floor can't be measured, so the load is released where it
    // hangs.
    if (!bounds) return release();

    // The load comes to rest on the highest of the loads already under its footprint, or on the zone's floor.
    float level = area.WorldBounds().min.y;
    const Bounds load = bounds->WorldBounds();
    const Vec3 down = craneProjector->Projector()->Forward();
    CastFilter filter;
    filter.layers = 1u << Layer("CargoItem");
    Physics& physics = GetWorld().System<Physics>();
    for (const Ref<SceneObject>& ray : _raycastPoints) {
        const SceneObject* point = ray.Get();
        if (!point) continue;
        // The points lie at the footprint's level, so their rays are lifted to the load's height
        // to start above cargo stacked below.
        const Vec3 from = AtHeight(point->Position(), _currentItem->Host().Position().y);
        if (const Physics::Hit below = physics.CastRay({from, down}, DropCastLength, filter))
            level = std::max(level, below.collider->WorldBounds().max.y);
    }
    // The length is absolute, so the gap is added to the rope already out. With 1.5 m out, the
    // load's underside at 6 m, the floor at 0.2 m and cargo reaching 1.4 m, the gap is 4.6 m and
    // the rope runs to 6.1 m.
    ChangeJawHandlerLenght(_jawLenghtOffset + std::abs(load.min.y - level), changeHandlerLenghtTime, release);
}

// Needs _currentItem to be set; the callers check it just before.
void CarCraneController::ReleaseLoad(CargoContainer& container, Callback callback) {
    CargoItem& item = *_currentItem;
    if (CargoSystem::CargoHolder* holder = _currentCargoHolder.Get()) holder->Hide();
    _currentCargoHolder = nullptr;
    if (const Template* effect = dropFX.Get()) {
        if (!_dropFXRoot) _dropFXRoot = &GetWorld().Instantiate(*effect);
        _dropFXRoot->SetPosition(item.Host().Position());
        if (auto* particles = _dropFXRoot->FindInChildren<ParticleSystem>(true)) particles->Play();
    }
    if (Game::Services::SoundOutput* sounds = Game::Services::SoundOutput::Current(); sounds && dropSound)
        sounds->TryPlayAudio(AudioCategoryType::Effects, dropSound.Get());
    jawRoot->SetKinematic(false);
    if (_cargoRigidbodyInfos) {
        if (SceneObject* root = _cargoRigidbodyInfos->rigidbodyRoot.Get()) {
            Body* body = root->Add<Body>();
            if (_cargoRigidbodyInfos->isCargoRigidbody) item.AddRigidBody(*body);
            body->SetMass(_cargoRigidbodyInfos->mass);
            body->SetDrag(_cargoRigidbodyInfos->drag);
            body->SetAngularDrag(_cargoRigidbodyInfos->angularDrag);
        }
        // Cleared so that a later item that had no body is not given this one's.
        _cargoRigidbodyInfos.reset();
    }
    item.ChangeLayer(Layer("CargoItem"));
    item.FinishTransportation();
    item.Host().SetParent(item.InitRoot());
    // Raised before the fields below are cleared, so CurrentItem() still returns the load to
    // listeners.
    OnDropCargo.Raise(item, &container);

    _raycastPoints.clear();
    if (SceneObject* rays = _raycastsRoot.Get()) {
        rays->SetParent(&item.Host());
        // The ray points' root was placed and turned to suit the footprint, so its pose and scale
        // are reset when it returns to the item.
        rays->SetLocalPose(Vec3(0), NoRotation);
        rays->SetLocalScale(Vec3(1));
    }
    _raycastsRoot = nullptr;
    _currentItem = nullptr;
    _cargoBoundsCollider = nullptr;
    _nearestContainer = nullptr;
    _prefRotateCargoFactor = 0;
    _jawHeightOffset = 0;
    craneRange.min -= _addedRange;
    _addedRange = 0;
    // The button stays locked while the empty rope winds back up, as AfterDrop runs only when that
    // ends.
    ChangeJawHandlerLenght(0, changeHandlerLenghtTime, [this, callback = std::move(callback)] { AfterDrop(callback); });
}

void CarCraneController::AfterDrop(const Callback& callback) {
    if (_craneState == CraneControllerState::Finish) return callback();
    // The callback below doesn't wait for the trip, so the player can press again while the hook
    // is travelling; AdditionalButtonInput then stops it.
    StartAutoMove();
    ChangeProjectorState();
    GrowFootprint(projectorInfo.Get(), jawRotator.Get());
    for (const Ref<CargoContainer>& source : _unloadContainers) source->SwitchCargoEffect(true);
    callback();
}

// ---- the empty hook's trip on

void CarCraneController::StartAutoMove() {
    const Vec3 goal = AutoMovingGoal();
    _craneState = CraneControllerState::AutoMoving;
    // Time is distance over speed, so 12 m at 4 m/s takes 3 s. The check in the end callback keeps
    // a state set by something else meanwhile from being overwritten with Movement.
    MoveFollowPoint(goal, glm::distance(goal, jawRotator->Position()) / autoMovingSpeed, [this] {
        if (_craneState == CraneControllerState::AutoMoving) _craneState = CraneControllerState::Movement;
    });
}

void CarCraneController::StopAutoMove() {
    _moveFollowPoint.Kill();
}

// When no source or cargo is found, or no trip is set, the goal is the hook's present place and
// the trip takes no time.
Vec3 CarCraneController::AutoMovingGoal() const {
    const Vec3 here = jawRotator->Position();
    switch (_autoMovingType) {
        case Core::AutoMovingCraneType::OnNearestContainer:
            if (const CargoContainer* source = GetNearestContainer(_unloadContainers)) return source->Host().Position();
            return here;
        case Core::AutoMovingCraneType::OnNearestCargo:
            if (const CargoItem* item = GetNearestCargoItem()) return item->Host().Position();
            return here;
        case Core::AutoMovingCraneType::OnStartPoint: return _startCranePoint;
        default: return here;
    }
}

// ---- moves

void CarCraneController::MoveFollowPoint(const Vec3& position, float time, std::function<void()> done) {
    const Vec3 start = _targetFollowPoint;
    // Each step is computed from the fixed start, not from the last pushed-out point, so the hook
    // returns to the straight line once past the inner circle. A goal inside the circle leaves it
    // at the edge.
    _moveFollowPoint = Tween(this, 0.0f, 1.0f, time, [this, start, position](float t) {
                           _targetFollowPoint = OutsideInnerCircle(start + (position - start) * Clamp01(t));
                       }).OnKill(std::move(done));
}

Vec3 CarCraneController::OutsideInnerCircle(const Vec3& point) const {
    // A trip across the truck goes round the inner circle, as the stick would take it, not over the cab.
    const Vec3 center = craneRoot->Position();
    // Distance is measured level with the turntable and the point's height is put back at the end.
    // With the centre at (0, 1, 0) and a minimum of 5, the point (3, 7, 0) becomes (5, 7, 0).
    const Vec3 out = AtHeight(point, center.y) - center;
    const float distance = glm::length(out);
    if (distance >= craneRange.min) return point;
    // A point on the turntable's axis has no direction of its own, and dividing by its distance
    // would give invalid numbers, so the turntable's forward is used.
    const Vec3 direction = distance > 1e-5f ? out / distance : craneRoot->Forward();
    return AtHeight(center + direction * craneRange.min, point.y);
}

void CarCraneController::RotateJaw(const Vec3& forward, const Vec3& eulerAngles, float time,
                                   std::function<void()> done) {
    // Kinematic, so that physics doesn't swing the hook against the turn. It stays so after the
    // turn ends, until the take or the release lets it go.
    jawRoot->SetKinematic(true);
    SceneObject* hook = &jawRoot->Host();
    SceneObject* rotator = jawRotator.Get();
    Tween(
        this, [hook] { return hook->Rotation(); }, [hook](const Quat& now) { hook->SetRotation(now); },
        FromEuler(eulerAngles), time);
    // A load may face either way along its axis, so the nearer one is taken and the hook turns 90
    // degrees at most: a target 170 degrees away becomes a turn of 10 degrees the other way.
    const Vec3 facing = glm::dot(forward, rotator->Forward()) < 0 ? -forward : forward;
    Tween(
        this, [rotator] { return rotator->Rotation(); }, [rotator](const Quat& now) { rotator->SetRotation(now); },
        LookRotation(facing), time)
        .OnComplete(std::move(done));
}

void CarCraneController::ChangeJawHandlerLenght(float length, float time, std::function<void()> done) {
    if (_soundSettings) _soundSettings->StartCraneWinchSound();
    // The next step starts only when the rope has reached its length; done may be empty, as after
    // hanging a load.
    Tween(this, &_jawLenghtOffset, length, time).OnComplete([this, done = std::move(done)] {
        if (_soundSettings) _soundSettings->StopCraneWinchSound();
        if (done) done();
    });
}

}  // namespace Game::CraneSystem
