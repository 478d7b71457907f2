// A trailer's support leg: down (its colliders on) while the trailer stands alone, up while it is towed. The
// trailer link raises it on connecting and lowers it on detaching. Its timeline, when it has one, shows the leg
// lowered at its end state and raised at its begin state.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

class Collider;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Draxel::VehiclePhysics {

class TrailerStand final : public Component {
public:
    static void Describe(Fields<TrailerStand>& fields);

    NAMED_MEMBER_ENUM(State, None = 0, Activated = 1, Deactivated = 2);

    Ref<Veltweens::VeltweenAnimation> activateAnimation;
    State stateOnAwake = State::Activated;
    std::vector<Ref<Collider>> colliders;

    bool IsActivated() const { return _activated; }
    /// Lowers the leg.
    void Activate(bool immediately);
    /// Raises it.
    void Deactivate(bool immediately);

protected:
    void OnCreate() override;

private:
    void SwitchColliders(bool enabled);

    bool _activated = false;
};

}  // namespace Draxel::VehiclePhysics
