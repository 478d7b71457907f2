// Decorations that come alive by themselves while they are shown, wherever they stand: a hanging charm that flashes
// lightning, a skull knob that clicks in bursts, and a figure that plays one of its timelines picked by weight (a
// zombie hand, a nodding bobble-head, a swaying hula dancer). Each loops from its enabling to its disabling, so
// enabling it again starts with its start delay. Every wait is drawn from a range, in seconds of game time.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/kit/values/min_max.h"

class ParticleSystem;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::DashItem {

class HangingFrankenstein final : public Component {
public:
    static void Describe(Fields<HangingFrankenstein>& fields);

    Ref<Veltweens::VeltweenAnimation> lightningAnimation;  // the charm's own flash, or none
    MinMaxFloat startDelay{1, 2};
    MinMaxFloat betweenDelay{3, 5};
    Ref<ParticleSystem> lightningFx;
    float lightningFxDelay = 0;         // s after a cycle starts
    float lightningAnimationDelay = 0;  // s after a cycle starts

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cycle();
    void CancelPending();

    Subscription _wait;
    Subscription _fx;
    Subscription _flash;
};

class ShifterSkull final : public Component {
public:
    static void Describe(Fields<ShifterSkull>& fields);

    MinMaxInt clickCount{2, 4};  // clicks a burst, the upper bound excluded
    Ref<Veltweens::VeltweenAnimation> clickAnimation;
    MinMaxFloat startCycleDelay{1, 2};
    MinMaxFloat betweenCycleDelay{3, 6};
    MinMaxFloat nextClickDelay{0.2f, 0.3f};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Burst();
    void Click(int left);

    Subscription _wait;
};

class ZombieHand final : public Component {
public:
    struct AnimationInfo {
        static void Describe(Fields<AnimationInfo>& fields);
        Ref<Veltweens::VeltweenAnimation> animation;  // none: the pick only waits
        float duration = 1;                           // s at speed 1
        float speed = 1;
        float weight = 1;
    };

    static void Describe(Fields<ZombieHand>& fields);

    std::vector<AnimationInfo> animationInfos;
    MinMaxFloat startDelay{1, 2};
    MinMaxFloat betweenDelay{2, 4};

    /// Walks the weights from a draw in [0, their sum]; none for an empty list.
    const AnimationInfo* PickAnimation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cycle();

    Subscription _wait;
};

}  // namespace Game::DashItem
