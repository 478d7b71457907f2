#include "cockpit/dashboards/dashboard_button_handlers.h"

#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"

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
    downAnimation.PlayForwardFromStart(this, [this] { upAnimation.PlayForwardFromStart(this); });
}

void HoldAnimationHandler::Describe(Fields<HoldAnimationHandler>& fields) {
    fields.Inherit<DashboardButtonHandler>();
    fields.Optional("buttonPressAnimation", &HoldAnimationHandler::buttonPressAnimation);
}

void HoldAnimationHandler::ProcessDownInternal(BaseDashboardButton&) {
    buttonPressAnimation.PlayForward(this);
}

void HoldAnimationHandler::ProcessUpInternal(BaseDashboardButton&) {
    buttonPressAnimation.PlayBackward(this);
}

void SwitchEffectHandler::Describe(Fields<SwitchEffectHandler>& fields) {
    fields.Inherit<DashboardButtonHandler>();
    fields.Optional("effect", &SwitchEffectHandler::effect);
    fields.Optional("stopBehavior", &SwitchEffectHandler::stopBehavior);
}

void SwitchEffectHandler::ProcessDownInternal(BaseDashboardButton&) {
    ParticleSystem* particles = effect.Get();
    if (!particles) return;
    if (particles->IsPlaying()) {
        particles->Stop(true, stopBehavior == StopBehavior::StopEmittingAndClear);
    } else {
        particles->Play(true);
    }
}

}  // namespace Game::Input::DashboardButtonHandlers
