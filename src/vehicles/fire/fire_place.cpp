/*
 * Turns water time into the fire's shrinking and, at the end, its going out. BeginPutOut runs
 * ApplyWater from a per-frame callback, and ApplyWater hands over to Complete once Progress is
 * high enough; both can also be called directly. _putOutDisposable holds first the delay and then
 * the per-frame run, so one Cancel ends whichever is under way, and _completed closes the fire to
 * further water.
 */
#include "vehicles/fire/fire_place.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Game::Fire {

void FirePlace::Describe(Fields<FirePlace>& fields) {
    fields.Inherit<Component>();
    fields.Optional("putOutDuration", &FirePlace::putOutDuration);
    fields.Optional("completeEffect", &FirePlace::completeEffect);
    fields.Optional("completeEffectScaleMultiplier", &FirePlace::completeEffectScaleMultiplier);
    fields.Optional("clip", &FirePlace::clip);
    fields.Optional("particleSystem", &FirePlace::particleSystem);
    fields.Optional("colliders", &FirePlace::colliders);
    fields.Optional("sound", &FirePlace::sound);
}

void FirePlace::OnCreate() {
    SwitchColliders(false);
}

void FirePlace::OnDestroy() {
    _putOutDisposable.Cancel();
}

float FirePlace::Progress() const {
    // A duration of 0 or less is reported by the fire step at load; such a fire goes out at its first water.
    if (putOutDuration <= 0) return 1;
    return Clamp01(_currentPutOutDuration / putOutDuration);
}

// With a duration of 2 s, 1 s of water samples the clip at 0.5, and about 1.9 s reaches 0.95 and
// completes the fire.
void FirePlace::ApplyWater(float seconds) {
    if (_completed) return;
    _currentPutOutDuration += seconds;
    const float progress = Progress();
    if (Veltweens::VeltweenAnimation* shrink = clip.Get()) shrink->SetRelativeTime(progress);
    if (progress >= CompleteProgress) Complete();
}

void FirePlace::BeginPutOut(float delay) {
    if (_completed || IsPuttingOut()) return;
    _putOutDisposable =
        After(delay, [this] { _putOutDisposable = EveryFrame([this] { ApplyWater(GetWorld().Time().deltaTime); }); });
}

void FirePlace::FinishPutOut() {
    _putOutDisposable.Cancel();
}

void FirePlace::Complete() {
    if (_completed) return;
    FinishPutOut();
    // Set before the event is raised, so that a listener calling back into Complete or ApplyWater
    // returns at once.
    _completed = true;
    OnComplete.Raise(*this);
    if (ParticleSystem* flames = particleSystem.Get()) flames->Stop(true);
    if (AudioSource* crackle = sound.Get()) crackle->Stop();
    SwitchColliders(false);
    LeaveCompleteEffect();
}

void FirePlace::LeaveCompleteEffect() {
    if (!completeEffect) return;
    SceneObject& self = Host();
    // Placed beside the fire under its parent, not under the fire itself, so that hiding the fire
    // leaves the effect showing.
    SceneObject& effect = GetWorld().Instantiate(completeEffect->Root(), self.Parent(), self.GetPose());
    effect.SetLocalScale(self.LocalScale() * completeEffectScaleMultiplier);
}

void FirePlace::SwitchColliders(bool enabled) {
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->SetEnabled(enabled);
}

void FirePlace::Switch(bool shown) {
    Host().SetActive(shown);
}

}  // namespace Game::Fire
