/*
 * Runs a person's walk as a chain of tween callbacks: the turn ends in SpeedUp, which ends in
 * Walk, which ends in Arrive. Each stage carries the number of the MoveTo call that began it, and
 * Arrive ignores any number but the latest. All calls share one callback slot, so a newer call
 * replaces the waiting callback.
 */
#include "levels/characters/character.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/content/fields.h"

namespace CharacterSystem {

void Character::Describe(Fields<Character>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &Character::type);
    fields.Required("animator", &Character::animator);
    fields.Optional("idleAnimationType", &Character::idleAnimationType);
    fields.Method("SetSittingAnimation", &Character::SetSittingAnimation);
}

void Character::OnCreate() {
    if (Animator* played = animator.Get()) played->cullingMode = AnimatorCulling::CullUpdateTransforms;
    // None leaves the animator in the state its controller starts in.
    if (idleAnimationType != IdleAnimationType::None) {
        _idleWait = NextFrame([this] { SetAnimation(idleAnimationType); });
    }
}

void Character::SetAnimation(IdleAnimationType animationType) {
    Animator* played = animator.Get();
    if (!played) return;
    played->SetInteger("IdleType", static_cast<int>(animationType));
    played->SetTrigger("Specific_Idle");
}

void Character::SetSittingAnimation() {
    if (Animator* played = animator.Get()) played->SetTrigger("Sitting");
}

bool Character::IsMoving() const {
    return _rotationTween.IsPlaying() || _movementTween.IsPlaying();
}

namespace {

/// Where a walker faces to go to `target`: level, about its own up, since people walk upright to a seat or a door
/// that stands higher or lower than their feet.
Quat Facing(const SceneObject& walker, const Vec3& target) {
    const Vec3 up = walker.TransformDirection(Axes::Up);
    // The part of the offset along the walker's up is removed, so only the level direction counts.
    // With up (0, 1, 0), an offset of (3, 1, 4) becomes (3, 0, 4), or (0.6, 0, 0.8) at unit
    // length.
    Vec3 ahead = target - walker.Position();
    ahead -= up * glm::dot(ahead, up);
    // A target straight above, below or at the walker leaves no direction to normalise, so it
    // keeps its present rotation.
    if (glm::length(ahead) < 1e-5f) return walker.Rotation();
    return LookRotation(glm::normalize(ahead), up);
}

}  // namespace

void Character::MoveTo(const SceneObject& destination, std::function<void()> callback) {
    const int move = ++_move;
    _arrival = std::move(callback);
    // Only the old turn stops here. An old walk goes on during the new turn, and if it finishes by
    // then, Arrive sees its outdated number and does nothing.
    _rotationTween.Kill();
    const Quat from = Host().Rotation();
    const Quat to = Facing(Host(), destination.Position());
    // A quaternion and its negative are the same rotation, so the sign is dropped. Nearly equal
    // rotations count as 0 degrees and need no time, while a quarter turn takes 0.25 s.
    const float dot = std::abs(glm::dot(from, to));
    const float degrees = dot > 0.999999f ? 0.0f : Angle(from, to);
    Ref<SceneObject> target(const_cast<SceneObject*>(&destination));
    _rotationTween = Tween(this, from, to, degrees / 360.0f, [this](const Quat& now) { Host().SetRotation(now); })
                         .SetEase(Ease::Linear)
                         .OnComplete([this, target, move] { SpeedUp(target, move); });
}

void Character::SpeedUp(const Ref<SceneObject>& destination, int move) {
    Animator* played = animator.Get();
    if (played) {
        played->SetTrigger("Walking");
        // The clip starts frozen and the tween below raises its speed together with the movement:
        // at an eased value of 0.5 the person is 0.1 m along and the clip's speed is 1.25.
        played->speed = 0;
    }
    _movementTween.Kill();
    const Vec3 start = Host().Position();
    // The direction is taken after the turn is done. The turn is level, so any height difference
    // is left to Walk.
    const Vec3 ahead = Host().TransformDirection(Axes::Forward) * SpeedUpLength;
    _movementTween = Tween(this, 0.0f, 1.0f, SpeedUpTime,
                           [this, start, ahead](float v) {
                               Host().SetPosition(start + ahead * Clamp01(v));
                               if (Animator* walking = animator.Get()) walking->speed = WalkSpeed * v;
                           })
                         .SetEase(Ease::InSine)
                         .OnComplete([this, destination, move] { Walk(destination, move); });
    _rotationTween.Kill();
}

void Character::Walk(const Ref<SceneObject>& destination, int move) {
    const SceneObject* target = destination.Get();
    if (!target) {
        // The place it walked to is gone: it stops where it is.
        Arrive(move);
        return;
    }
    const Vec3 start = Host().Position();
    // The place is read once, now, so a destination that moves later is not followed. A remaining
    // 5 m takes 2 s.
    const Vec3 end = target->Position();
    const float seconds = glm::length(end - start) / WalkSpeed;
    _movementTween = Tween(this, start, end, seconds, [this](const Vec3& now) { Host().SetPosition(now); })
                         .SetEase(Ease::Linear)
                         .OnComplete([this, move] { Arrive(move); });
}

void Character::Arrive(int move) {
    if (move != _move) return;
    if (Animator* played = animator.Get()) {
        played->SetTrigger("Idle");
        // The speed-up left the animator at 2.5, which would make the idle clip play too fast.
        played->speed = 1;
    }
    // Taken out first: the callback may walk it on with a new call.
    std::function<void()> arrival = std::move(_arrival);
    // A moved-from function has an unspecified content, so the slot is emptied explicitly.
    _arrival = nullptr;
    if (arrival) arrival();
}

}  // namespace CharacterSystem
