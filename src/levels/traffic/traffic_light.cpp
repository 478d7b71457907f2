/*
 * Turns light states into obstacles on the road, runs timed light cycles and switches objects
 * while traffic of one kind is near. A light's colliders follow its state, so vehicles learn of a
 * red light only through their own obstacle casts. The switcher sets first states on creation and
 * then re-arms one timer for each step. The detector keeps a list of colliders inside its areas
 * and acts only when that list starts or stops being empty.
 */
#include "levels/traffic/traffic_light.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_listener.h"

namespace Game::Traffic {

using Game::World::InteractionObject;
using Game::World::InteractionObjectState;

void TrafficLightObject::Describe(Fields<TrafficLightObject>& fields) {
    fields.Inherit<InteractionObject>();
    fields.Optional("lightCollider", &TrafficLightObject::lightCollider);
    fields.Optional("lightColliders", &TrafficLightObject::lightColliders);
}

void TrafficLightObject::OnStateChange(InteractionObjectState state, bool immediately) {
    InteractionObject::OnStateChange(state, immediately);
    // None decides nothing about driving, so the colliders stay as the last real state left them.
    if (state == InteractionObjectState::None) return;
    // Go takes the colliders off the road, stop puts them back in the traffic's way.
    const bool blocks = state == InteractionObjectState::Deactivated;
    if (Collider* collider = lightCollider.Get()) collider->SetEnabled(blocks);
    for (const Ref<Collider>& listed : lightColliders)
        if (Collider* collider = listed.Get()) collider->SetEnabled(blocks);
}

void TrafficLightSwitcher::TrafficLightInfo::Describe(Fields<TrafficLightInfo>& fields) {
    fields.Optional("driveOpportunity", &TrafficLightInfo::driveOpportunity);
    fields.Optional("trafficLight", &TrafficLightInfo::trafficLight);
}

void TrafficLightSwitcher::SwitcherInfo::Describe(Fields<SwitcherInfo>& fields) {
    fields.Optional("timer", &SwitcherInfo::timer);
    fields.Optional("switchInfo", &SwitcherInfo::switchInfo);
}

void TrafficLightSwitcher::Describe(Fields<TrafficLightSwitcher>& fields) {
    fields.Inherit<Component>();
    fields.Optional("initInfo", &TrafficLightSwitcher::initInfo);
    fields.Optional("switcherSteps", &TrafficLightSwitcher::switcherSteps);
}

void TrafficLightSwitcher::Apply(const std::vector<TrafficLightInfo>& lights) {
    for (const TrafficLightInfo& info : lights)
        if (TrafficLightObject* light = info.trafficLight.Get()) light->SetState(info.driveOpportunity, true);
}

void TrafficLightSwitcher::OnCreate() {
    Apply(initInfo);
    // Counted once here: ArmTimer and its callback rely on this number, so the list must keep its
    // size afterwards.
    _stepsCount = static_cast<int>(switcherSteps.size());
    if (_stepsCount == 0) Log::Error("{} has no switcher steps; its lights keep their first states", Host().Path());
}

void TrafficLightSwitcher::OnStart() {
    ArmTimer();
}

// Waits the current step's own time, applies that step and arms the next. The counter only grows
// and the remainder picks the step: with 3 steps, count 4 gives step 1.
void TrafficLightSwitcher::ArmTimer() {
    if (_stepsCount == 0) return;
    _switcherTimerDisposable = After(switcherSteps[_currentStateNumber % _stepsCount].timer, [this] {
        Apply(switcherSteps[_currentStateNumber % _stepsCount].switchInfo);
        // Moves on before arming again; otherwise the same step would be timed and applied for
        // ever.
        ++_currentStateNumber;
        ArmTimer();
    });
}

void TrafficAreaDetector::Describe(Fields<TrafficAreaDetector>& fields) {
    fields.Inherit<Component>();
    fields.Optional("interactionObjects", &TrafficAreaDetector::interactionObjects);
    fields.Optional("detectAreas", &TrafficAreaDetector::detectAreas);
    fields.Optional("detectedType", &TrafficAreaDetector::detectedType);
}

void TrafficAreaDetector::OnCreate() {
    for (const Ref<Collider>& listed : detectAreas) {
        Collider* area = listed.Get();
        if (!area) continue;
        _detectDisposable.push_back(
            Listen(area->Events().triggerEnter, [this](const TriggerContact& contact) { Enter(contact.other); }));
        _detectDisposable.push_back(
            Listen(area->Events().triggerExit, [this](const TriggerContact& contact) { Exit(contact.other); }));
    }
}

void TrafficAreaDetector::Enter(const Ref<Collider>& other) {
    const BaseTrafficVehicle* vehicle = TrafficVehicleOf(other.Get());
    if (!vehicle || vehicle->Type() != detectedType) return;
    // Tested before the push, so only the first arrival activates. Entries are colliders, not
    // vehicles: a train with two of them inside makes a count of 2.
    if (_inside.empty()) SetAll(InteractionObjectState::Activated);
    _inside.push_back(other);
}

void TrafficAreaDetector::Exit(const Ref<Collider>& other) {
    // A collider destroyed inside sends its exit already gone: every gone one has left, so the count stays true.
    const auto before = _inside.size();
    std::erase_if(_inside, [&](const Ref<Collider>& in) { return !in || in == other; });
    // Exits of other traffic arrive here too; with nothing inside beforehand they must not
    // deactivate anything.
    if (before > 0 && _inside.empty()) SetAll(InteractionObjectState::Deactivated);
}

void TrafficAreaDetector::SetAll(InteractionObjectState state) {
    for (const Ref<InteractionObject>& listed : interactionObjects)
        if (InteractionObject* object = listed.Get()) object->SetState(state, false);
}

}  // namespace Game::Traffic
