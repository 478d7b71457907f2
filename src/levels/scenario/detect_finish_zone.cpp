/*
 * Fits a box trigger and its particle effects to a parking rectangle, then keeps a list of the
 * vehicle colliders inside and reports when there are enough. Initialize must come first: it sets
 * the target and opens the gate that OnTriggerEnter checks. From then on the physics callbacks
 * alone drive the count, and _detectAvailable lets the report go out a single time. Showing and
 * hiding the visual is separate and has no effect on detection.
 */
#include "levels/scenario/detect_finish_zone.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/particle_system.h"
#include "levels/scenario/zone_visual.h"
#include "vehicles/model/vehicle_info.h"

namespace Game::Scenario {

void DetectFinishZone::Describe(Fields<DetectFinishZone>& fields) {
    fields.Inherit<Component>();
    fields.Required("collider", &DetectFinishZone::collider);
    fields.Optional("colliderPadding", &DetectFinishZone::colliderPadding);
    fields.Optional("referenceSize", &DetectFinishZone::referenceSize);
    fields.Optional("zoneVisual", &DetectFinishZone::zoneVisual);
}

void DetectFinishZone::OnCreate() {
    // The effects are fitted by dividing by it: a zero would stretch them without end.
    for (int axis : {0, 2}) {
        if (referenceSize[axis] != 0) continue;
        Log::Error("{} has a referenceSize of 0 along {}; its effects are fitted as if it were 1 m", Host().Path(),
                   axis == 0 ? "x" : "z");
        referenceSize[axis] = 1;
    }
}

void DetectFinishZone::Initialize(Game::Vehicle::VehicleInfo* vehicle, int triggerCount, const Vec3& parkingSize,
                                  const Vec3& additionalSize) {
    _vehicle = vehicle;
    _targetTriggerCount = triggerCount;
    _initialized = true;

    const Vec3 size = parkingSize + Vec3(additionalSize.x, 0, additionalSize.z);
    const Vec3 scale = collider->Host().LossyScale();
    // The collider's size is in its object's own units, so metres are divided by the world scale:
    // 3 m wide with 0.5 m of padding on each side is 4 m, and at a scale of 2 the box is 2 units.
    const Vec3 box = (size + 2.0f * colliderPadding) / scale;
    collider->SetTrigger(true);
    collider->SetSize(box);
    collider->SetCenter(Vec3(0, box.y / 2, 0));
    FitEffects(box.x / referenceSize.x, box.z / referenceSize.z);
}

void DetectFinishZone::FitEffects(float scaleX, float scaleY) {
    if (!zoneVisual) return;
    for (ParticleSystem* effect : {zoneVisual->MainEffect(), zoneVisual->CompleteEffect()}) {
        if (!effect) continue;
        for (ParticleSystem* system : effect->Host().FindAllInChildren<ParticleSystem>(true)) {
            // Flat particles span x by z; standing ones x by y. Either way the second axis follows the length.
            system->startSize.x *= scaleX;
            (system->flatOnGround ? system->startSize.z : system->startSize.y) *= scaleY;
        }
    }
}

void DetectFinishZone::ShowZone(SceneObject* arrowPoint) {
    if (zoneVisual) zoneVisual->Show(arrowPoint);
}

void DetectFinishZone::HideZone() {
    if (zoneVisual) zoneVisual->Hide();
}

void DetectFinishZone::OnTriggerEnter(const TriggerContact& contact) {
    if (!_initialized || contact.collider != collider || !contact.other) return;
    if (!contact.other->Host().FindInParents<Game::Vehicle::VehicleInfo>(true)) return;
    // A repeated entry of the same collider must not raise the count.
    if (std::find(_inside.begin(), _inside.end(), contact.other) != _inside.end()) return;
    _inside.push_back(contact.other);
    if (_detectAvailable && CurrentTriggerCount() >= _targetTriggerCount) {
        // Closed before the call, so that an entry caused by the callback itself cannot report
        // again.
        _detectAvailable = false;
        onFinishDetect();
    }
}

void DetectFinishZone::OnTriggerExit(const TriggerContact& contact) {
    if (contact.collider != collider) return;
    // An exit of a collider that was never counted, say one that entered before Initialize, finds
    // nothing to erase.
    std::erase(_inside, contact.other);
}

}  // namespace Game::Scenario
