/*
 * Aims the gun and lets the water work on whatever the stream hits. SetGun swings the yaw pivot
 * and only then starts Aim, which each frame moves the pivots towards the targets UpdateAll sets;
 * ResetGun ends the aiming and turns both pivots back. EnableWater starts CastStream, which each
 * frame sets the stream's length and keeps _currentFirePlace as the fire the stream rests on.
 * Aiming and casting have a handle each, so either runs without the other.
 */
#include "vehicles/fire/water_gun.h"

#include <memory>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "vehicles/fire/fire_place.h"
#include "vehicles/fire/water_stream.h"

namespace Game::Fire {

namespace {

/// Turns `pivot`'s local rotation to `to` over the move, the shortest way; `done` runs once it is there.
void TurnPivot(const Component& owner, SceneObject* pivot, const Quat& to, const AnimationInfo& move,
               std::function<void()> done) {
    // A missing pivot counts as already there, so callers waiting on done still go on.
    if (!pivot) {
        done();
        return;
    }
    auto tween = Tween(
        &owner, [pivot] { return pivot->LocalRotation(); }, [pivot](const Quat& now) { pivot->SetLocalRotation(now); },
        to, move.duration);
    if (move.curve.keys.empty()) {
        tween.SetEase(Ease::InOutSine);
    } else {
        tween.SetEase(move.curve);
    }
    tween.OnComplete(std::move(done));
}

}  // namespace

void AnimationInfo::Describe(Fields<AnimationInfo>& fields) {
    fields.Optional("duration", &AnimationInfo::duration);
    fields.Optional("curve", &AnimationInfo::curve);
}

void WaterGun::Describe(Fields<WaterGun>& fields) {
    fields.Inherit<Component>();
    fields.Required("horizontalRoot", &WaterGun::horizontalRoot);
    fields.Required("verticalRoot", &WaterGun::verticalRoot);
    fields.Optional("setHorizontalAnimation", &WaterGun::setHorizontalAnimation);
    fields.Optional("resetHorizontalAnimation", &WaterGun::resetHorizontalAnimation);
    fields.Optional("resetVerticalAnimation", &WaterGun::resetVerticalAnimation);
    fields.Required("waterStream", &WaterGun::waterStream);
    fields.Optional("putOutDelay", &WaterGun::putOutDelay);
    fields.Optional("horizontalSpeed", &WaterGun::horizontalSpeed);
    fields.Optional("verticalSpeed", &WaterGun::verticalSpeed);
    fields.Optional("sphereCastRadius", &WaterGun::sphereCastRadius);
    fields.Optional("layerMask", &WaterGun::layerMask);
}

void WaterGun::ResetRotationParams() {
    _offsetByY = 0;
    _currentHorizontal = _targetHorizontal = 0;
    _currentVertical = _targetVertical = 0;
    _rotationDisposable.Cancel();
}

void WaterGun::SetGun(float yaw, Callback callback) {
    // Ends any aiming first, since Aim would write the same pivot the move is turning. Current and
    // target angles restart at 0, so Aim later takes over at the starting yaw.
    ResetRotationParams();
    // Takes the short way round: 270 becomes -90, and the aim limits then span -135 to -45
    // degrees.
    if (yaw > 180) yaw -= 360;
    _offsetByY = yaw;
    TurnPivot(*this, horizontalRoot.Get(), FromEuler({0, yaw, 0}), setHorizontalAnimation, [this, callback] {
        _rotationDisposable = EveryFrame([this] { Aim(); });
        callback();
    });
}

void WaterGun::Aim() {
    const float seconds = GetWorld().Time().deltaTime;
    // At 90 degrees a second a frame of 0.02 s turns at most 1.8 degrees, and MoveTowards stops at
    // the target instead of passing it.
    _currentHorizontal = MoveTowards(_currentHorizontal, _targetHorizontal, horizontalSpeed * seconds);
    if (SceneObject* yaw = horizontalRoot.Get()) {
        Vec3 angles = yaw->LocalEulerAngles();
        angles.y = _currentHorizontal + _offsetByY;
        yaw->SetLocalEulerAngles(angles);
    }
    _currentVertical = MoveTowards(_currentVertical, _targetVertical, verticalSpeed * seconds);
    if (SceneObject* pitch = verticalRoot.Get()) {
        Vec3 angles = pitch->LocalEulerAngles();
        angles.x = _currentVertical;
        pitch->SetLocalEulerAngles(angles);
    }
}

void WaterGun::UpdateAll(float x, float y) {
    // Clamping the target itself keeps input past the limit from piling up: 40 + 10 stays at 45,
    // and a following -5 gives 40 at once.
    _targetHorizontal = _horizontalRange.Clamp(_targetHorizontal + x);
    _targetVertical = _verticalRange.Clamp(_targetVertical + y);
}

void WaterGun::ResetGun(Callback callback) {
    ResetRotationParams();
    // Shared by both copies of the callback below, so the caller hears once, after the later of
    // the two pivots is back.
    auto waiting = std::make_shared<int>(2);
    auto arrived = [waiting, callback] {
        if (--*waiting == 0) callback();
    };
    TurnPivot(*this, horizontalRoot.Get(), NoRotation, resetHorizontalAnimation, arrived);
    TurnPivot(*this, verticalRoot.Get(), NoRotation, resetVerticalAnimation, arrived);
}

void WaterGun::EnableWater() {
    if (WaterStream* stream = waterStream.Get()) stream->Play();
    _raycastDisposable = EveryFrame([this] { CastStream(); });
}

void WaterGun::DisableWater() {
    if (WaterStream* stream = waterStream.Get()) stream->Stop();
    _raycastDisposable.Cancel();
}

void WaterGun::LeaveCurrentFire() {
    if (FirePlace* fire = _currentFirePlace.Get()) fire->FinishPutOut();
    _currentFirePlace = nullptr;
}

void WaterGun::CastStream() {
    WaterStream* stream = waterStream.Get();
    if (!stream) return;
    World& world = GetWorld();
    CastFilter filter;
    // Starts from no layers, and each name then adds its own bit: index 3 adds 8.
    filter.layers = 0;
    for (const std::string& layer : layerMask) filter.layers |= 1u << world.LayerIndex(layer);
    const SceneObject& nozzle = stream->Host();
    const Vec3 from = nozzle.Position();
    const Physics::Hit hit =
        world.System<Physics>().CastSphere({from, nozzle.Forward()}, sphereCastRadius, RaycastDistance, filter);
    if (!hit) {
        stream->Init(RaycastDistance);
        LeaveCurrentFire();
        return;
    }
    stream->Init(glm::length(hit.point - from));
    FirePlace* fire = hit.collider->Host().FindInParents<FirePlace>();
    // Without this test, resting on a fire would leave and begin it every frame, and the delay
    // would start over each time.
    if (fire == _currentFirePlace.Get()) return;
    LeaveCurrentFire();
    if (!fire) return;
    _currentFirePlace = fire;
    fire->BeginPutOut(putOutDelay);
}

}  // namespace Game::Fire
