// The look of a target area on the ground: a looping ground marker shown after showDelay, an optional arrow above
// the spot, and a completion burst when the zone is left behind. Delays are seconds of scaled time (0: the next
// frame); every timer dies with the visual. Hidden at creation; it can be shown again after a Hide.
#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class Template;

namespace Game::Scenario {

class ZoneVisual final : public Component {
public:
    static void Describe(Fields<ZoneVisual>& fields);

    float showDelay = 0;                 // s
    float hideDelay = 0;                 // s
    Ref<ParticleSystem> mainEffect;      // may be empty
    Ref<ParticleSystem> completeEffect;  // may be empty
    float completeEffectDelay = 0;       // s
    Ref<Template> arrowTemplate;         // may be empty
    float arrowShowDelay = 0;            // s
    float arrowHideDelay = 0;            // s

    ParticleSystem* MainEffect() const { return mainEffect.Get(); }
    ParticleSystem* CompleteEffect() const { return completeEffect.Get(); }
    /// The arrow of the last Show, if any.
    SceneObject* Arrow() const { return _arrow.Get(); }

    /// Each call makes a new arrow at `arrowPoint` (at the visual when empty); only the newest is shown and hidden.
    void Show(SceneObject* arrowPoint);
    void Hide();

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> _arrow;
};

}  // namespace Game::Scenario
