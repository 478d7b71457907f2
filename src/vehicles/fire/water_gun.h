// The fire truck's water gun: a yaw pivot carrying a pitch pivot carrying the stream. `SetGun` swings it to a starting
// yaw, from which the stick's input moves aim targets within ±45° of yaw and ±22° of pitch; the pivots follow the
// targets at a set speed. While the water is on, a sphere is cast along the stream each frame: the stream is made as
// long as the hit is far, and a fire it rests on starts going out after `putOutDelay`, and stops when the stream
// leaves it. Turning the water off leaves a fire that is going out to go on: the water already in the air lands.
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "foundation/kit/values/min_max.h"

namespace Game::Fire {

class FirePlace;
class WaterStream;

/// A move of a pivot: how long it takes and how it eases; a curve without keys eases in and out.
struct AnimationInfo {
    static void Describe(Fields<AnimationInfo>& fields);
    float duration = 0.5f;  // s
    Curve curve;
};

class WaterGun final : public Component {
public:
    static void Describe(Fields<WaterGun>& fields);

    /// m the stream reaches at most.
    static constexpr float RaycastDistance = 20;

    Ref<SceneObject> horizontalRoot;  // turns about its local y
    Ref<SceneObject> verticalRoot;    // turns about its local x
    AnimationInfo setHorizontalAnimation;
    AnimationInfo resetHorizontalAnimation;
    AnimationInfo resetVerticalAnimation;
    Ref<WaterStream> waterStream;
    float putOutDelay = 0.1f;                       // s the stream rests on a fire before it starts going out
    float horizontalSpeed = 90;                     // degrees a second
    float verticalSpeed = 90;                       // degrees a second
    float sphereCastRadius = 0.1f;                  // m
    std::vector<std::string> layerMask{"Default"};  // what the stream can hit

    void SetGun(float yaw, Callback callback);
    void ResetGun(Callback callback);
    void EnableWater();
    void DisableWater();
    /// Moves the aim targets by degrees, within the limits.
    void UpdateAll(float x, float y);
    void ResetRotationParams();

    float OffsetByY() const { return _offsetByY; }
    float CurrentHorizontal() const { return _currentHorizontal; }
    float TargetHorizontal() const { return _targetHorizontal; }
    float CurrentVertical() const { return _currentVertical; }
    float TargetVertical() const { return _targetVertical; }
    FirePlace* CurrentFirePlace() const { return _currentFirePlace.Get(); }
    bool IsWaterOn() const { return _raycastDisposable.IsActive(); }
    bool IsAiming() const { return _rotationDisposable.IsActive(); }

private:
    void Aim();
    void CastStream();
    void LeaveCurrentFire();

    MinMaxFloat _verticalRange{-22, 22};
    MinMaxFloat _horizontalRange{-45, 45};
    float _offsetByY = 0;
    float _currentHorizontal = 0;
    float _targetHorizontal = 0;
    float _currentVertical = 0;
    float _targetVertical = 0;
    Ref<FirePlace> _currentFirePlace;
    Subscription _raycastDisposable;
    Subscription _rotationDisposable;
};

}  // namespace Game::Fire
