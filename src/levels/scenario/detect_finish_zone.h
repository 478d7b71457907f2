// The target area of a driving step: a box trigger standing on the zone's origin, sized from a parking rectangle
// (metres, width by length) plus the owner's extra size and colliderPadding on each side. It counts the colliders of
// any vehicle inside it and calls onFinishDetect once, when the count reaches the target. It counts nothing until
// Initialize has given it a target, so a zone of a later step cannot be spent by driving over it early.
#pragma once

#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

class BoxCollider;

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Scenario {

class ZoneVisual;

class DetectFinishZone final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<DetectFinishZone>& fields);

    Ref<BoxCollider> collider;
    Vec3 colliderPadding{0};  // m on each side
    Vec3 referenceSize{1};    // m, the zone size the visual's effects are made for
    Ref<ZoneVisual> zoneVisual;
    Callback onFinishDetect;

    /// `parkingSize` is width, 0, length; the height of `additionalSize` is ignored.
    void Initialize(Game::Vehicle::VehicleInfo* vehicle, int triggerCount, const Vec3& parkingSize,
                    const Vec3& additionalSize);
    void ShowZone(SceneObject* arrowPoint);
    void HideZone();

    bool IsInitialized() const { return _initialized; }
    int CurrentTriggerCount() const { return static_cast<int>(_inside.size()); }
    int TargetTriggerCount() const { return _targetTriggerCount; }
    Game::Vehicle::VehicleInfo* Vehicle() const { return _vehicle.Get(); }

    void OnTriggerEnter(const TriggerContact& contact) override;
    void OnTriggerExit(const TriggerContact& contact) override;

protected:
    void OnCreate() override;

private:
    void FitEffects(float scaleX, float scaleY);

    Ref<Game::Vehicle::VehicleInfo> _vehicle;
    bool _initialized = false;
    bool _detectAvailable = true;
    int _targetTriggerCount = 0;
    std::vector<Ref<Collider>> _inside;  // counted colliders, so an exit undoes only what was counted
};

}  // namespace Game::Scenario
