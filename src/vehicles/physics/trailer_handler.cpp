/*
 * Couples a trailer to a vehicle and undoes it again. AttachTrailer records the link on both
 * sides, then reaches Connect directly or at the end of a per-frame slide; Connect places the
 * trailer, joins the bodies, wakes it and hands it the input. `trailerController` is set from the
 * start of the slide, while the joint `_cj` exists only after Connect, so DetachTrailer has to
 * cope with a link that has no joint yet. Initialize must run before an attach, since
 * `_currentVehicle` is used throughout.
 */
#include "vehicles/physics/trailer_handler.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "foundation/services/machine_feedbacks.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/physics/trailer_stand.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Draxel::VehiclePhysics {

namespace {

using Game::Vehicle::VehicleInfo;

/// The vehicle a physics component belongs to: on its object or above. Attach and detach both use it.
VehicleInfo* InfoOf(const VehicleController& vc) {
    return vc.Host().FindInParents<VehicleInfo>(true);
}

// The slide closes a share of the gap each frame and so never quite arrives; below this distance
// the trailer is set exactly on the target.
constexpr float CloseEnough = 0.1f;  // m between the points that ends a gradual attach

void PlayCoupling() {
    if (const auto* feedbacks = Game::Services::MachineFeedbacks::Current()) feedbacks->PlayCoupling();
}

/// In the frame of a body's object, without its scale: the body frame.
Vec3 InBodyFrame(const SceneObject& object, const Vec3& world) {
    // Leaving the scale out keeps distances in metres: a hitch 2 m behind a truck scaled by 2
    // comes out as 2, not 1.
    return glm::inverse(object.Rotation()) * (world - object.Position());
}

}  // namespace

void TrailerHandler::Describe(Fields<TrailerHandler>& fields) {
    fields.Optional("isTrailer", &TrailerHandler::isTrailer);
    fields.Optional("inputType", &TrailerHandler::inputType);
    fields.Optional("trailerController", &TrailerHandler::trailerController);
    fields.Optional("attachmentPointMode", &TrailerHandler::attachmentPointMode);
    fields.Optional("attachmentPoint", &TrailerHandler::attachmentPoint);
    fields.Optional("attachmentPointBack", &TrailerHandler::attachmentPointBack);
    fields.Optional("breakForce", &TrailerHandler::breakForce);
    fields.Optional("trailerStand", &TrailerHandler::trailerStand);
}

SceneObject* TrailerHandler::AttachmentPoint() const {
    // With the mode None, or an unset reference, there is no point, and AttachTrailer then accepts
    // only a rigid hitch.
    switch (attachmentPointMode) {
        case AttachmentMode::Forward: return attachmentPoint.Get();
        case AttachmentMode::Backwards: return attachmentPointBack.Get();
        case AttachmentMode::None: return nullptr;
    }
    return nullptr;
}

void TrailerHandler::Initialize(VehicleController& vc) {
    _currentVehicle = &vc;
    // A trailer set by the designer is connected now; the field alone would make it look attached already.
    if (VehicleController* preset = trailerController.Get()) {
        // Cleared first, because AttachTrailer takes a filled field for an existing link and would
        // return without connecting.
        trailerController = nullptr;
        AttachTrailer(*preset, true, 10, {}, false);
    }
}

// Where the trailer's object must stand for the two points to meet, its rotation left as it is.
// With the trailer at z = 0, its point at z = 4 and the vehicle's at z = 5, the result is z = 1.
// Both points must exist.
Vec3 TrailerHandler::AttachedPosition(VehicleController& trailer) const {
    const Vec3 trailerPoint = trailer.trailer.AttachmentPoint()->Position();
    const Vec3 vehiclePoint = AttachmentPoint()->Position();
    return trailer.Host().Position() - (trailerPoint - vehiclePoint);
}

void TrailerHandler::AttachTrailer(VehicleController& trailer, bool immediately, float speed, Callback attached,
                                   bool isRigidHitch) {
    if (VehicleController* current = trailerController.Get()) {
        // Attaching the same trailer again is no error, but it does nothing and does not call
        // `attached`.
        if (current != &trailer) Log::Error("{} already have trailer", _currentVehicle->Host().Name());
        return;
    }
    if (!isRigidHitch && (!AttachmentPoint() || !trailer.trailer.AttachmentPoint())) {
        Log::Error("{} and {} need attachment points to couple", _currentVehicle->Host().Name(), trailer.Host().Name());
        return;
    }
    // Both sides are linked before the slide starts, so a second trailer is refused while the
    // first is still on its way.
    trailerController = &trailer;
    trailer.trailer._mainController = _currentVehicle;
    if (!immediately) PlayCoupling();
    VehicleInfo* owner = InfoOf(*_currentVehicle);
    VehicleInfo* towed = InfoOf(trailer);
    if (owner && towed) owner->AttachVehicle(*towed);

    const int gear = _currentVehicle->transmission.Gear();
    // A trailer coupled by its back point gets the opposite gear: the vehicle in 1 puts it in -1.
    // SetGear clamps the result to the gears the trailer has.
    trailer.transmission.SetGear(trailer.trailer.attachmentPointMode == AttachmentMode::Forward ? gear : -gear);

    if (isRigidHitch) {
        // A rigid hitch leaves the trailer where it stands and makes no joint here.
        Connect(trailer, trailer.Host().Position(), true, attached);
        return;
    }
    if (immediately) {
        Connect(trailer, AttachedPosition(trailer), false, attached);
        return;
    }
    _connecting.Cancel();
    // Held as a Ref, so that a trailer destroyed during the slide is noticed and ends it.
    Ref<VehicleController> sliding = &trailer;
    _connecting = _currentVehicle->EveryFrame([this, sliding, speed, attached] {
        VehicleController* moving = sliding.Get();
        if (!moving) return _connecting.Cancel();
        SceneObject& object = moving->Host();
        // Worked out anew each frame, because the towing vehicle may move during the slide.
        const Vec3 target = AttachedPosition(*moving);
        if (glm::distance(object.Position(), target) > CloseEnough) {
            // At speed 10 and a frame of 0.02 s each frame closes a fifth of the gap: 1 m becomes
            // 0.8, then 0.64.
            object.SetPosition(Lerp(object.Position(), target, speed * _currentVehicle->GetWorld().Time().deltaTime));
            return;
        }
        // Cancelled before Connect, so IsConnecting() is already false when `attached` runs.
        _connecting.Cancel();
        Connect(*moving, target, false, attached);
    });
}

void TrailerHandler::Connect(VehicleController& trailer, const Vec3& finish, bool isRigidHitch,
                             const Callback& attached) {
    // A trailer coupled as the truck starts may not have started yet itself.
    trailer.TryInitialize();
    // Moved before the joint is made, since the trailer's anchor is worked out from where its
    // object stands.
    trailer.Host().SetPosition(finish);
    if (!isRigidHitch) CreateJoint(trailer);
    trailer.SetActive(true);
    if (Body* body = trailer.VehicleRigidbody()) body->WakeUp();
    if (TrailerStand* stand = trailer.trailer.trailerStand.Get()) stand->Deactivate(false);
    // Passes on the current input at once, so the trailer does not wait for the next update.
    UpdateTrailerInput();
    attached();
}

// Makes a ball joint at the vehicle's attachment point. That one world point is expressed in both
// body frames, so the joint starts without a gap. If either body is missing no joint is made, and
// Connect still carries on.
void TrailerHandler::CreateJoint(VehicleController& trailer) {
    Body* trailerBody = trailer.VehicleRigidbody();
    Body* ownerBody = _currentVehicle->VehicleRigidbody();
    if (!trailerBody || !ownerBody) return;
    const Vec3 hitch = AttachmentPoint()->Position();
    JointSettings settings;
    settings.kind = JointSettings::Kind::Point;
    settings.anchor = {InBodyFrame(trailer.Host(), hitch)};
    settings.otherAnchor = {InBodyFrame(_currentVehicle->Host(), hitch)};
    settings.breakForce = breakForce;
    // The two bodies go on colliding with each other while joined.
    settings.collideConnected = true;
    PhysicsSpace& space = _currentVehicle->GetWorld().System<Physics>().Space();
    _cj = space.CreateJoint(trailerBody->Id(), ownerBody->Id(), settings);
}

void TrailerHandler::DetachTrailer() {
    VehicleController* trailer = trailerController.Get();
    if (!trailer) {
        Log::Error("Trailer is not attached!");
        return;
    }
    _connecting.Cancel();
    PlayCoupling();
    VehicleInfo* owner = InfoOf(*_currentVehicle);
    VehicleInfo* towed = InfoOf(*trailer);
    if (owner && towed) owner->DetachVehicle(*towed);
    if (TrailerStand* stand = trailer->trailer.trailerStand.Get()) stand->Activate(false);
    // Empty when the detach comes during a slide, after a rigid hitch, or when a body was missing.
    // It is cleared after use so that the next detach does not destroy the same joint again.
    if (_cj) {
        _currentVehicle->GetWorld().System<Physics>().Space().DestroyJoint(_cj);
        _cj = {};
    }
    // Ends the sharing that AllEnable sets up; without it the parked trailer would go on following
    // the vehicle's input.
    trailer->ShareInput(nullptr);
    trailer->SetActive(false);
    // Frees the place for another trailer; `_mainController` on the trailer is left as it is.
    trailerController = nullptr;
}

void TrailerHandler::UpdateTrailerInput() {
    VehicleController* trailer = trailerController.Get();
    if (!trailer || !_currentVehicle) return;
    InputStates& own = _currentVehicle->Input();
    const float vertical = own.Vertical();
    const float horizontal = own.Horizontal();
    // A trailer coupled by its back point takes the drive input reversed: 0.6 on the vehicle
    // becomes -0.6. Steering keeps its sign.
    const float sign = trailer->trailer.attachmentPointMode == AttachmentMode::Forward ? 1.0f : -1.0f;
    switch (inputType) {
        case TrailerInputState::OnlyRotate:
            trailer->Input().SetVertical(0);
            trailer->Input().SetHorizontal(horizontal);
            break;
        case TrailerInputState::RotateWithBreak:
            trailer->Input().SetVertical(sign * vertical);
            trailer->Input().SetHorizontal(horizontal);
            break;
        case TrailerInputState::AllEnable:
            own.SetVertical(sign * vertical);
            trailer->ShareInput(_currentVehicle);
            break;
        case TrailerInputState::None:
        case TrailerInputState::RotateWithHandbrake: break;
    }
}

void TrailerHandler::ProcessOnDestroy() {
    // The slide's callback uses this handler, so it must not outlive it.
    _connecting.Cancel();
}

}  // namespace Draxel::VehiclePhysics
