/*
 * Drives each blinker as two alternating phases. `Switch` is the one place that changes phase: it
 * plays or stops the effects, records the phase and zeroes the timer, which `Tick` then advances
 * by the frame time. Enabling schedules the delay, whose callback starts the first phase and the
 * per-frame ticking.
 */
#include "levels/interaction/effect_flicker.h"

#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/world.h"

namespace Game::Interaction {

namespace {

void Show(ParticleSystem* effect, bool on) {
    if (!effect) return;
    if (on) {
        effect->Play(true);
    } else {
        effect->Stop(true, true);
    }
}

}  // namespace

void EffectFlicker::Describe(Fields<EffectFlicker>& fields) {
    fields.Inherit<Component>();
    fields.Optional("effect", &EffectFlicker::effect);
    fields.Optional("startDelay", &EffectFlicker::startDelay);
    fields.Optional("playDuration", &EffectFlicker::playDuration);
    fields.Optional("stopDuration", &EffectFlicker::stopDuration);
}

void EffectFlicker::OnCreate() {
    Switch(false);
}

void EffectFlicker::OnEnable() {
    _blink.Cancel();
    Switch(false);
    // Ticking begins inside this callback, so the timer stands still during the delay.
    _delay = After(startDelay, [this] {
        Switch(true);
        _blink = EveryFrame([this] { Tick(playDuration, stopDuration); });
    });
}

void EffectFlicker::OnDisable() {
    // Either callback may be pending, so both are cancelled before switching off; otherwise one
    // could light the effect again.
    _delay.Cancel();
    _blink.Cancel();
    Switch(false);
}

void EffectFlicker::Tick(float on, float off) {
    _timer += GetWorld().Time().deltaTime;
    // The overshoot is dropped, not carried over: with 0.5 s on and frames of 0.2 s, the switch
    // comes at 0.6 s.
    if (_timer >= (_isPlaying ? on : off)) Switch(!_isPlaying);
}

void EffectFlicker::Switch(bool on) {
    Show(effect.Get(), on);
    _isPlaying = on;
    _timer = 0;
}

void EffectFlicker2::Describe(Fields<EffectFlicker2>& fields) {
    fields.Inherit<Component>();
    fields.Optional("effects", &EffectFlicker2::effects);
    fields.Optional("startDelayRange", &EffectFlicker2::startDelayRange);
    fields.Optional("playDurationRange", &EffectFlicker2::playDurationRange);
}

void EffectFlicker2::OnCreate() {
    // Drawn here and not in `OnEnable`, so disabling and enabling again keeps the same rhythm.
    _startDelay = startDelayRange.Random();
    _playDuration = playDurationRange.Random();
    _stopDuration = _playDuration;
    Switch(false);
}

void EffectFlicker2::OnEnable() {
    _blink.Cancel();
    _delay = After(_startDelay, [this] {
        Switch(true);
        _blink = EveryFrame([this] { Tick(_playDuration, _stopDuration); });
    });
}

void EffectFlicker2::OnDisable() {
    _delay.Cancel();
    _blink.Cancel();
    Switch(false);
}

void EffectFlicker2::Tick(float on, float off) {
    _timer += GetWorld().Time().deltaTime;
    if (_timer >= (_isPlaying ? on : off)) Switch(!_isPlaying);
}

void EffectFlicker2::Switch(bool on) {
    for (const Ref<ParticleSystem>& effect : effects) Show(effect.Get(), on);
    _isPlaying = on;
    _timer = 0;
}

}  // namespace Game::Interaction
