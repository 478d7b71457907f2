// Small props that level designers place. A Compass is a needle that turns in the horizontal plane, in its parent's
// space, to point at its target; designers wire SetTarget and ResetTarget to scene events, which also show and hide it
// by its timeline. A ConveyorBelt carries what lies on it along its forward axis while the belt itself stays put: each
// physics step its kinematic body is set back a step's travel and moved forward again, so its surface has the belt's
// speed for the solver and drags whatever rests on it.
#pragma once

#include "engine/scene/component.h"

class Body;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::World {

class Compass final : public Component {
public:
    static void Describe(Fields<Compass>& fields);

    /// Horizontal offsets shorter than this give no direction (m).
    static constexpr float MinDistance = 1e-5f;

    Ref<Veltweens::VeltweenAnimation> showAnimation;

    SceneObject* Target() const { return _target.Get(); }
    void SetTarget(Ref<SceneObject> target);
    void ResetTarget();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<SceneObject> _target;
};

class ConveyorBelt final : public Component {
public:
    static void Describe(Fields<ConveyorBelt>& fields);

    float speed = 1;  // m/s along the component's forward axis
    Ref<Body> rigidBody;

protected:
    void OnPhysicsStep() override;
};

}  // namespace Game::World
