// One vehicle of a chain, such as a cart train: as the scene starts, each one joins the vehicle behind it
// (`nextTrailer`) with a joint that holds it at that vehicle's `prefTrailerAttachPoint` and lets it turn freely, and
// hands on the chain's leading vehicle, whose input every vehicle of the chain then shares. Designers list the chain
// front to back, so that each vehicle starts after the one in front of it.
#pragma once

#include "engine/physics/physics_handles.h"
#include "engine/scene/component.h"

class Template;

namespace Game::Vehicle {

class VehicleInfo;

class AutoCreateCoupling final : public Component {
public:
    static void Describe(Fields<AutoCreateCoupling>& fields);

    Ref<VehicleInfo> mainVehicle;
    Ref<VehicleInfo> currentVehicle;
    /// Where this vehicle hangs on the one in front of it.
    Ref<SceneObject> prefTrailerAttachPoint;
    Ref<SceneObject> nextTrailer;
    Ref<Template> trailerTemplate;
    Ref<SceneObject> nextTrailerAttachPoint;

    /// The joint to the vehicle behind, once made.
    JointId Joint() const { return _joint; }
    void CreateJoint();
    void CreateTrailer() {}

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    JointId _joint;
};

}  // namespace Game::Vehicle
