/*
 * Varies animator states with random draws from the world's generator. Each behaviour keeps a flag
 * that limits it: one draw per loop for the first, a single start for the second.
 */
#include "levels/characters/character_behaviours.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace CharacterSystem {

void RandomChangedAnim::Describe(Fields<RandomChangedAnim>& fields) {
    fields.Inherit<AnimatorStateBehaviour>();
    fields.Optional("animCount", &RandomChangedAnim::animCount);
    fields.Optional("changeAnimChance", &RandomChangedAnim::changeAnimChance);
    fields.Required("controllingParameter", &RandomChangedAnim::controllingParameter);
}

void RandomChangedAnim::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // The whole part of the time counts finished loops, so 2.7 is 0.7 of the way through the
    // third.
    const float inLoop = state.normalizedTime - std::floor(state.normalizedTime);
    if (inLoop > 0.5f && _availableChange) {
        // The flag falls before the draw, so a draw that changes nothing is not repeated on the
        // next frame. The first half of the next loop raises it again.
        _availableChange = false;
        Random& random = animator.GetWorld().GetRandom();
        if (random.Value01() <= changeAnimChance && animCount > 0) {
            _currentIdleAnim = random.Range(0, animCount);
            animator.SetFloat(controllingParameter, static_cast<float>(_currentIdleAnim));
        }
    } else if (inLoop < 0.5f && !_availableChange) {
        _availableChange = true;
    }
}

void StartOnRandomTime::Describe(Fields<StartOnRandomTime>& fields) {
    fields.Inherit<AnimatorStateBehaviour>();
}

void StartOnRandomTime::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    if (!_firstStart) return;
    // Lowered before Play, so entering the state again from there would return at once.
    _firstStart = false;
    animator.Play(state.state, animator.GetWorld().GetRandom().Value01());
    animator.RemoveBehaviour(*this);
}

}  // namespace CharacterSystem
