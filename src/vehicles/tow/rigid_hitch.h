// The tow bar of a towing vehicle: a beam (`dynamicPart`, along its local z and stretched along z to the clamp) from
// the hitch to a clamp (`staticPart`) that grips a towed car's attachment point. The hitch's own object carries the
// bar's body, kinematic while the bar rests or moves and dynamic while a car is towed, between a joint on each
// vehicle; every frame of a tow the front joint's pitch window follows the ground under the clamp, so that the clamp
// rides `liftHeight` above it and the car rolls on its rear wheels. Taking and putting down are chains of linear
// tweens owned by the hitch: they end silently, callbacks and all, when the hitch goes with its level.
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/kit/values/min_max.h"

class Body;
class Collider;
class Joint;

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Vehicle {

class RigidHitch final : public Component {
public:
    static void Describe(Fields<RigidHitch>& fields);

    Ref<SceneObject> dynamicPart;            // the beam
    Ref<SceneObject> staticPart;             // the clamp
    float beamLength = 0.8f;                 // m behind the hitch at which the clamp ends the lift
    float liftHeight = 0.25f;                // m the clamp keeps above the ground while towing, and lowers at put-down
    std::vector<std::string> raycastLayers;  // what the ground ray hits
    float angleChangeSpeed = 30;             // degrees a second at which the pitch window follows the ground
    MinMaxFloat defaultAngles;               // the bar's pitch window, in degrees up at the clamp
    float openDuration = 1, pushDuration = 1, adjustmentDuration = 0.3f, liftDuration = 1;  // s

    /// Takes the car, animated or at once; `callback` runs once it hangs on the bar.
    void TakeVehicle(Draxel::VehiclePhysics::VehicleController& towing,
                     Draxel::VehiclePhysics::VehicleController& towed, bool immediately, Callback callback);
    /// Lets the car down and folds the bar back to rest; `callback` runs at the end.
    void PutDownVehicle(Callback callback);

    /// A car is on the bar, between the joints.
    bool IsTowing() const;
    Joint* FrontJoint() const { return _frontJoint.Get(); }
    Joint* BackJoint() const { return _backJoint.Get(); }
    Body* BarBody() const { return _body.Get(); }
    /// Where the clamp rests while no car is towed.
    SceneObject* StartMarker() const { return _startMarker.Get(); }
    /// The pitch the clamp's ground asks of the bar now, in degrees; a positive pitch raises the clamp.
    float GroundPitch() const;
    /// The low end of the bar's pitch window, which follows the ground pitch.
    float LowPitchLimit() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void TakeImmediately(Draxel::VehiclePhysics::VehicleController& towed);
    void CreateConnection(Draxel::VehiclePhysics::VehicleController& towing,
                          Draxel::VehiclePhysics::VehicleController& towed);
    void CreateFrontJoint(Draxel::VehiclePhysics::VehicleController& towing);
    void CreateBackJoint(Draxel::VehiclePhysics::VehicleController& towed);
    void ReleaseJoints();
    void RotateStaticPart(const Quat& rotation, float duration, std::function<void()> done);
    void MoveStaticPart(const Vec3& start, const Vec3& end, float duration, std::function<void()> done);
    void PlaceStaticPart(const Vec3& at);
    void SetStaticPartCollision(bool enabled);
    void SetBarKinematic(bool kinematic);
    void FollowGround(float seconds);
    void StopMotions();

    Ref<Body> _body;
    Ref<SceneObject> _startMarker;
    std::vector<Ref<Collider>> _staticPartColliders;
    Ref<Joint> _frontJoint;
    Ref<Joint> _backJoint;
    Ref<Draxel::VehiclePhysics::VehicleController> _towing;
    TweenHandle _turn;
    TweenHandle _move;
    uint32_t _groundMask = ~0u;
};

}  // namespace Game::Vehicle
