// A person in a level: a passenger who walks to a vehicle and sits down, a worker who digs, a bystander who looks
// around. The figure is a rigid-limb model played by its `Animator`, whose controller has the integer "IdleType" and
// the triggers "Specific_Idle", "Sitting", "Walking" and "Idle".
//
// `MoveTo` walks it to a point in three tweens that follow one another: a turn to face the point (a full turn takes a
// second), a 0.2 s speed-up over the first 0.2 m while the walk's clip gathers pace, and the walk itself at 2.5 m/s;
// arriving it stands idle and calls back. A new `MoveTo` ends the old turn at once and the old walk once the new turn
// is done; the old call's callback never comes. All its tweens and waits end with it.
#pragma once

#include <functional>

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Animator;

namespace CharacterSystem {

// The names as the levels' data has always spelt them.
NAMED_ENUM(CharacterType, None = 0, Childe_1 = 1, Childe_2 = 2, Childe_3 = 3, Childe_4 = 4, Fireman_1 = 5, Male_1 = 6,
           Male_2 = 7, Male_3 = 8, Male_4 = 9, Medic_1 = 10, Policeman_1 = 11, Policeman_2 = 12, Policeman_3 = 13,
           Prizoner_1 = 14, Prizoner_2 = 15, Prizoner_3 = 16, Vilager_1 = 17, Women_1 = 18, Women_2 = 19, Women_3 = 20,
           Women_4 = 21, Women_5 = 22, Worker_1 = 23);

NAMED_ENUM(IdleAnimationType, None = 0, Digging = 1, Drinking = 2, Happy = 3, LookingAround = 4, OldMan = 5,
           Planting = 6, Sad = 7, Salute = 8, Sitting = 9, SitOnChair = 10);

class Character final : public Component {
public:
    static void Describe(Fields<Character>& fields);

    static constexpr float WalkSpeed = 2.5f;      // m/s
    static constexpr float SpeedUpTime = 0.2f;    // s
    static constexpr float SpeedUpLength = 0.2f;  // m

    CharacterType type = CharacterType::None;
    Ref<Animator> animator;
    IdleAnimationType idleAnimationType = IdleAnimationType::None;

    CharacterType Type() const { return type; }

    /// Plays one of the idle kinds: "IdleType" to its value, then "Specific_Idle".
    void SetAnimation(IdleAnimationType animationType);
    void SetSittingAnimation();
    /// Walks to where `destination` stands when the walk begins; `callback` (may be empty) on arrival.
    void MoveTo(const SceneObject& destination, std::function<void()> callback);
    /// Turning, speeding up or walking.
    bool IsMoving() const;

protected:
    void OnCreate() override;

private:
    void SpeedUp(const Ref<SceneObject>& destination, int move);
    void Walk(const Ref<SceneObject>& destination, int move);
    void Arrive(int move);

    TweenHandle _rotationTween;
    TweenHandle _movementTween;
    Subscription _idleWait;
    std::function<void()> _arrival;
    int _move = 0;  // counts the calls of MoveTo, so that an old call's tweens know they were overtaken
};

}  // namespace CharacterSystem
