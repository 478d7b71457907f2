/*
 * Turns each hit on one heart into a flag change, which happens with or without an animation to
 * play.
 */
#include "presentation/screens/player_health.h"

#include "engine/content/fields.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace ScreenSystem {

void PlayerHealth::Describe(Fields<PlayerHealth>& fields) {
    fields.Inherit<View>();
    fields.Optional("applyDamageAnimation", &PlayerHealth::applyDamageAnimation);
    fields.Optional("applyHalfDamageAnimation", &PlayerHealth::applyHalfDamageAnimation);
}

void PlayerHealth::OnCreate() {
    View::OnCreate();
    if (applyDamageAnimation) applyDamageAnimation->SetBeginState();
}

void PlayerHealth::ApplyDamage(float damage) {
    // Two hits of 0.5 lose a whole heart: the first fails both tests and halves it, the second
    // passes on the flag.
    if (damage > 0.5f || _isHalfHealth) {
        if (applyDamageAnimation) applyDamageAnimation->PlayForwardFromStart();
        _available = false;
        return;
    }
    if (applyHalfDamageAnimation) applyHalfDamageAnimation->PlayForwardFromStart();
    _isHalfHealth = true;
}

}  // namespace ScreenSystem
