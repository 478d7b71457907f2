// The tow truck's button: the pick-up and put-down chains of TowTruckVehicleController, and the jaw frame's moves.
// Each step of a chain starts when the one before has ended; every tween and timer belongs to the work mode.
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "foundation/services/sound_output.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"
#include "vehicles/sound/vehicle_sound_settings.h"
#include "vehicles/tow/tow_item.h"
#include "vehicles/tow/tow_truck_vehicle_controller.h"

namespace Game::Vehicle {

using CraneSystem::ProjectorState;

namespace {

constexpr float TakeCastLength = 10;
constexpr float DropCastBack = 2;  // m behind the projector that the drop cast starts from

/// `value` with the sign of `like`, 0 counting as positive.
float WithSignOf(float value, float like) {
    // A half size takes its side from where the part already stands: a size of 4 gives 2 for a
    // part at 1.5 and -2 for one at -1.5.
    return like < 0 ? -std::abs(value) : std::abs(value);
}

/// The middle of the bounds' floor.
Vec3 AtBottom(const Bounds& bounds) {
    // A box from y 0 to 3 gives y 0, not the centre's 1.5, so the jaws are lowered to the floor.
    Vec3 point = bounds.Center();
    point.y = bounds.min.y;
    return point;
}

}  // namespace

// `_handlerType` picks the chain. Before set-up, or while CheckPoints has not put the footprint in
// the Correct state, a press calls back at once and moves nothing.
void TowTruckVehicleController::AdditionalButtonInput(Callback callback) {
    if (!_initialized || craneProjector->CurrentState() != ProjectorState::Correct) return callback();
    craneController->UnFreezeJoint();
    for (const Ref<Collider>& collider : jawColliders)
        if (collider) collider->SetEnabled(false);
    if (_handlerType == TowTruckHandlerType::UnloadCar)
        DropCar(std::move(callback));
    else
        TakeCar(std::move(callback));
}

// `then` runs once the frame both stands over the point and lines up with `forward`. The chains
// measure their lowering depth there, which needs the arm already over the spot.
void TowTruckVehicleController::ComeOver(Vec3 point, Vec3 forward, std::function<void()> then) {
    craneController->MoveFollowPoint(point, timeToCorrectPosition, [this, forward, then = std::move(then)] {
        craneController->RotateJaw(forward, timeToCorrectRotate, then);
    });
}

void TowTruckVehicleController::HideFootprint() {
    craneProjector->ChaneProjectorSize(1, 0, {}, hideProjectorTime);
    _towItem->SwitchEffect(false);
}

// Called again for each phase of a chain with that phase's pitch; one StopWinch after the last
// phase ends the sound.
void TowTruckVehicleController::Winch(float pitch) {
    VehicleSoundSettings* sounds = _soundSettings.Get();
    if (!sounds) return;
    sounds->StartCraneWinchSound();
    sounds->UpdateCraneWinchSound(pitch);
}

void TowTruckVehicleController::StopWinch() {
    if (VehicleSoundSettings* sounds = _soundSettings.Get()) sounds->StopCraneWinchSound();
}

void TowTruckVehicleController::PlayJaws() const {
    Game::Services::SoundOutput* sounds = Game::Services::SoundOutput::Current();
    if (sounds && jawSound) sounds->TryPlayAudio(AudioCategoryType::Effects, jawSound.Get());
}

// ---- pick-up

void TowTruckVehicleController::TakeCar(Callback callback) {
    // The pick-up is a nest of callbacks: come over the car, open wider, lower, close, attach the
    // car, raise. Later steps capture their values by copy because this function has returned
    // before they run.
    SceneObject& projector = *craneProjector->Projector();
    CastFilter filter;
    filter.layers = 1u << Layer("CargoItem");
    const Physics::Hit hit =
        GetWorld().System<Physics>().CastRay({projector.Position(), projector.Forward()}, TakeCastLength, filter);
    if (!hit) return callback();

    Collider& carCollider = *hit.collider;
    _targetCarCollider = &carCollider;
    // Read before the collider is switched off. It is the length the jaws keep when raised with
    // the car: a 1.5 m collider and an offset of 0.2 give 1.7.
    const float height = carCollider.WorldBounds().Size().y + jawHeightOffset;
    carCollider.SetEnabled(false);

    TowItem& item = *_towItem;
    const Vec3 liftPoint = item.Host().TransformPoint(item.AreaOffset());
    const Vec2 area = item.AreaSize();
    const Vec3 carForward = carCollider.Host().Forward();
    ComeOver(liftPoint, carForward, [this, liftPoint, area, height, callback = std::move(callback)] {
        HideFootprint();
        Winch(_soundSettings->ChangeSizePitch());
        // The extra width lets the frame pass the car's sides on its way down. An area of 2 by 4
        // with an offset of 0.5 opens to 2.5 by 4, then closes to 2 by 4.
        UpdateJawRange({area.x + jawWidthOffset, area.y}, [this, liftPoint, area, height, callback] {
            Winch(_soundSettings->DownWinchPitch());
            // Measured once the arm is over the car; before ComeOver the distance would also
            // contain the sideways gap.
            const float depth = glm::distance(liftPoint, carriage.checkDistancePoint->Position());
            UpdateJawLenght(depth, [this, area, height, callback] {
                Winch(_soundSettings->ChangeSizePitch());
                UpdateJawRange(area, [this, height, callback] {
                    PlayJaws();
                    Winch(_soundSettings->UpWinchPitch());
                    // Attached while the jaws are still down, so the next tween, which moves the
                    // transfer point, lifts the car along with them.
                    if (SceneObject* car = _targetCar.Get()) car->SetParent(carriage.carTransferPoint.Get());
                    _towItem->ChangeLayer(Layer("IgnoreProjector"));
                    UpdateJawLenght(height, [this, callback] {
                        StopWinch();
                        OnTakeCar.Raise();
                        callback();
                    });
                });
            });
        });
    });
}

// ---- put-down

void TowTruckVehicleController::DropCar(Callback callback) {
    SceneObject& projector = *craneProjector->Projector();
    CastFilter filter;
    filter.layers = 1u << Layer("CargoContainer");
    // Pulled back because a ray that begins inside a collider can miss it, and the projector may
    // already be within the container's volume. The cast still reaches 10 - 2 = 8 m ahead.
    const Vec3 from = projector.Position() - projector.Forward() * DropCastBack;
    const Physics::Hit hit = GetWorld().System<Physics>().CastRay({from, projector.Forward()}, TakeCastLength, filter);
    if (!hit) return callback();

    const Bounds bounds = hit.collider->WorldBounds();
    const Vec3 dropPoint = AtBottom(bounds);
    Ref<SceneObject> zone = &hit.collider->Host();
    const Vec2 area = _towItem->AreaSize();
    ComeOver(dropPoint, zone->Forward(), [this, dropPoint, zone, area, callback = std::move(callback)] {
        HideFootprint();
        Winch(_soundSettings->DownWinchPitch());
        const float depth = glm::distance(dropPoint, carriage.checkDistancePoint->Position());
        // The frame keeps its grip on the way down; the widening that follows is what frees the
        // car.
        UpdateJawLenght(depth, [this, zone, area, callback] {
            Winch(_soundSettings->ChangeSizePitch());
            UpdateJawRange({area.x + jawWidthOffset, area.y}, [this, zone, callback] {
                PlayJaws();
                if (SceneObject* car = _targetCar.Get()) car->SetParent(zone.Get());
                _towItem->ChangeLayer(Layer("CargoItem"));
                Winch(_soundSettings->UpWinchPitch());
                // With no car between the jaws they go up to zero length, and the frame returns to
                // defaultSize after that.
                UpdateJawLenght(0, [this, callback] {
                    Winch(_soundSettings->ChangeSizePitch());
                    UpdateJawRange(defaultSize, [this, callback] {
                        StopWinch();
                        OnDropCar.Raise();
                        callback();
                    });
                });
            });
        });
    });
}

// ---- the jaw frame

void TowTruckVehicleController::UpdateJawRange(Vec2 size, std::function<void()> callback) {
    struct Move {
        Ref<SceneObject> part;
        int axis;
        float from, to;
    };
    // Each part's start is taken from its present place, so the frame moves from its current size
    // without a jump.
    std::vector<Move> moves;
    for (const Ref<SceneObject>& part : carriage.forwardParts) {
        if (!part) continue;
        const float z = part->LocalPosition().z;
        moves.push_back({part, 2, z, WithSignOf(size.y / 2, z)});
    }
    for (const Ref<SceneObject>& part : carriage.sideParts) {
        if (!part) continue;
        const float x = part->LocalPosition().x;
        moves.push_back({part, 0, x, WithSignOf(size.x / 2, x)});
    }
    Tween(this, 0.f, 1.f, timeToChangeSize, [moves = std::move(moves)](const float& t) {
        for (const Move& move : moves) {
            SceneObject* part = move.part.Get();
            if (!part) continue;
            Vec3 at = part->LocalPosition();
            at[move.axis] = move.from + (move.to - move.from) * t;
            part->SetLocalPosition(at);
        }
    }).OnComplete(std::move(callback));
}

void TowTruckVehicleController::UpdateJawLenght(float length, std::function<void()> callback) {
    struct Jaw {
        Ref<SceneObject> jaw, expander;
        float fromY, toY, fromScale, toScale;
    };
    const float unit = _jawExpanderMeshSizeY;
    std::vector<Jaw> jaws;
    for (const JawInfo& info : jawInfos) {
        if (!info.jaw || !info.jawExpander) continue;
        // A positive length points down, and the expander is stretched to cover the jaw's offset.
        // With a unit of 1, an expander at y 0 and a length of 2, v is 0 - 0.5 - 2 = -2.5 and the
        // scale 2.5; a length of 0 gives -0.5 and 0.5.
        const float v = info.jawExpander->LocalPosition().y - unit / 2 - length;
        jaws.push_back({info.jaw, info.jawExpander, info.jaw->LocalPosition().y, v, info.jawExpander->LocalScale().y,
                        std::abs(v) / unit});
    }
    Ref<SceneObject> transfer = carriage.carTransferPoint;
    const float fromY = transfer->LocalPosition().y;
    Tween(this, 0.f, 1.f, timeToChangeLenght, [jaws = std::move(jaws), transfer, fromY, length](const float& t) {
        if (SceneObject* point = transfer.Get()) {
            Vec3 at = point->LocalPosition();
            // Moves in step with the jaws and ends at -length, so a car attached to this point
            // travels with them.
            at.y = fromY + (-length - fromY) * t;
            point->SetLocalPosition(at);
        }
        for (const Jaw& jaw : jaws) {
            if (!jaw.jaw || !jaw.expander) continue;
            Vec3 at = jaw.jaw->LocalPosition();
            at.y = jaw.fromY + (jaw.toY - jaw.fromY) * t;
            jaw.jaw->SetLocalPosition(at);
            Vec3 scale = jaw.expander->LocalScale();
            scale.y = jaw.fromScale + (jaw.toScale - jaw.fromScale) * t;
            jaw.expander->SetLocalScale(scale);
        }
    }).OnComplete(std::move(callback));
}

void TowTruckVehicleController::ForceSetSize(Vec2 size) {
    for (const Ref<SceneObject>& part : carriage.forwardParts) {
        if (!part) continue;
        Vec3 at = part->LocalPosition();
        at.z = WithSignOf(size.y / 2, at.z);
        part->SetLocalPosition(at);
    }
    for (const Ref<SceneObject>& part : carriage.sideParts) {
        if (!part) continue;
        Vec3 at = part->LocalPosition();
        at.x = WithSignOf(size.x / 2, at.x);
        part->SetLocalPosition(at);
    }
}

// Sets at once what UpdateJawLenght tweens, but with the opposite sign: -2 here gives the same
// pose as 2 there. The unit is worked out afresh because a skin change can call this before
// Initialize has stored it.
void TowTruckVehicleController::ForceSetLenght(float length) {
    const float unit = ExpanderUnit();
    for (const JawInfo& info : jawInfos) {
        if (!info.jaw || !info.jawExpander) continue;
        const float v = info.jawExpander->LocalPosition().y - (unit / 2 - length);
        Vec3 at = info.jaw->LocalPosition();
        at.y = v;
        info.jaw->SetLocalPosition(at);
        Vec3 scale = info.jawExpander->LocalScale();
        scale.y = std::abs(v) / unit;
        info.jawExpander->SetLocalScale(scale);
    }
}

void TowTruckVehicleController::ForceLoadCar(TowItem& car) {
    SceneObject* transfer = carriage.carTransferPoint.Get();
    if (!transfer) return;
    const Collider* bounds = car.Host().FindInChildren<Collider>(true);
    // Negative because ForceSetLenght takes down as negative: 1.5 and an offset of 0.2 give -1.7.
    // Without a collider just the offset counts.
    const float length = -((bounds ? bounds->WorldBounds().Size().y : 0) + jawHeightOffset);
    ForceSetLenght(length);
    ForceSetSize(car.AreaSize());
    Vec3 at = transfer->LocalPosition();
    at.y = length;
    transfer->SetLocalPosition(at);
    SceneObject& held = car.Host();
    held.SetParent(transfer);
    held.SetLocalPose(Vec3(0), NoRotation);
    const float drop = carriage.checkDistancePoint ? carriage.checkDistancePoint->LocalPosition().y : 0;
    held.SetLocalPosition({car.AreaOffset().x, drop, car.AreaOffset().z});
    held.SetRotation(Host().Rotation());
    car.ChangeLayer(Layer("IgnoreProjector"));
}

// Empties the frame at once, with no tween or event. The car becomes a sibling of the truck and no
// longer moves with it.
void TowTruckVehicleController::ForceUnloadCar(TowItem& car) {
    SceneObject* transfer = carriage.carTransferPoint.Get();
    if (!transfer) return;
    transfer->SetLocalPose(Vec3(0), NoRotation);
    ForceSetLenght(0);
    ForceSetSize(defaultSize);
    car.Host().SetParent(Host().Parent());
    car.ChangeLayer(Layer("CargoItem"));
}

}  // namespace Game::Vehicle
