/*
 * Carries a zone's occupancy over to remote colliders. The detector notes each collider that
 * enters together with its vehicle, and passes its state to the blockers after every entry and
 * exit. Both classes keep that state inverted: a Disableable that is not enabled means an occupied
 * zone or a blocking trigger.
 */
#include "levels/traffic/traffic_blocker.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "levels/traffic/traffic_vehicle.h"

namespace Game::Traffic {

void TrafficBlocker::Describe(Fields<TrafficBlocker>& fields) {
    fields.Inherit<Component>();
    fields.Optional("trigger", &TrafficBlocker::trigger);
}

void TrafficBlocker::OnCreate() {
    // As a trigger the collider can be detected but pushes nothing away.
    if (Collider* collider = trigger.Get()) collider->SetTrigger(true);
    UpdateTrigger();
}

// Here value true means the sender no longer needs the block. If detectors A and B both sent false
// and A then sends true, B still keeps the trigger on.
void TrafficBlocker::Switch(const void* sender, bool value) {
    _disableable.Switch(sender, value);
    UpdateTrigger();
}

void TrafficBlocker::UpdateTrigger() {
    if (Collider* collider = trigger.Get()) collider->SetEnabled(!_disableable.Enabled());
}

void TrafficBlockerDetector::Describe(Fields<TrafficBlockerDetector>& fields) {
    fields.Inherit<Component>();
    fields.Optional("blockers", &TrafficBlockerDetector::blockers);
}

void TrafficBlockerDetector::OnTriggerEnter(const TriggerContact& contact) {
    const BaseTrafficVehicle* vehicle = TrafficVehicleOf(contact.other.Get());
    if (!vehicle) return;
    _inside.push_back({contact.other, vehicle});
    _disableable.Disable(vehicle);
    SwitchBlockers();
}

void TrafficBlockerDetector::OnTriggerExit(const TriggerContact& contact) {
    // Known by the collider that came in: a vehicle being destroyed is no longer found on it, and one destroyed
    // inside sends its exit with the collider already gone.
    std::vector<const BaseTrafficVehicle*> left;
    for (const Inside& in : _inside)
        if (in.collider == contact.other || !in.collider) left.push_back(in.vehicle);
    // Leaving erases from _inside, so the vehicles are gathered first. One listed twice is
    // harmless: its second Leave erases nothing and enables nothing.
    for (const BaseTrafficVehicle* vehicle : left) Leave(vehicle);
    SwitchBlockers();
}

void TrafficBlockerDetector::Leave(const BaseTrafficVehicle* vehicle) {
    const auto before = _inside.size();
    std::erase_if(_inside, [&](const Inside& in) { return in.vehicle == vehicle; });
    if (_inside.size() != before) _disableable.Enable(vehicle);
}

void TrafficBlockerDetector::SwitchBlockers() {
    for (const Ref<TrafficBlocker>& listed : blockers)
        if (TrafficBlocker* blocker = listed.Get()) blocker->Switch(this, _disableable.Enabled());
}

}  // namespace Game::Traffic
