// One fire of a fire job. Water time gathers on it while the stream rests on it: after a short delay, every frame's
// time is added, the fire's shrinking clip is sampled at the share of `putOutDuration` reached, and at 95 percent it
// is out: it raises `OnComplete`, stops its flames and its crackle, switches its colliders off and leaves its
// completion effect. Water time is never lost: a stream that moves off and back carries on from where it stood. Its
// colliders are off until the fire step switches them on.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

class AudioSource;
class Collider;
class ParticleSystem;
class Template;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Fire {

class FirePlace final : public Component {
public:
    static void Describe(Fields<FirePlace>& fields);

    /// Share of `putOutDuration` at which the fire is out.
    static constexpr float CompleteProgress = 0.95f;

    float putOutDuration = 2;  // s of water
    Ref<Template> completeEffect;
    Vec3 completeEffectScaleMultiplier{1};
    Ref<Veltweens::VeltweenAnimation> clip;  // shrinks the flames' parent over the progress
    Ref<ParticleSystem> particleSystem;      // the flames, their children the smoke and the embers
    std::vector<Ref<Collider>> colliders;    // what the stream hits
    Ref<AudioSource> sound;                  // its crackle, silenced when it is out

    Event<FirePlace&> OnComplete;

    bool IsCompleted() const { return _completed; }
    /// Water time so far, in [0, 1] of `putOutDuration`.
    float Progress() const;
    /// Seconds of water so far.
    float WaterTime() const { return _currentPutOutDuration; }

    void ApplyWater(float seconds);
    /// Starts gathering water after `delay`, unless out already or gathering or about to.
    void BeginPutOut(float delay);
    /// Stops gathering; the water so far stays.
    void FinishPutOut();
    void Complete();
    void SwitchColliders(bool enabled);
    /// Shows or hides the fire's object.
    void Switch(bool shown);
    bool IsPuttingOut() const { return _putOutDisposable.IsActive(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LeaveCompleteEffect();

    float _currentPutOutDuration = 0;
    bool _completed = false;
    Subscription _putOutDisposable;
};

}  // namespace Game::Fire
