#include "vehicles/physics/trailer_stand.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Draxel::VehiclePhysics {

void TrailerStand::Describe(Fields<TrailerStand>& fields) {
    fields.Inherit<Component>();
    fields.Optional("stateOnAwake", &TrailerStand::stateOnAwake);
    fields.Optional("colliders", &TrailerStand::colliders);
}

void TrailerStand::OnCreate() {
    if (stateOnAwake == State::Activated) {
        Activate(true);
    } else if (stateOnAwake == State::Deactivated) {
        Deactivate(true);
    }
}

void TrailerStand::Activate(bool) {
    if (!IsActiveAndEnabled()) return;
    SwitchColliders(true);
    _activated = true;
}

void TrailerStand::Deactivate(bool) {
    if (!IsActiveAndEnabled()) return;
    SwitchColliders(false);
    _activated = false;
}

void TrailerStand::SwitchColliders(bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        if (Collider* leg = collider.Get()) leg->SetEnabled(enabled);
    }
}

}  // namespace Draxel::VehiclePhysics
