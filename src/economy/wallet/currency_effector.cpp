#include "economy/wallet/currency_effector.h"

#include <cmath>

#include "economy/wallet/currency_manager.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "presentation/audio/game_feedbacks.h"

namespace CurrencySystem {
namespace {

UiRect* RectOf(const Ref<SceneObject>& coin) {
    SceneObject* object = coin.Get();
    return object ? object->Find<UiRect>() : nullptr;
}

}  // namespace

void CurrencyEffector::Describe(Fields<CurrencyEffector>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &CurrencyEffector::type);
    fields.Required("coinTemplate", &CurrencyEffector::coinTemplate);
    fields.Optional("coinCount", &CurrencyEffector::coinCount);
    fields.Optional("burstRadius", &CurrencyEffector::burstRadius);
    fields.Optional("burstDuration", &CurrencyEffector::burstDuration);
    fields.Optional("playAttractorDelay", &CurrencyEffector::playAttractorDelay);
    fields.Optional("curve", &CurrencyEffector::curve);
    fields.Optional("durationMult", &CurrencyEffector::durationMult);
}

void CurrencyEffector::StartCollect(SceneObject& target, float moveDuration, Callback callback) {
    _started = true;
    _pull.Kill(true);
    _burst.Kill();
    for (const Ref<SceneObject>& coin : _coins) {
        if (coin) GetWorld().Destroy(coin.Get());
    }
    _coins.clear();
    _particleDisposable.Cancel();

    // The burst: coins scatter from the centre to random points of a disc.
    std::vector<Vec2> ends;
    if (const Template* coinShape = coinTemplate.Get()) {
        Random& random = GetWorld().GetRandom();
        for (int i = 0; i < coinCount; ++i) {
            SceneObject& coin = GetWorld().Instantiate(*coinShape, &Host());
            _coins.push_back(&coin);
            const float angle = random.Range(0.0f, 2 * Pi);
            const float distance = burstRadius * std::sqrt(random.Range(0.0f, 1.0f));
            ends.push_back(Vec2(std::cos(angle), std::sin(angle)) * distance);
        }
    }
    _burst = Tween(this, 0.0f, 1.0f, burstDuration, [this, ends](float share) {
                 for (size_t i = 0; i < _coins.size(); ++i) {
                     if (UiRect* rect = RectOf(_coins[i])) rect->position = ends[i] * share;
                 }
             }).SetEase(Ease::OutQuad);

    Ref<SceneObject> goal = &target;
    _particleDisposable = After(playAttractorDelay.min, [this, goal, moveDuration, callback] {
        SceneObject* to = goal.Get();
        const UiRect* own = Host().Find<UiRect>();
        const Vec2 end = to && own ? own->WorldToLocal(to->Position()) : Vec2(0);
        Pull(end, moveDuration, callback);
    });
}

void CurrencyEffector::Pull(Vec2 end, float moveDuration, Callback callback) {
    _burst.Kill(true);
    const int count = static_cast<int>(_coins.size());
    std::vector<float> starts;
    for (int i = 0; i < count; ++i) {
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        starts.push_back(playAttractorDelay.min + Clamp01(share) * (playAttractorDelay.max - playAttractorDelay.min));
    }
    auto& feedbacks = Game::Audio::GameFeedbacks::Instance();
    if (type == CurrencyType::XP) feedbacks.PlayXPCollectFeedback();
    if (type == CurrencyType::Default) feedbacks.PlayMoneyCollectFeedback();
    const float seconds = (moveDuration + playAttractorDelay.max) * durationMult;
    const float span = moveDuration > 0 ? moveDuration : 1;
    _pull = Tween(this, 0.0f, 1.0f, seconds, [this, starts, end, span](float v) {
                for (size_t i = 0; i < _coins.size(); ++i) {
                    UiRect* rect = RectOf(_coins[i]);
                    if (!rect || v - starts[i] <= 0) continue;
                    const float f = Clamp01(curve.Evaluate(Clamp01((v - starts[i]) / span)));
                    rect->position += (end - rect->position) * f;
                }
            }).OnComplete([this, callback] {
        callback();
        _particleDisposable.Cancel();
        NextFrame([this] { CurrencyManager::Instance().RemoveCurrencyEffector(*this); }).Release();
    });
}

void CurrencyEffector::ForceCollect() {
    _pull.Kill(true);
}

void CurrencyEffector::OnDestroy() {
    _particleDisposable.Cancel();
    _burst.Kill();
    _pull.Kill();
}

}  // namespace CurrencySystem
