/*
 * Runs the overlay's timeline: one call to Show reads the track's timings and starts its timers
 * together, each measured from that call and not from the end of the one before. The timers switch
 * the confetti through SwitchConfetti, show and hide the congratulation, and finally deactivate
 * the host object. The particle systems and the animation are optional, and empty references are
 * skipped.
 */
#include "economy/progress/unlock_vehicle_view.h"

#include "economy/progress/unlock_vehicle_controller.h"
#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/ui_system/view_animation.h"

namespace UnlockVehicleSystem {

void UnlockVehicleView::Describe(Fields<UnlockVehicleView>& fields) {
    fields.Inherit<Component>();
    fields.Optional("particleSystems", &UnlockVehicleView::particleSystems);
    fields.Optional("animation", &UnlockVehicleView::animation);
    fields.Method("Show", &UnlockVehicleView::Show);
}

void UnlockVehicleView::OnCreate() {
    if (auto* congratulation = animation.Get()) congratulation->ResetAnimation();
}

void UnlockVehicleView::Show() {
    const UnlockVehicleController& track = UnlockVehicleController::Instance();
    // An offset from the call, not a length: a delay of 0.5 s and a duration of 2 s stop the
    // confetti at 2.5 s.
    const float confettiEnd = track.DelayBeforeShowConfetti() + track.ShowConfettiDuration();
    After(track.DelayBeforeShowConfetti(), [this] { SwitchConfetti(true); }).Release();
    After(confettiEnd, [this] { SwitchConfetti(false); }).Release();
    if (track.ShowCongratsView()) {
        const float congratulationEnd = track.DelayBeforeShowCongratsView() + track.ShowCongratsViewDuration();
        After(track.DelayBeforeShowCongratsView(), [this] {
            if (auto* congratulation = animation.Get()) congratulation->Show(false, {});
        }).Release();
        After(congratulationEnd, [this] {
            if (auto* congratulation = animation.Get()) congratulation->Hide(false, {});
        }).Release();
    }
    // Also counted from the call, so it has to lie beyond both ends above for the effects to play
    // out in full.
    After(track.DisableCongratsViewDuration(), [this] { Host().SetActive(false); }).Release();
}

void UnlockVehicleView::SwitchConfetti(bool play) {
    for (const Ref<ParticleSystem>& confetti : particleSystems) {
        if (ParticleSystem* effect = confetti.Get()) play ? effect->Play() : effect->Stop();
    }
}

}  // namespace UnlockVehicleSystem
