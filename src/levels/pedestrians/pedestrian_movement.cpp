/*
 * Walks a person along a Path, one command at a time. TakeCommand fetches a command,
 * SetDestination turns it into a point, and StartMoving sets off after a short delay; OnFrame then
 * turns and steps until Walk arrives and asks for the next command. The destination, _isMoving and
 * the start timer together describe the state: Stand clears all three, while StopMoving keeps the
 * destination.
 */
#include "levels/pedestrians/pedestrian_movement.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "levels/pedestrians/pedestrian.h"

namespace Game::Pedestrians {

namespace {

/// The level direction from `from` to `to`; zero within 1e-5 m.
Vec3 LevelDirection(const Vec3& from, const Vec3& to) {
    Vec3 d = to - from;
    d.y = 0;
    const float length = glm::length(d);
    return length > 1e-5f ? d / length : Vec3(0);
}

float LevelDistance(const Vec3& from, const Vec3& to) {
    return glm::length(Vec2(to.x - from.x, to.z - from.z));
}

/// A factor that grows while `rising` and shrinks otherwise, and what its curve makes of it within the limits.
float Gather(float& factor, bool rising, float acceleration, float seconds, const Curve& curve,
             const MinMaxFloat& limits) {
    // With acceleration 2, a frame of 0.1 s lifts a factor of 0.5 to 0.7; without curve keys,
    // limits of 1 to 3 then give 2.4.
    factor = Clamp01(factor + (rising ? 1 : -1) * acceleration * seconds);
    const float share = curve.keys.empty() ? factor : Clamp01(curve.Evaluate(factor));
    return limits.min + (limits.max - limits.min) * share;
}

}  // namespace

void PedestrianMovement::Describe(Fields<PedestrianMovement>& fields) {
    fields.Inherit<Component>();
    fields.Optional("movementTransform", &PedestrianMovement::movementTransform);
    fields.Optional("animator", &PedestrianMovement::animator);
    fields.Optional("path", &PedestrianMovement::path);
    fields.Optional("movementSpeedMin", &PedestrianMovement::movementSpeedMin);
    fields.Optional("movementSpeedMax", &PedestrianMovement::movementSpeedMax);
    fields.Optional("movementAcceleration", &PedestrianMovement::movementAcceleration);
    fields.Optional("movementAccelerationCurve", &PedestrianMovement::movementAccelerationCurve);
    fields.Optional("rotationSpeedLimits", &PedestrianMovement::rotationSpeedLimits);
    fields.Optional("rotationAcceleration", &PedestrianMovement::rotationAcceleration);
    fields.Optional("rotationAccelerationCurve", &PedestrianMovement::rotationAccelerationCurve);
    fields.Method("SetNextCommand", &PedestrianMovement::SetNextCommand);
    fields.Method("StopMoving", &PedestrianMovement::StopMoving);
}

void PedestrianMovement::OnCreate() {
    // Both limits are drawn once for each person, so members of a group walk at their own paces.
    _movementSpeedLimits = {movementSpeedMin.Random(), movementSpeedMax.Random()};
    _currentMovementSpeed = _movementSpeedLimits.min;
    _currentRotationSpeed = rotationSpeedLimits.min;
    // Kept because OnFrame overwrites the animator's speed; StopMoving puts this one back for the
    // idle animation.
    if (const Animator* played = animator.Get()) _defaultAnimatorSpeed = played->speed;
}

SceneObject& PedestrianMovement::Moved() const {
    SceneObject* moved = movementTransform.Get();
    return moved ? *moved : Host();
}

void PedestrianMovement::SetNextCommand() {
    TakeCommand(0);
}

void PedestrianMovement::TakeCommand(int skipped) {
    Path* route = path.Get();
    if (!route || !route->IsWalkable()) {
        // Reported once, since every further command request would otherwise log the same error.
        if (!_reportedNoRoute) Log::Error("{}: the pedestrian has no route it can walk", Component::Describe());
        _reportedNoRoute = true;
        Stand();
        return;
    }
    Path::PedestrianCommand command;
    if (!route->TryGetNextCommand(command)) {
        Stand();
        if (UseDestruction) {
            if (Pedestrian* pedestrian = Host().Find<Pedestrian>()) pedestrian->StartDestruction();
        }
        return;
    }
    if (command.delay > 0) {
        StopMoving();
        // The command is captured by value because the local one is gone when the delay ends;
        // `skipped` travels along so that the count of empty commands goes on.
        _commandDisposable = After(command.delay, [this, command, skipped] { SetDestination(command, skipped); });
    } else {
        SetDestination(command, skipped);
    }
}

void PedestrianMovement::SetDestination(const Path::PedestrianCommand& command, int skipped) {
    const SceneObject* destination = command.destination.Get();
    if (!destination) {
        // A walkable route has a destination among any of its turns' worth of commands.
        const Path* route = path.Get();
        // Bounds the search for a usable command: with 4 commands in the route, the ninth empty
        // one in a row makes the person stand instead of recursing on.
        if (route && skipped < 2 * static_cast<int>(route->commands.size())) {
            TakeCommand(skipped + 1);
        } else {
            Stand();
        }
        return;
    }
    // The position is copied, so a destination object that moves later is not followed.
    _currentDestination = destination->Position();
    StartMoving();
}

void PedestrianMovement::Stand() {
    _currentDestination.reset();
    StopMoving();
}

void PedestrianMovement::StartMoving() {
    // A person already walking or about to walk just takes the new destination, without a second
    // Walking trigger.
    if (_isMoving || _startTimer.IsActive() || !CanMove || !_currentDestination) return;
    if (Animator* played = animator.Get()) played->SetTrigger("Walking");
    _startTimer = After(StartDelay, [this] {
        // Marks the timer as finished; while it counted as active, StartMoving would refuse to
        // start again.
        _startTimer.Cancel();
        // A hit or a stop meanwhile keeps it standing.
        if (CanMove && _currentDestination) _isMoving = true;
    });
}

void PedestrianMovement::StopMoving() {
    // Read before the cancel, which clears it. A person still in the start delay already has the
    // Walking trigger and needs Idle as well, whereas one that stands gets no second Idle.
    const bool starting = _startTimer.IsActive();
    _startTimer.Cancel();
    if (!_isMoving && !starting) return;
    _isMoving = false;
    if (Animator* played = animator.Get()) {
        played->speed = _defaultAnimatorSpeed;
        played->SetTrigger("Idle");
    }
}

void PedestrianMovement::OnFrame() {
    const float seconds = GetWorld().Time().deltaTime;
    // Both factors are updated while standing too, so they decay over time: a short stop resumes
    // at a higher speed than a long one. The stop itself is immediate, as the position changes
    // only below.
    _currentRotationSpeed = Gather(_currentRotationSpeedFactor, _isMoving, rotationAcceleration, seconds,
                                   rotationAccelerationCurve, rotationSpeedLimits);
    _currentMovementSpeed = Gather(_currentMovementSpeedFactor, _isMoving, movementAcceleration, seconds,
                                   movementAccelerationCurve, _movementSpeedLimits);
    if (!_isMoving || !_currentDestination) return;
    if (Animator* played = animator.Get()) played->speed = _currentMovementSpeed;
    SceneObject& moved = Moved();
    const Vec3 destination = *_currentDestination;
    // Turning comes first because Walk steps along the direction the person faces.
    Turn(moved, destination, seconds);
    Walk(moved, destination, seconds);
}

void PedestrianMovement::Turn(SceneObject& moved, const Vec3& destination, float seconds) {
    const Vec3 wanted = LevelDirection(moved.Position(), destination);
    if (wanted == Vec3(0)) return;
    const Vec3 forward = LevelDirection(Vec3(0), moved.TransformDirection(Axes::Forward));
    if (glm::dot(forward, wanted) >= 1) return;
    const float heading = std::atan2(forward.x, forward.z);
    float turn = std::atan2(wanted.x, wanted.z) - heading;
    // Takes the shorter way round: from 170 to -170 degrees the plain difference is -340, which
    // becomes +20.
    turn = std::remainder(turn, 2 * Pi);
    // The rotation speed is in radians per second, as the angles here are radians.
    const float most = _currentRotationSpeed * seconds;
    turn = std::clamp(turn, -most, most);
    // Rebuilt from the heading alone, so any tilt of the object is dropped.
    moved.SetRotation(glm::angleAxis(heading + turn, Axes::Up));
}

void PedestrianMovement::Walk(SceneObject& moved, const Vec3& destination, float seconds) {
    const float step = _currentMovementSpeed * seconds;
    const Vec3 from = moved.Position();
    const float distance = LevelDistance(from, destination);
    // Arrival snaps to the exact point, height included, and fetches the next command in the same
    // frame. Without this test a step could overshoot and the person would circle the point.
    if (distance <= step) {
        moved.SetPosition(destination);
        SetNextCommand();
        return;
    }
    // Steps where the person faces, not straight at the destination, so it walks a curve while
    // still turning.
    Vec3 to = from + LevelDirection(Vec3(0), moved.TransformDirection(Axes::Forward)) * step;
    // Height closes in step with the level distance: 2 m up over 10 m with a step of 0.5 rises
    // 0.1. The distance exceeds the step here, so the division is not by zero.
    to.y = from.y + (destination.y - from.y) * (step / distance);
    moved.SetPosition(to);
}

}  // namespace Game::Pedestrians
