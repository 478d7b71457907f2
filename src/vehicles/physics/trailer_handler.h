// The trailer link inside every vehicle controller. On a towing vehicle it attaches one trailer (another vehicle's
// controller) at once or by sliding it until the two attachment points meet, joins them with a ball joint, wakes the
// trailer, raises its stand, copies the gear and from then on copies the driver's input into it as `inputType` says.
// On a trailer it only says so and remembers its tower (`MainController`, kept after a detach).
#pragma once

#include <cmath>

#include "engine/content/named_enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_handles.h"
#include "engine/reactive/callback.h"
#include "engine/reactive/subscription.h"

template <class T>
class Fields;
class SceneObject;

namespace Draxel::VehiclePhysics {

class TrailerStand;
class VehicleController;

class TrailerHandler {
public:
    static void Describe(Fields<TrailerHandler>& fields);

    NAMED_MEMBER_ENUM(TrailerInputState, None = 0, OnlyRotate = 1, RotateWithBreak = 2, RotateWithHandbrake = 3,
                      AllEnable = 4);
    NAMED_MEMBER_ENUM(AttachmentMode, None = 0, Forward = 1, Backwards = 2);

    bool isTrailer = false;
    TrailerInputState inputType = TrailerInputState::RotateWithBreak;
    /// Set by a designer: attached as the vehicle starts.
    Ref<VehicleController> trailerController;
    AttachmentMode attachmentPointMode = AttachmentMode::Forward;
    Ref<SceneObject> attachmentPoint;
    Ref<SceneObject> attachmentPointBack;
    float breakForce = INFINITY;  // N
    Ref<TrailerStand> trailerStand;

    bool IsTrailer() const { return isTrailer; }
    SceneObject* AttachmentPoint() const;
    VehicleController* MainController() const { return _mainController.Get(); }
    VehicleController* Trailer() const { return trailerController.Get(); }
    /// A gradual attach is under way.
    bool IsConnecting() const { return _connecting.IsActive(); }

    void Initialize(VehicleController& vc);
    /// `speed` is the share of the gap closed per second of a gradual attach. A rigid hitch makes its own joints.
    void AttachTrailer(VehicleController& trailer, bool immediately, float speed, Callback attached, bool isRigidHitch);
    void DetachTrailer();
    void UpdateTrailerInput();
    void ProcessOnDestroy();

private:
    void Connect(VehicleController& trailer, const Vec3& finish, bool isRigidHitch, const Callback& attached);
    void CreateJoint(VehicleController& trailer);
    Vec3 AttachedPosition(VehicleController& trailer) const;

    VehicleController* _currentVehicle = nullptr;
    Ref<VehicleController> _mainController;
    JointId _cj;
    Subscription _connecting;
};

}  // namespace Draxel::VehiclePhysics
