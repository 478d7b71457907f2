/*
 * Builds a chain link by link: each component attaches its vehicle to the leading one, shares the
 * leader's input and then joins the next vehicle to its own. The leader travels down the chain by
 * being written into the next component, which has to happen before that one starts. The joint is
 * held by the component in front and destroyed along with it.
 */
#include "vehicles/modes/auto_create_coupling.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Vehicle {

namespace {

// Null when the vehicle, its current skin or that skin's body is missing, so callers need a single
// test.
Body* BodyOf(const VehicleInfo* vehicle) {
    VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    return skin ? skin->VehicleRigidbody() : nullptr;
}

}  // namespace

void AutoCreateCoupling::Describe(Fields<AutoCreateCoupling>& fields) {
    fields.Inherit<Component>();
    fields.Optional("mainVehicle", &AutoCreateCoupling::mainVehicle);
    fields.Optional("currentVehicle", &AutoCreateCoupling::currentVehicle);
    fields.Optional("prefTrailerAttachPoint", &AutoCreateCoupling::prefTrailerAttachPoint);
    fields.Optional("nextTrailer", &AutoCreateCoupling::nextTrailer);
    fields.Optional("trailerTemplate", &AutoCreateCoupling::trailerTemplate);
    fields.Optional("nextTrailerAttachPoint", &AutoCreateCoupling::nextTrailerAttachPoint);
}

void AutoCreateCoupling::OnStart() {
    VehicleInfo* main = mainVehicle.Get();
    VehicleInfo* current = currentVehicle.Get();
    if (main && current) {
        main->AttachVehicle(*current);
        Host().SetParent(&main->Host());
        VehicleVariant* leading = main->CurrentVehicleVariant();
        VehicleVariant* own = current->CurrentVehicleVariant();
        auto* leadingPhysics = leading ? leading->GetVehicleController() : nullptr;
        if (auto* physics = own ? own->GetVehicleController() : nullptr) physics->ShareInput(leadingPhysics);
    }
    // The last vehicle of the chain has nothing behind it and ends here.
    if (!nextTrailer) return;
    CreateJoint();
    Body* pulled = BodyOf(currentVehicle.Get());
    VehicleVariant* mainSkin = main ? main->DefaultVariant() : nullptr;
    Body* mainBody = mainSkin ? mainSkin->VehicleRigidbody() : nullptr;
    if (_joint && pulled && mainBody) mainBody->SetMass(mainBody->Mass() + pulled->Mass());
}

void AutoCreateCoupling::CreateJoint() {
    auto* next = nextTrailer ? nextTrailer->Find<AutoCreateCoupling>() : nullptr;
    if (!next) return;
    // The leader is handed on before the bodies are checked, so the next vehicle learns it even if
    // no joint can be made.
    next->mainVehicle = mainVehicle;
    VehicleVariant* nextSkin = next->currentVehicle ? next->currentVehicle->CurrentVehicleVariant() : nullptr;
    Body* nextBody = nextSkin ? nextSkin->VehicleRigidbody() : nullptr;
    Body* ownBody = BodyOf(currentVehicle.Get());
    SceneObject* point = next->prefTrailerAttachPoint.Get();
    if (!nextBody || !ownBody || !point) return;
    const Vec3 hitch = point->Position();
    JointSettings settings;
    // Both anchors are the same world point, each in its own body's frame, so the joint pulls at
    // nothing when it is made. For unrotated bodies with the next one at z = 0, this one at z = 4
    // and the hitch at z = 3, the anchors are z = 3 and z = -1.
    settings.anchor = {glm::inverse(nextBody->Host().Rotation()) * (hitch - nextBody->Host().Position())};
    settings.otherAnchor = {glm::inverse(ownBody->Host().Rotation()) * (hitch - ownBody->Host().Position())};
    // Three locked linear axes and three free angular ones make a ball joint; the two bodies still
    // collide with each other.
    settings.linear = {JointAxis::Locked(), JointAxis::Locked(), JointAxis::Locked()};
    settings.angular = {JointAxis::Free(), JointAxis::Free(), JointAxis::Free()};
    settings.collideConnected = true;
    PhysicsSpace& space = GetWorld().System<Physics>().Space();
    _joint = space.CreateJoint(nextBody->Id(), ownBody->Id(), settings);
}

void AutoCreateCoupling::OnDestroy() {
    if (!_joint) return;
    // The physics system may be absent at this point, and then only the id is cleared.
    if (Physics* physics = GetWorld().FindSystem<Physics>()) physics->Space().DestroyJoint(_joint);
    _joint = {};
}

}  // namespace Game::Vehicle
