/*
 * Gives dashboard buttons their visible response: a click that goes in and out by itself, a hold
 * that follows press and release, and a particle effect switched on and off. Each handler works on
 * objects named in the data and does nothing when its own is unset.
 */
#include "cockpit/dashboards/dashboard_button_handlers.h"

#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/veltweens/pose_tweens.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace Game::Input::DashboardButtonHandlers {

void DashboardButtonHandler::Describe(Fields<DashboardButtonHandler>& fields) {
    fields.Inherit<Component>();
}

void ClickAnimationHandler::Describe(Fields<ClickAnimationHandler>& fields) {
    fields.Inherit<DashboardButtonHandler>();
    fields.Optional("downAnimation", &ClickAnimationHandler::downAnimation);
    fields.Optional("upAnimation", &ClickAnimationHandler::upAnimation);
}

void ClickAnimationHandler::ProcessDownInternal(BaseDashboardButton&) {
    Veltweens::VeltweenPosition* down = downAnimation.Get();
    if (!down) return;
    down->PlayForwardFromStart();
    // Once in, out again: the first listener to hear it removes the others, those of earlier presses included.
    Event<>& pressedIn = down->OnSetEndState().listeners;
    // The way out hangs on the end of the way in, not on the release, so even a short tap shows
    // the full movement. Clearing the event removes every listener on it, so other code cannot
    // count on listening to the end of this animation.
    pressedIn.Add(this, [this, &pressedIn] {
        pressedIn.RemoveAll();
        if (Veltweens::VeltweenPosition* up = upAnimation.Get()) up->PlayForwardFromStart();
    });
}

void HoldAnimationHandler::Describe(Fields<HoldAnimationHandler>& fields) {
    fields.Inherit<DashboardButtonHandler>();
    fields.Optional("buttonPressAnimation", &HoldAnimationHandler::buttonPressAnimation);
}

void HoldAnimationHandler::ProcessDownInternal(BaseDashboardButton&) {
    // One animation serves both directions: the press runs it forward and the release runs it
    // backward, with no restart from the beginning as in the click handler.
    if (auto* animation = buttonPressAnimation.Get()) animation->PlayForward();
}

void HoldAnimationHandler::ProcessUpInternal(BaseDashboardButton&) {
    if (auto* animation = buttonPressAnimation.Get()) animation->PlayBackward();
}

void SwitchEffectHandler::Describe(Fields<SwitchEffectHandler>& fields) {
    fields.Inherit<DashboardButtonHandler>();
    fields.Optional("effect", &SwitchEffectHandler::effect);
    fields.Optional("stopBehavior", &SwitchEffectHandler::stopBehavior);
}

void SwitchEffectHandler::ProcessDownInternal(BaseDashboardButton&) {
    ParticleSystem* particles = effect.Get();
    if (!particles) return;
    // The effect itself is asked whether it plays, and no flag is kept here. One press starts it
    // and the next stops it, and if it has ended by itself in between, that next press starts it
    // again.
    if (particles->IsPlaying()) {
        // The second argument is true only for `StopEmittingAndClear`; any other `stopBehavior`
        // passes false.
        particles->Stop(true, stopBehavior == StopBehavior::StopEmittingAndClear);
    } else {
        particles->Play(true);
    }
}

}  // namespace Game::Input::DashboardButtonHandlers
