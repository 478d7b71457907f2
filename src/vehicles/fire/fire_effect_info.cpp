/*
 * Scales a particle effect by a factor through handlers, one for each change switched on in the
 * fields. `Initialize` builds them, and each records its starting value at that moment;
 * `UpdateFactor` then multiplies that value, not the present one, so a factor of 0.5 given twice
 * still leaves half, and 1 restores the start. Before `Initialize` there are no handlers and
 * `UpdateFactor` does nothing.
 */
#include "vehicles/fire/fire_effect_info.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Game::Fire {

namespace {

class ScaleHandler final : public FireEffectInfo::Handler {
public:
    explicit ScaleHandler(ParticleSystem& effect) : _effect(&effect), _start(effect.Host().LocalScale()) {}
    void UpdateFactor(float factor) override {
        // The handler can outlive the effect, so the reference is checked on every update.
        if (ParticleSystem* effect = _effect.Get()) effect->Host().SetLocalScale(_start * factor);
    }

private:
    Ref<ParticleSystem> _effect;
    Vec3 _start;
};

class MaxParticlesHandler final : public FireEffectInfo::Handler {
public:
    explicit MaxParticlesHandler(ParticleSystem& effect) : _effect(&effect), _start(effect.maxParticles) {}
    void UpdateFactor(float factor) override {
        // Working from the stored count keeps rounding from adding up: 5 particles drop to 2 at
        // factor 0.5 and return to 5 at 1.
        if (ParticleSystem* effect = _effect.Get()) effect->maxParticles = ScaledParticleCount(_start, factor);
    }

private:
    Ref<ParticleSystem> _effect;
    int _start;
};

// Our particles take their tint from their start and end colours, so those are what fade.
class AlphaHandler final : public FireEffectInfo::Handler {
public:
    explicit AlphaHandler(ParticleSystem& effect)
        : _effect(&effect), _start(effect.startColor.a), _end(effect.endColor ? effect.endColor->a : 0) {}
    void UpdateFactor(float factor) override {
        ParticleSystem* effect = _effect.Get();
        if (!effect) return;
        effect->startColor.a = _start * factor;
        if (effect->endColor) effect->endColor->a = _end * factor;
    }

private:
    Ref<ParticleSystem> _effect;
    float _start;
    float _end;
};

}  // namespace

void FireEffectInfo::Describe(Fields<FireEffectInfo>& fields) {
    fields.Optional("effect", &FireEffectInfo::effect);
    fields.Optional("changeScale", &FireEffectInfo::changeScale);
    fields.Optional("changeMaxParticles", &FireEffectInfo::changeMaxParticles);
    fields.Optional("changeAlpha", &FireEffectInfo::changeAlpha);
}

int ScaledParticleCount(int count, float factor) {
    // In the default rounding mode halves go to the even neighbour: 5 at 0.5 is 2.5 and gives 2,
    // while 7 at 0.5 is 3.5 and gives 4.
    return static_cast<int>(std::nearbyint(static_cast<double>(count) * factor));
}

void FireEffectInfo::Initialize() {
    // A second pass would add duplicate handlers whose starting values might already be scaled.
    // The flag is set even when the effect is null, so an effect assigned later gets no handlers.
    if (std::exchange(_initialized, true)) return;
    ParticleSystem* particles = effect.Get();
    if (!particles) return;
    if (changeScale) _handlers.push_back(std::make_shared<ScaleHandler>(*particles));
    if (changeMaxParticles) _handlers.push_back(std::make_shared<MaxParticlesHandler>(*particles));
    if (changeAlpha) _handlers.push_back(std::make_shared<AlphaHandler>(*particles));
}

void FireEffectInfo::UpdateFactor(float factor) {
    for (const std::shared_ptr<Handler>& handler : _handlers) handler->UpdateFactor(factor);
}

void FireEffectInfo::Stop() {
    // Goes straight to the effect, so it needs no `Initialize` and leaves the scaled values as
    // they are.
    if (ParticleSystem* particles = effect.Get()) particles->Stop();
}

}  // namespace Game::Fire
