/*
 * Runs the harvester's work step as a chain of timed waits. `Started` lowers the header and, one
 * wait after another, switches the cutter on and reports back; `CollectCorn` keeps the cutting
 * effect alive while the harvest grows. `Finished` undoes both, cancelling whatever wait is still
 * pending.
 */
#include "vehicles/harvest/harvester_controller.h"

#include "engine/content/fields.h"
#include "engine/render/components/mask_brush.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "vehicles/harvest/harvester_logic.h"

namespace Game::Vehicle {

void HarvesterController::Describe(Fields<HarvesterController>& fields) {
    fields.Inherit<BaseVehicleController>();
    fields.Required("harvesterHandler", &HarvesterController::harvesterHandler);
    fields.Required("harvesterPrepareAnimation", &HarvesterController::harvesterPrepareAnimation);
    fields.Required("harvesterReaperAnimation", &HarvesterController::harvesterReaperAnimation);
    fields.Optional("cutCornFX", &HarvesterController::cutCornFX);
    fields.Optional("cutter", &HarvesterController::cutter);
    fields.Optional("additionalDelay", &HarvesterController::additionalDelay);
    fields.Optional("cutCornTime", &HarvesterController::cutCornTime);
}

void HarvesterController::Started(Callback callback) {
    _started = true;
    float lowering = 0;
    if (Veltweens::VeltweenAnimation* header = harvesterPrepareAnimation.Get()) {
        lowering = header->Duration();
        header->PlayForwardFromStart();
    }
    if (Game::Harvester::HarvesterLogicHandler* logic = harvesterHandler.Get()) logic->StartHandler({});
    // With a header timeline of 2 s and an `additionalDelay` of 0.5 s, the cutter comes on at 2 s
    // and the callback at 2.5 s. Both waits share `_headerDown`, so one cancel ends whichever is
    // running. Without a header timeline the first wait is 0.
    _headerDown = After(lowering, [this, callback] {
        _cutting = true;
        if (MaskBrush* bar = cutter.Get()) bar->SetOn(true);
        _headerDown = After(additionalDelay, [callback] {
            if (callback) callback();
        });
    });
}

void HarvesterController::Finished(bool, Callback callback) {
    if (Game::Harvester::HarvesterLogicHandler* logic = harvesterHandler.Get()) {
        // The callback goes to the cargo logic, which takes over reporting the end; without that
        // logic it is called at once, before the cutter is off.
        logic->FinishHandler(callback);
    } else if (callback) {
        callback();
    }
    _cutCornDisposable.Cancel();
    // The wait that would have stopped the effect has just been cancelled, so it is stopped
    // directly.
    if (ParticleSystem* effect = cutCornFX.Get()) effect->Stop();
    _cutting = false;
    if (MaskBrush* bar = cutter.Get()) bar->SetOn(false);
    // Finishing while the header is still going down must not let the cutter switch on afterwards.
    // The callback given to `Started` is then not called.
    _headerDown.Cancel();
    // Never started, the header is still up and the reaper still: nothing to put back.
    if (!std::exchange(_started, false)) return;
    if (Veltweens::VeltweenAnimation* reaper = harvesterReaperAnimation.Get()) reaper->PlayBackwardFromEnd();
    if (Veltweens::VeltweenAnimation* header = harvesterPrepareAnimation.Get()) header->PlayBackwardFromEnd();
}

void HarvesterController::ChangeReaperState(bool on) {
    Veltweens::VeltweenAnimation* reaper = harvesterReaperAnimation.Get();
    if (!reaper) return;
    on ? reaper->PlayForwardFromStart() : reaper->PlayBackwardFromEnd();
}

void HarvesterController::CollectCorn(float percent) {
    if (ParticleSystem* effect = cutCornFX.Get(); effect && !effect->IsPlaying()) effect->Play();
    // Each growth replaces the previous wait: with 0.6 s, growths at 0 and 0.4 s stop the effect
    // at 1.0 s, not at 0.6 s.
    _cutCornDisposable = After(cutCornTime, [this] {
        if (ParticleSystem* effect = cutCornFX.Get()) effect->Stop();
    });
    if (Game::Harvester::HarvesterLogicHandler* logic = harvesterHandler.Get()) logic->CollectCorn(percent);
}

}  // namespace Game::Vehicle
