// One burst of coins of one currency on the UI canvas. Made waiting where a reward was earned; `StartCollect` bursts
// `coinCount` coins from a `coinTemplate` outwards, and after the least `playAttractorDelay` pulls them into the
// target: coin i starts its pull at the share s_i of the delay range spread over the coins, and each update moves it
// `curve((v − s_i) / moveDuration)` of its remaining way, so all arrive. The effector removes itself the frame after
// its pull. Canvas units, seconds.
#pragma once

#include <vector>

#include "economy/wallet/currency_type.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "foundation/kit/values/min_max.h"

class Template;

namespace CurrencySystem {

class CurrencyEffector final : public Component {
public:
    static void Describe(Fields<CurrencyEffector>& fields);

    CurrencyType type = CurrencyType::Default;
    Ref<Template> coinTemplate;
    int coinCount = 8;
    float burstRadius = 120;      // how far the coins scatter
    float burstDuration = 0.25f;  // s
    MinMaxFloat playAttractorDelay{0.3f, 1};
    Curve curve = Curve::Linear();
    float durationMult = 1;

    CurrencyType Type() const { return type; }
    bool Started() const { return _started; }
    void StartCollect(SceneObject& target, float moveDuration, Callback callback = {});
    /// Completes a running pull at once.
    void ForceCollect();

protected:
    void OnDestroy() override;

private:
    void Pull(Vec2 end, float moveDuration, Callback callback);

    bool _started = false;
    std::vector<Ref<SceneObject>> _coins;
    Subscription _particleDisposable;
    TweenHandle _burst;
    TweenHandle _pull;
};

}  // namespace CurrencySystem
