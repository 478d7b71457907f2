/*
 * Implements the handlers as a resting state set in `OnCreate`, where one is needed, and a
 * `StartEvent` that leaves it. Targets are looked up through their references at each use, and an
 * empty one is skipped, so a handler with nothing assigned does nothing.
 */
#include "levels/interaction/event_handlers.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "vehicles/model/damage_object.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Interaction {

void EventHandlerBase::Describe(Fields<EventHandlerBase>& fields) {
    fields.Inherit<Component>();
}

void PlayFxEventHandler::Describe(Fields<PlayFxEventHandler>& fields) {
    fields.Inherit<EventHandlerBase>();
    fields.Optional("smokeFx", &PlayFxEventHandler::smokeFx);
}

void PlayFxEventHandler::OnCreate() {
    ParticleSystem* effect = smokeFx.Get();
    if (!effect) return;
    effect->Host().SetActive(false);
    effect->Stop(true, true);
}

void PlayFxEventHandler::StartEvent() {
    ParticleSystem* effect = smokeFx.Get();
    if (!effect) return;
    // `OnCreate` left the host inactive, so it is activated before the effect is told to play.
    effect->Host().SetActive(true);
    effect->Play(true);
}

void TweenEventHandler::Describe(Fields<TweenEventHandler>& fields) {
    fields.Inherit<EventHandlerBase>();
    fields.Optional("animation", &TweenEventHandler::animation);
}

void TweenEventHandler::StartEvent() {
    if (Veltweens::VeltweenAnimation* played = animation.Get()) played->PlayForwardFromStart();
}

void TurnOnTowItem::Describe(Fields<TurnOnTowItem>& fields) {
    fields.Inherit<EventHandlerBase>();
    fields.Optional("vehicleController", &TurnOnTowItem::vehicleController);
}

void TurnOnTowItem::StartEvent() {
    Draxel::VehiclePhysics::VehicleController* controller = vehicleController.Get();
    if (!controller) return;
    // The controller is switched off first, so it no longer drives the body when that is frozen. A
    // vehicle without a body on its host only loses its controller.
    controller->SetEnabled(false);
    if (Body* body = controller->Host().Find<Body>()) body->SetKinematic(true);
}

void UnFreezeEventHandler::Describe(Fields<UnFreezeEventHandler>& fields) {
    fields.Inherit<EventHandlerBase>();
    fields.Optional("isVisible", &UnFreezeEventHandler::isVisible);
    fields.Optional("rigidBodies", &UnFreezeEventHandler::rigidBodies);
}

void UnFreezeEventHandler::OnCreate() {
    for (const Ref<Body>& held : rigidBodies) {
        Body* body = held.Get();
        if (!body) continue;
        body->SetKinematic(true);
        if (!isVisible) body->Host().SetActive(false);
        // Added only when absent, so one placed in the scene keeps its settings and a body listed
        // twice does not get a second.
        if (!body->Host().Find<Game::Vehicle::DamageObject>()) body->Host().Add<Game::Vehicle::DamageObject>();
    }
}

void UnFreezeEventHandler::StartEvent() {
    for (const Ref<Body>& held : rigidBodies) {
        Body* body = held.Get();
        if (!body) continue;
        // Gravity is on before the body is released, so it falls from its first simulated step.
        body->SetUsesGravity(true);
        body->SetKinematic(false);
        // Only bodies that `OnCreate` hid are shown here; a visible one that something else has
        // deactivated stays so.
        if (!isVisible) body->Host().SetActive(true);
    }
}

}  // namespace Game::Interaction
