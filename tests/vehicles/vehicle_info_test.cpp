// The vehicle and its skins: choosing and swapping skins, the force stop, the attached vehicles and the small
// components of vehicles and props.
#include "vehicles/model/vehicle_info.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "support/log_recorder.h"
#include "vehicle_test.h"
#include "vehicles/model/change_skin_helper.h"
#include "vehicles/model/vehicle_markers.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver.h"
#include "vehicles/physics/global_vehicle_settings.h"

namespace {

using namespace Game::Vehicle;

/// A work mode that writes down when its skin resets it.
class ProbeMode final : public BaseVehicleController {
public:
    static void Describe(Fields<ProbeMode>& fields) { fields.Inherit<BaseVehicleController>(); }
    VehicleControllerType ControllerType() const override { return VehicleControllerType::ParkingController; }
    // Each call adds an entry, so tests can tell how often a mode was reset as well as by which
    // skin.
    void PreInitialize(VehicleVariant& skin) override { resetBy.push_back(&skin); }
    // Calling back at once keeps the probe from holding up whoever waits for the mode to start or
    // finish.
    void Started(Callback callback) override { callback(); }
    void Finished(bool, Callback callback) override { callback(); }
    std::vector<VehicleVariant*> resetBy;
};

/// A skin changer that writes down what it was told.
class ProbeSkinChanger final : public ChangeSkinHelper {
public:
    static void Describe(Fields<ProbeSkinChanger>& fields) { fields.Inherit<ChangeSkinHelper>(); }
    void PrepareToApplySkin(VehicleVariantType type) override { heard.push_back({"prepare", type}); }
    void ApplySkin(VehicleVariantType type) override { heard.push_back({"apply", type}); }
    // Kept in order of arrival, so the last entry tells whether a change has got as far as being
    // applied.
    std::vector<std::pair<std::string, VehicleVariantType>> heard;
};

// Builds a vehicle with two complete cars under one root, one for each skin, and keeps pointers to
// their parts. The probes record what the vehicle tells its modes and skin changers, and tests
// compare that with which car is active.
class Skins : public VehicleTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        VehicleTest::RegisterTypes(types);
        // The probes have to be registered before TwoSkins adds them to objects, and the base call
        // brings in the usual vehicle types.
        types.AddComponent<ProbeMode>("ProbeMode");
        types.AddComponent<ProbeSkinChanger>("ProbeSkinChanger");
    }

    // These point at parts that belong to the world's objects; the struct owns none of them.
    struct Skin {
        Rig rig;
        VehicleVariant* variant = nullptr;
        ProbeMode* mode = nullptr;
    };

    /// A vehicle of two car skins, Default and PoliceFuture, the second switched off as designers leave it.
    VehicleInfo& TwoSkins(const Vec3& at = Vec3(0)) {
        SceneObject& root = GetWorld().CreateObject("Police");
        // The root stays off while the parts are wired, so that the vehicle starts up only when
        // its default skin, variants and helpers are all set. Switching it on earlier would start
        // it with empty fields.
        root.SetActive(false);
        root.SetPosition(at);
        for (VehicleVariantType type : {VehicleVariantType::Default, VehicleVariantType::PoliceFuture}) {
            Skin skin;
            skin.rig = BuildVehicle(GetWorld(), CarTuning, Vec3(0), 0, &root);
            SceneObject& object = *skin.rig.object;
            skin.variant = object.Add<VehicleVariant>();
            skin.mode = object.Add<ProbeMode>();
            skin.variant->variantType = type;
            skin.variant->driver = object.Find<Driver>();
            skin.variant->vehicleRigidbody = object.Find<Body>();
            skin.variant->vehicleController = skin.rig.controller;
            // The order matters: a search by type gives the first match in this list.
            skin.variant->controllers = {skin.rig.driver, skin.mode};
            if (type != VehicleVariantType::Default) object.SetActive(false);
            // The order of the loop fixes the indices used by the tests: skins[0] is Default and
            // skins[1] is PoliceFuture.
            skins.push_back(skin);
        }
        changer = root.Add<ProbeSkinChanger>();
        info = root.Add<VehicleInfo>();
        info->type = VehicleType::PoliceCar;
        info->defaultVariant = skins[0].variant;
        info->vehicleVariants = {skins[0].variant, skins[1].variant};
        info->changeSkinHelpers = {changer};
        root.SetActive(true);
        return *info;
    }

    std::vector<Skin> skins;
    VehicleInfo* info = nullptr;
    ProbeSkinChanger* changer = nullptr;
};

TEST_F(Skins, TheVehicleStartsOnItsDefaultSkinWithItsModesReset) {
    BuildGround(GetWorld());
    VehicleInfo& vehicle = TwoSkins();
    EXPECT_EQ(vehicle.CurrentVehicleVariant(), skins[0].variant);
    EXPECT_TRUE(skins[0].rig.object->IsActive());
    EXPECT_FALSE(skins[1].rig.object->IsActive());
    // Exactly one entry, made by its own skin: starting up must not reset the modes twice.
    EXPECT_EQ(skins[0].mode->resetBy, std::vector<VehicleVariant*>{skins[0].variant});
    // The starting skin goes through the same two calls as a later change, first prepare and then
    // apply.
    EXPECT_EQ(changer->heard.size(), 2u);
    EXPECT_EQ(skins[0].rig.driver->MaxSpeed(), CarTuning.forwardSpeed) << "its driving mode has its tuning";
    StepSeconds(2);
    Drive(skins[0].rig, {0, 1}, 2);
    EXPECT_GT(skins[0].rig.Position().z, 2);
}

TEST_F(Skins, ASkinChangeWithTheEffectSwitchesPhysicsAtOnceAndTheObjectsAMomentLater) {
    BuildGround(GetWorld());
    VehicleInfo& vehicle = TwoSkins();
    Step();
    // Drops the two entries from the start, so that the counts below belong to this change alone.
    changer->heard.clear();
    // The current skin and the active controller change within the call, while both objects keep
    // their old state until the wait of 0.1 s. In between, code that asks for the current skin
    // gets one whose object is still switched off.
    vehicle.SetVehicleVariant(VehicleVariantType::PoliceFuture, true, true);
    EXPECT_EQ(vehicle.CurrentVehicleVariant(), skins[1].variant);
    EXPECT_FALSE(skins[0].rig.controller->Active());
    EXPECT_TRUE(skins[1].rig.controller->Active());
    EXPECT_EQ(skins[1].mode->resetBy.size(), 1u) << "initialised before the swap";
    EXPECT_TRUE(skins[0].rig.object->IsActive());
    EXPECT_FALSE(skins[1].rig.object->IsActive());
    EXPECT_EQ(changer->heard.size(), 1u) << "prepared, not yet applied";
    StepSeconds(0.1);
    EXPECT_FALSE(skins[0].rig.object->IsActive());
    EXPECT_TRUE(skins[1].rig.object->IsActive());
    ASSERT_EQ(changer->heard.size(), 2u);
    EXPECT_EQ(changer->heard.back(), std::pair(std::string("apply"), VehicleVariantType::PoliceFuture));

    // To the current skin again: applied at once, nothing swapped.
    changer->heard.clear();
    // Both calls are heard without a step, so a change without the effect is complete on return.
    vehicle.SetVehicleVariant(VehicleVariantType::PoliceFuture, true, false);
    EXPECT_EQ(changer->heard.size(), 2u);
    EXPECT_TRUE(skins[1].rig.object->IsActive());
    // A skin the vehicle does not have gives the default one.
    vehicle.TryChangeVariant(VehicleType::PoliceCar, VehicleVariantType::TaxiFuture, false);
    EXPECT_EQ(vehicle.CurrentVehicleVariant(), skins[0].variant);
    EXPECT_TRUE(skins[0].rig.object->IsActive());
    // The vehicle does have a PoliceFuture skin, so if the vehicle type were ignored the change
    // would go through and be seen.
    vehicle.TryChangeVariant(VehicleType::Taxi, VehicleVariantType::PoliceFuture, false);
    EXPECT_EQ(vehicle.CurrentVehicleVariant(), skins[0].variant) << "another vehicle type's change";
}

TEST_F(Skins, AForceStopTakesSpeedOffForItsDuration) {
    VehicleInfo& vehicle = TwoSkins({0, 100, 0});  // in the air, so only the stop slows it
    Body& body = *skins[0].rig.object->Find<Body>();
    // Without gravity or ground, the speed along z changes through the stop alone.
    body.SetUsesGravity(false);
    // Zero duration and power mean the default stop, which takes off 3.5 m/s, or 7 with a
    // multiplier of 2. A stop with its own values is not stretched by the multiplier: 16 steps of
    // 0.02 s at 15 m/s² take off 4.8, leaving 3.2 of the 8 m/s.
    struct Case {
        float duration, power, durationMultiplier, left;
    };
    // 0.3 s in steps of 0.02 s summed in floats falls just short of 0.3, so that one takes a 16th step.
    for (const Case& expected : {Case{0, 0, 1, 8 - 3.5f}, Case{0, 0, 2, 8 - 7}, Case{0.3f, 15, 2, 8 - 4.8f}}) {
        // The settings are shared, so the multiplier is set anew for each case instead of being
        // carried over from the one before.
        Draxel::VehiclePhysics::GlobalVehicleSettings::Instance().stopDurationMultiplier = expected.durationMultiplier;
        body.SetVelocity({0, 0, 8});
        vehicle.ForceStop(expected.duration, expected.power);
        // Longer than any of the stops, so the speed read afterwards is final. A stop that failed
        // to end would go on taking speed off and miss the expected value.
        StepSeconds(1.5);
        EXPECT_NEAR(body.Velocity().z, expected.left, 0.15f) << expected.duration << " s at " << expected.power;
    }
}

TEST_F(Skins, ModesAndAttachedVehiclesAreFoundInOrderAndHeldOnce) {
    VehicleInfo& vehicle = TwoSkins();
    // A second mode of the same type, placed after the first, makes the search ambiguous unless it
    // keeps to the list's order.
    auto* second = skins[0].rig.object->Add<ProbeMode>();
    skins[0].variant->controllers.push_back(second);
    ProbeMode* found = nullptr;
    // The type searched for comes from the pointer passed in, which receives the mode found.
    ASSERT_TRUE(skins[0].variant->TryGetController(found));
    EXPECT_EQ(found, skins[0].mode) << "the first in the designers' order";
    Game::Vehicle::DriverVehicleController* driving = nullptr;
    EXPECT_TRUE(skins[0].variant->TryGetController(driving));

    SceneObject& other = GetWorld().CreateObject("Cart");
    VehicleInfo& cart = *other.Add<VehicleInfo>();
    vehicle.AttachVehicle(cart);
    // Attaching the same vehicle again must leave a single entry; otherwise one detach would not
    // be enough to remove it.
    vehicle.AttachVehicle(cart);
    EXPECT_EQ(vehicle.AttachedVehicles().size(), 1u);
    EXPECT_TRUE(vehicle.ContainsVehicle(cart));
    // The vehicle was never attached to itself, so this asks for the removal of something not in
    // the list, which must leave the cart alone.
    vehicle.DetachVehicle(vehicle);
    EXPECT_EQ(vehicle.AttachedVehicles().size(), 1u);
    vehicle.DetachVehicle(cart);
    EXPECT_FALSE(vehicle.ContainsVehicle(cart));
}

TEST_F(Skins, ATrailerBelowItsVehicleRecordIsListedWhileCoupledAndNoLonger) {
    BuildGround(GetWorld(), Vec3(0), 0, 400);
    SceneObject& truckRoot = GetWorld().CreateObject("TruckVehicle");
    // The rig is built below the object that carries the vehicle record. The link is handed only
    // controllers, so it has to find the records further up on both sides.
    Rig truck = BuildVehicle(GetWorld(), TruckTuning, Vec3(0), 0, &truckRoot);
    VehicleInfo& truckInfo = *truckRoot.Add<VehicleInfo>();
    SceneObject& trailerRoot = GetWorld().CreateObject("TrailerVehicle");
    // At -7.7 the hitch points already meet, so the trailer is coupled within the call and listed
    // without a step.
    Rig trailer = BuildTrailer(GetWorld(), {0, 0, -7.7f}, 0, &trailerRoot);
    VehicleInfo& trailerInfo = *trailerRoot.Add<VehicleInfo>();
    Step();
    truck.controller->trailer.AttachTrailer(*trailer.controller, true, 0, {}, false);
    EXPECT_TRUE(truckInfo.ContainsVehicle(trailerInfo));
    truck.controller->trailer.DetachTrailer();
    EXPECT_FALSE(truckInfo.ContainsVehicle(trailerInfo)) << "a dropped trailer is no longer part of the vehicle";
}

TEST_F(Skins, TheSmallPiecesOfVehiclesAndProps) {
    LogRecorder log;
    SceneObject& empty = GetWorld().CreateObject("Empty");
    // With no default skin to fall back on, initialising must report an error and return.
    empty.Add<VehicleInfo>()->InitializeVehicle();
    EXPECT_TRUE(log.Has(Log::Level::Error, "CurrentVehicleVariant in NULL"));

    BuildGround(GetWorld());
    SceneObject& prop = GetWorld().CreateObject("Prop");
    // Assembled while switched off, so that the freeze component starts with the body and collider
    // already there.
    prop.SetActive(false);
    prop.SetPosition({5, 2, 0});
    auto* body = prop.Add<Body>();
    body->SetKinematic(true);
    prop.Add<BoxCollider>();
    prop.Add<DelayedFreeze>();
    prop.SetActive(true);
    // The body was set kinematic above, so it is the freeze component that releases it on
    // activation.
    EXPECT_FALSE(body->IsKinematic()) << "it falls and settles first";
    // The fall from 2 m to the rest height of 0.5 m takes about 0.55 s under ordinary gravity,
    // which leaves time to settle before the body is frozen again.
    StepSeconds(1.6);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_NEAR(prop.Position().y, 0.5f, 0.05f);

    VehicleInfo& vehicle = TwoSkins({0, 3, 0});
    vehicle.DisableVehiclePhysics();
    Body& frozen = *skins[0].rig.object->Find<Body>();
    // Rotation is locked on all three axes and position on x and z only. The free y axis lets a
    // vehicle disabled above the ground come down, as the drop from 3 m shows.
    EXPECT_EQ(frozen.FrozenRotation(), (AxisFlags{true, true, true}));
    EXPECT_EQ(frozen.FrozenPosition(), (AxisFlags{true, false, true}));
    StepSeconds(2);
    EXPECT_LT(skins[0].rig.Position().y, 1) << "it may still fall";

    auto* tractor = skins[0].rig.object->Add<TractorChangeSkinHelper>();
    SceneObject& plough = GetWorld().CreateObject("Plough");
    // Placed well away from the origin, so that the zero local position checked at the end can
    // only come from being put on the mount.
    plough.SetPosition({9, 9, 9});
    // The mount belongs to the second skin's object, so the plough moves over to the car of the
    // skin being prepared.
    SceneObject& mount = GetWorld().CreateObject("Mount", skins[1].rig.object);
    tractor->objects = {&plough};
    tractor->skinInfos = {{VehicleVariantType::PoliceFuture, &mount}};
    // A skin without an entry in skinInfos leaves the objects where they are, here without a
    // parent.
    tractor->PrepareToApplySkin(VehicleVariantType::TaxiFuture);
    EXPECT_EQ(plough.Parent(), nullptr) << "no mount for that skin";
    tractor->PrepareToApplySkin(VehicleVariantType::PoliceFuture);
    EXPECT_EQ(plough.Parent(), &mount);
    EXPECT_EQ(plough.LocalPosition(), Vec3(0));
}

}  // namespace
