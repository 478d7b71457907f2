// One burst of a currency on the UI canvas. Made waiting where a reward was earned; `StartCollect` plays the
// designer's particle burst (`currentParticles`, a system that lives in the effector's space), and after the least
// `playAttractorDelay` stops its emission and pulls the living particles into the target: particle i of n starts its
// pull at s_i, the delay range spread over the particles, and each update of a value v tweened from 0 to 1 moves it
// `curve((v − s_i) / moveDuration)` of its remaining way to the target's point. The callback runs when v reaches 1,
// and the effector removes itself the frame after. A particle whose s_i is not passed stays where it is. Canvas
// units, seconds.
#pragma once

#include <vector>

#include "economy/wallet/currency_type.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "foundation/kit/values/min_max.h"

class ParticleSystem;

namespace CurrencySystem {

class CurrencyEffector final : public Component {
public:
    static void Describe(Fields<CurrencyEffector>& fields);

    CurrencyType type = CurrencyType::Default;
    /// The burst; without one the pull still runs its time and calls back.
    Ref<ParticleSystem> currentParticles;
    /// s: the pull starts after the least; the range spreads the particles' start values.
    MinMaxFloat playAttractorDelay{0.3f, 1};
    Curve curve = Curve::Linear();
    /// Stretches the whole pull.
    float durationMult = 1;

    CurrencyType Type() const { return type; }
    bool Started() const { return _started; }
    void StartCollect(SceneObject& target, float moveDuration, Callback callback = {});
    /// Completes a running pull at once, its callback and removal included.
    void ForceCollect();

protected:
    void OnDestroy() override;

private:
    void Pull(const Vec3& targetPosition, float moveDuration, Callback callback);

    bool _started = false;
    Subscription _particleDisposable;
    TweenHandle _pull;
};

}  // namespace CurrencySystem
