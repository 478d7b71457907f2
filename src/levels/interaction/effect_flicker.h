// Particle effects that blink while their component is enabled: after a start delay they play for a while, stop with
// their particles cleared for a while, and so on, until the component is disabled, which leaves them off.
// `EffectFlicker` blinks one effect with fixed times; `EffectFlicker2` blinks a list of effects together, with its
// start delay and one on-and-off time drawn from ranges when it is created, so that a row of wrecks blinks out of
// step. A crashed traffic vehicle blinks its hazard lamps with one.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/kit/values/min_max.h"

class ParticleSystem;

namespace Game::Interaction {

class EffectFlicker final : public Component {
public:
    static void Describe(Fields<EffectFlicker>& fields);

    Ref<ParticleSystem> effect;
    float startDelay = 0;
    float playDuration = 0.5f;
    float stopDuration = 0.5f;

    bool IsPlaying() const { return _isPlaying; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A phase that has lasted its time gives way to the other.
    void Tick(float on, float off);
    void Switch(bool on);

    float _timer = 0;
    bool _isPlaying = false;
    Subscription _delay;
    Subscription _blink;
};

class EffectFlicker2 final : public Component {
public:
    static void Describe(Fields<EffectFlicker2>& fields);

    std::vector<Ref<ParticleSystem>> effects;
    MinMaxFloat startDelayRange{0, 0.3f};
    MinMaxFloat playDurationRange{0.3f, 0.5f};

    bool IsPlaying() const { return _isPlaying; }
    float StartDelay() const { return _startDelay; }
    /// The drawn time on, which is also the time off.
    float PlayDuration() const { return _playDuration; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A phase that has lasted its time gives way to the other.
    void Tick(float on, float off);
    void Switch(bool on);

    float _timer = 0;
    bool _isPlaying = false;
    Subscription _delay;
    Subscription _blink;
    float _startDelay = 0;
    float _playDuration = 0;
    float _stopDuration = 0;
};

}  // namespace Game::Interaction
