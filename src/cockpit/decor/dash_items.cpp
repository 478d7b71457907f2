/*
 * Runs three idle decorations, each as a chain of one-shot timers that rearms itself. `OnEnable`
 * draws the start delay and arms `_wait`; its callback plays something and arms `_wait` again with
 * a freshly drawn delay. Assigning an empty subscription in `OnDisable` drops the pending timer
 * and so breaks the chain.
 */
#include "cockpit/decor/dash_items.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Game::DashItem {

void HangingFrankenstein::Describe(Fields<HangingFrankenstein>& fields) {
    fields.Inherit<Component>();
    fields.Optional("lightningAnimation", &HangingFrankenstein::lightningAnimation);
    fields.Optional("startDelay", &HangingFrankenstein::startDelay);
    fields.Optional("betweenDelay", &HangingFrankenstein::betweenDelay);
    fields.Optional("lightningFx", &HangingFrankenstein::lightningFx);
    fields.Optional("lightningFxDelay", &HangingFrankenstein::lightningFxDelay);
    fields.Optional("lightningAnimationDelay", &HangingFrankenstein::lightningAnimationDelay);
}

void HangingFrankenstein::OnEnable() {
    CancelPending();
    _wait = After(startDelay.Random(), [this] { Cycle(); });
}

void HangingFrankenstein::OnDisable() {
    CancelPending();
    _wait = {};
}

// `_wait` is left out because `Cycle` calls this while running from that very timer, and rearms it
// itself.
void HangingFrankenstein::CancelPending() {
    _fx = {};
    _flash = {};
}

void HangingFrankenstein::Cycle() {
    // A delay longer than the cycle never fires: the next cycle cancels it.
    CancelPending();
    _fx = After(lightningFxDelay, [this] {
        if (ParticleSystem* fx = lightningFx.Get()) {
            fx->Stop();
            fx->Play();
        }
    });
    // Both delays count from the start of the cycle, not from each other: with 0.5 for the effect
    // and 0.2 for the animation, the animation comes first.
    _flash = After(lightningAnimationDelay, [this] {
        if (Veltweens::VeltweenAnimation* flash = lightningAnimation.Get()) flash->PlayForwardFromStart();
    });
    _wait = After(betweenDelay.Random(), [this] { Cycle(); });
}

void ShifterSkull::Describe(Fields<ShifterSkull>& fields) {
    fields.Inherit<Component>();
    fields.Optional("clickCount", &ShifterSkull::clickCount);
    fields.Required("clickAnimation", &ShifterSkull::clickAnimation);
    fields.Optional("startCycleDelay", &ShifterSkull::startCycleDelay);
    fields.Optional("betweenCycleDelay", &ShifterSkull::betweenCycleDelay);
    fields.Optional("nextClickDelay", &ShifterSkull::nextClickDelay);
}

void ShifterSkull::OnEnable() {
    // Disabling stops the timer but not an animation under way, so the knob is put back to its
    // begin state here.
    if (Veltweens::VeltweenAnimation* click = clickAnimation.Get()) click->SetBeginState();
    _wait = After(startCycleDelay.Random(), [this] { Burst(); });
}

void ShifterSkull::OnDisable() {
    _wait = {};
}

void ShifterSkull::Burst() {
    Click(clickCount.Random());
}

void ShifterSkull::Click(int left) {
    if (left <= 0) {
        _wait = After(betweenCycleDelay.Random(), [this] { Burst(); });
        return;
    }
    if (Veltweens::VeltweenAnimation* click = clickAnimation.Get()) click->PlayForwardFromStart();
    // The remaining count travels in the callback, so there is no counter to reset when the
    // component is disabled midway.
    _wait = After(nextClickDelay.Random(), [this, left] { Click(left - 1); });
}

void ZombieHand::AnimationInfo::Describe(Fields<AnimationInfo>& fields) {
    fields.Optional("animation", &AnimationInfo::animation);
    fields.Optional("duration", &AnimationInfo::duration);
    fields.Optional("speed", &AnimationInfo::speed);
    fields.Optional("weight", &AnimationInfo::weight);
}

void ZombieHand::Describe(Fields<ZombieHand>& fields) {
    fields.Inherit<Component>();
    fields.Optional("animationInfos", &ZombieHand::animationInfos);
    fields.Optional("startDelay", &ZombieHand::startDelay);
    fields.Optional("betweenDelay", &ZombieHand::betweenDelay);
}

void ZombieHand::OnEnable() {
    _wait = After(startDelay.Random(), [this] { Cycle(); });
}

void ZombieHand::OnDisable() {
    _wait = {};
}

const ZombieHand::AnimationInfo* ZombieHand::PickAnimation() const {
    if (animationInfos.empty()) return nullptr;
    float sum = 0;
    for (const AnimationInfo& info : animationInfos) sum += info.weight;
    const float drawn = MinMaxFloat(0, sum).Random();
    float running = 0;
    // With weights 1, 2 and 1 the sum is 4 and the running sums are 1, 3 and 4; a draw of 2.5
    // passes the first and stops at the second.
    for (const AnimationInfo& info : animationInfos) {
        running += info.weight;
        if (drawn <= running) return &info;
    }
    // Reached if the draw lies above every running sum; the last entry then stands in, so a list
    // with entries does not yield null.
    return &animationInfos.back();
}

void ZombieHand::Cycle() {
    float wait = betweenDelay.Random();
    const AnimationInfo* picked = PickAnimation();
    if (picked && picked->animation && picked->speed <= 0) {
        // It would never end, and its length over its speed is no time at all: the cycle only waits.
        Log::Error("{}: an animation with speed {} is not played", Host().Path(), picked->speed);
    } else if (picked && picked->animation) {
        // The playing time is added to the pause, so the pause counts from the end of the
        // timeline: a duration of 3 at speed 2 takes 1.5 s, and a pause of 2 makes the wait 3.5 s.
        wait += picked->duration / picked->speed;
        picked->animation->timeScale = picked->speed;
        picked->animation->PlayForwardFromStart();
    }
    _wait = After(wait, [this] { Cycle(); });
}

}  // namespace Game::DashItem
