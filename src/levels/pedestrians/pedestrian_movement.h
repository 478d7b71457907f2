// How a pedestrian walks its route: it takes the route's next command, stands for the command's delay, turns
// towards the destination at a turning speed that gathers as it walks and walks along its own forward axis, so it
// walks curves while it turns, at a pace that gathers and fades the same way between a slow and a fast speed drawn
// for it. The walk cycle follows the pace. Arriving it takes the next command; at the end of a OneTime route it stops
// and, with `UseDestruction`, fades away.
//
// A start waits 0.1 s after "Walking" is set, and starts only if the pedestrian may still move then. People walk
// upright: turning and walking are level, and the height follows the destination's as the distance closes. A
// pedestrian without a walkable route is reported and stands still.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "foundation/kit/values/min_max.h"
#include "levels/pedestrians/pedestrian_path.h"

class Animator;

namespace Game::Pedestrians {

class PedestrianMovement final : public Component {
public:
    static void Describe(Fields<PedestrianMovement>& fields);

    /// s between "Walking" and the first step.
    static constexpr float StartDelay = 0.1f;

    Ref<SceneObject> movementTransform;
    Ref<Animator> animator;
    Ref<Path> path;
    MinMaxFloat movementSpeedMin{1.2f, 1.3f};  // m/s: the range of the slow pace
    MinMaxFloat movementSpeedMax{1.5f, 1.7f};  // m/s: of the fast pace
    float movementAcceleration = 1;            // of the speed factor, a second
    Curve movementAccelerationCurve;           // speed factor to the share of the way from slow to fast
    MinMaxFloat rotationSpeedLimits{2, 5};     // rad/s
    float rotationAcceleration = 1;
    Curve rotationAccelerationCurve;

    bool CanMove = true;
    bool UseDestruction = true;

    bool IsMoving() const { return _isMoving; }
    const std::optional<Vec3>& CurrentDestination() const { return _currentDestination; }
    float CurrentMovementSpeed() const { return _currentMovementSpeed; }
    const MinMaxFloat& MovementSpeedLimits() const { return _movementSpeedLimits; }

    void SetPath(Path* route) { path = route; }
    /// Takes the route's next command and acts on it.
    void SetNextCommand();
    /// Sets off for the destination, 0.1 s after "Walking", when it may move and has somewhere to go.
    void StartMoving();
    /// Stands where it is, keeping its destination for a later start.
    void StopMoving();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void TakeCommand(int skipped);
    void SetDestination(const Path::PedestrianCommand& command, int skipped);
    void Stand();
    SceneObject& Moved() const;
    void Turn(SceneObject& moved, const Vec3& destination, float seconds);
    void Walk(SceneObject& moved, const Vec3& destination, float seconds);

    MinMaxFloat _movementSpeedLimits;
    std::optional<Vec3> _currentDestination;
    float _currentMovementSpeed = 0;
    float _currentMovementSpeedFactor = 0;
    float _currentRotationSpeed = 0;
    float _currentRotationSpeedFactor = 0;
    float _defaultAnimatorSpeed = 1;
    bool _isMoving = false;
    bool _reportedNoRoute = false;
    Subscription _commandDisposable;
    Subscription _startTimer;
};

}  // namespace Game::Pedestrians
