/*
 * Lowers and raises the support leg by switching its colliders and running its timeline. The
 * colliders and `_activated` change at once, even while the timeline is still playing, so
 * IsActivated tells the state the leg is heading for. On an inactive or disabled component both
 * calls change nothing.
 */
#include "vehicles/physics/trailer_stand.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Draxel::VehiclePhysics {

void TrailerStand::Describe(Fields<TrailerStand>& fields) {
    fields.Inherit<Component>();
    fields.Optional("activateAnimation", &TrailerStand::activateAnimation);
    fields.Optional("stateOnAwake", &TrailerStand::stateOnAwake);
    fields.Optional("colliders", &TrailerStand::colliders);
}

void TrailerStand::OnCreate() {
    // Set without playing the timeline. With None the leg stays as the scene has it and
    // `_activated` stays false.
    if (stateOnAwake == State::Activated) {
        Activate(true);
    } else if (stateOnAwake == State::Deactivated) {
        Deactivate(true);
    }
}

void TrailerStand::Activate(bool immediately) {
    if (!IsActiveAndEnabled()) return;
    SwitchColliders(true);
    _activated = true;
    if (Veltweens::VeltweenAnimation* animation = activateAnimation.Get())
        immediately ? animation->SetEndState() : animation->PlayForward();
}

void TrailerStand::Deactivate(bool immediately) {
    if (!IsActiveAndEnabled()) return;
    SwitchColliders(false);
    _activated = false;
    if (Veltweens::VeltweenAnimation* animation = activateAnimation.Get())
        immediately ? animation->SetBeginState() : animation->PlayBackward();
}

void TrailerStand::SwitchColliders(bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        // References that no longer lead to a collider are skipped.
        if (Collider* leg = collider.Get()) leg->SetEnabled(enabled);
    }
}

}  // namespace Draxel::VehiclePhysics
