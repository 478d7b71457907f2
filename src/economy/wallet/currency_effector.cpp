/*
 * Runs one burst through a chain of timed steps: `StartCollect` plays the particles and schedules
 * `Pull`, which drives them with a single linear tween. When that tween completes, the caller's
 * callback runs and `CurrencyManager` is asked to remove the effector. `ForceCollect` and
 * `OnDestroy` cut the chain short.
 */
#include "economy/wallet/currency_effector.h"

#include "economy/wallet/currency_manager.h"
#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/world.h"
#include "presentation/audio/game_feedbacks.h"

namespace CurrencySystem {

void CurrencyEffector::Describe(Fields<CurrencyEffector>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &CurrencyEffector::type);
    fields.Optional("currentParticles", &CurrencyEffector::currentParticles);
    fields.Optional("playAttractorDelay", &CurrencyEffector::playAttractorDelay);
    fields.Optional("curve", &CurrencyEffector::curve);
    fields.Optional("durationMult", &CurrencyEffector::durationMult);
}

void CurrencyEffector::StartCollect(SceneObject& target, float moveDuration, Callback callback) {
    // Set before the delay, so `PlayCurrencyEffector` passes over this effector from now on and
    // picks the next waiting one.
    _started = true;
    _pull.Kill(true);
    _particleDisposable.Cancel();
    if (ParticleSystem* burst = currentParticles.Get()) {
        burst->Clear();
        // The floor of 0 matters: a negative limit cast to `size_t` would ask for an enormous
        // reservation.
        burst->Particles().reserve(static_cast<size_t>(std::max(burst->maxParticles, 0)));
        burst->Play();
    }
    Ref<SceneObject> goal = &target;
    _particleDisposable = After(playAttractorDelay.min, [this, goal, moveDuration, callback] {
        // A target gone by now leaves the particles where they are.
        const SceneObject* to = goal.Get();
        Pull(to ? to->Position() : Host().Position(), moveDuration, callback);
    });
}

// The target point is fixed on entry; a target that moves during the pull is not followed.
void CurrencyEffector::Pull(const Vec3& targetPosition, float moveDuration, Callback callback) {
    ParticleSystem* burst = currentParticles.Get();
    std::vector<float> starts;
    Vec3 end(0);
    if (burst) {
        // Emission ends before the particles are counted, so each one counted gets a start value.
        burst->Stop();
        const size_t count = burst->Particles().size();
        for (size_t i = 0; i < count; ++i) {
            // A lone particle starts with the least value.
            const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
            // A range of 0.3 to 0.7 over three particles gives 0.3, 0.5 and 0.7.
            starts.push_back(playAttractorDelay.Lerp(share));
        }
        end = burst->ToSimulationSpace(targetPosition);
    }
    auto& feedbacks = Game::Audio::GameFeedbacks::Instance();
    if (type == CurrencyType::XP) feedbacks.PlayXPCollectFeedback();
    if (type == CurrencyType::Default) feedbacks.PlayMoneyCollectFeedback();

    Ref<ParticleSystem> pulled = burst;
    // A move of 0.5 with a greatest delay of 1 and a multiplier of 1 takes 1.5 s, during which v
    // goes from 0 to 1.
    const float seconds = (moveDuration + playAttractorDelay.max) * durationMult;
    _pull = Tween(this, 0.0f, 1.0f, seconds,
                  [this, pulled, starts, end, moveDuration](float v) {
                      ParticleSystem* system = pulled.Get();
                      if (!system) return;
                      std::vector<Particle>& particles = system->Particles();
                      // A particle that dies during the pull moves those after it onto earlier start values: the
                      // designer's lifetimes outlast the pull.
                      const size_t count = std::min(particles.size(), starts.size());
                      for (size_t i = 0; i < count; ++i) {
                          const float since = v - starts[i];
                          if (since <= 0) continue;
                          // A zero duration skips the division and uses the end of the curve at
                          // once.
                          const float t = moveDuration > 0 ? since / moveDuration : 1;
                          const float f = Clamp01(curve.Evaluate(Clamp01(t)));
                          // The share applies to the distance still left, so updates compound: two
                          // in a row with f at 0.5 leave a quarter of the way.
                          particles[i].position += (end - particles[i].position) * f;
                      }
                  })
                .SetEase(Ease::Linear)
                .OnComplete([this, callback] {
                    callback();
                    _particleDisposable.Cancel();
                    // Removal destroys the host object, so it waits a frame and does not happen
                    // inside the tween's own completion.
                    NextFrame([this] { CurrencyManager::Instance().RemoveCurrencyEffector(*this); }).Release();
                });
}

void CurrencyEffector::ForceCollect() {
    _pull.Kill(true);
}

// The delay and the tween both capture `this`, so neither may outlive the component.
void CurrencyEffector::OnDestroy() {
    _particleDisposable.Cancel();
    _pull.Kill();
}

}  // namespace CurrencySystem
