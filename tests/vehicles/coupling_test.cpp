// Parking sensors and coupling: the parking mode's sensors, the footprint, coupling a trailer at scene start and in a
// step with its sensors merged, the coupling effects, a skin change with a trailer coupled, and a chain of carts.
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/model_shape.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "support/log_recorder.h"
#include "vehicle_test.h"
#include "vehicles/machinery/trailer_handler.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/auto_create_coupling.h"
#include "vehicles/modes/coupling_vehicle_controller.h"
#include "vehicles/modes/driver.h"
#include "vehicles/modes/parking_vehicle_controller.h"

namespace {

using namespace Game::Vehicle;
using Draxel::VehiclePhysics::VehicleController;

// Builds trucks, trailers and carts in code and checks how parking sensors, hitches and skins
// change as vehicles join and part. Vehicles are made under inactive roots, so a test can set
// targets and effects first and then switch the roots on, which is when the components start. Each
// skin has its own rig and sensors, while a truck's one coupling mode sits on the root and is
// shared by its skins. The tests drive that mode by naming a target and calling Started, then
// compare the towing link, the sensor list and the trigger count, which do not always change
// together.
struct Skin {
    Rig rig;
    VehicleVariant* variant = nullptr;
    ParkingVehicleController* parking = nullptr;
};

// Borrowed pointers to objects that live in the test's world, so copying the record copies no
// vehicle. `coupling` stays null for a trailer.
struct Vehicle {
    SceneObject* root = nullptr;
    VehicleInfo* info = nullptr;
    std::vector<Skin> skins;
    CouplingVehicleController* coupling = nullptr;
};

/// A box model made in code: the shipped content is all these tests read.
Model& Block(World& world, const Vec3& center, const Vec3& size) {
    // One shape gives the model one sub-mesh, and the flash test relies on that when it counts the
    // materials on a renderer.
    Model& model = world.Assets().Create<Model>("Block");
    auto box = std::make_unique<ModelBox>();
    box->center = center;
    box->size = size;
    model.shapes.push_back(std::move(box));
    return model;
}

class Coupling : public VehicleTest {
protected:
    /// A truck or a trailer of the rigs as a vehicle record over its skins, each with four parking sensors at the
    /// corners of its hull; the truck has the coupling mode.
    Vehicle Make(const char* name, bool truck, const Vec3& at, int skinCount = 1) {
        World& world = GetWorld();
        Vehicle vehicle;
        vehicle.root = &world.CreateObject(name);
        // Switched off before anything is added, so the skins and modes below do not start half
        // wired. The caller switches the root on when its setup is done.
        vehicle.root->SetActive(false);
        vehicle.root->SetPosition(at);
        for (int i = 0; i < skinCount; ++i) {
            Skin skin;
            skin.rig = truck ? BuildVehicle(world, TruckTuning, Vec3(0), 0, vehicle.root)
                             : BuildTrailer(world, Vec3(0), 0, vehicle.root);
            SceneObject& object = *skin.rig.object;
            skin.variant = object.Add<VehicleVariant>();
            // Every skin after the first gets the same type, so a vehicle with more than two would
            // have skins that cannot be told apart by type.
            skin.variant->variantType = i == 0 ? VehicleVariantType::Default : VehicleVariantType::EuroTruckBlueRed;
            skin.variant->vehicleRigidbody = object.Find<Body>();
            skin.variant->vehicleController = skin.rig.controller;
            skin.variant->driver = object.Find<Driver>();
            skin.parking = object.Add<ParkingVehicleController>();
            // Two values of x by two of z give the four corners, hence the counts of 4 for one
            // vehicle and 8 for a truck merged with its trailer.
            for (float x : {-1.0f, 1.0f}) {
                for (float z : {-2.5f, 2.5f}) {
                    SceneObject& corner = world.CreateObject("Sensor", &object);
                    corner.SetLocalPosition({x, 1, z});
                    skin.parking->parkingColliders.emplace_back(corner.Add<BoxCollider>());
                }
            }
            skin.variant->controllers = {skin.parking};
            // The driver goes in front of the parking mode. A truck's coupling mode is appended
            // further down, so its order is driver, parking, coupling.
            if (skin.rig.driver) skin.variant->controllers.insert(skin.variant->controllers.begin(), skin.rig.driver);
            // Only the default skin stays active under the root; a test reaches the other through
            // SetVehicleVariant.
            if (i > 0) object.SetActive(false);
            vehicle.skins.push_back(skin);
        }
        vehicle.info = vehicle.root->Add<VehicleInfo>();
        vehicle.info->defaultVariant = vehicle.skins[0].variant;
        for (const Skin& skin : vehicle.skins) vehicle.info->vehicleVariants.emplace_back(skin.variant);
        if (truck) {
            vehicle.coupling = vehicle.root->Add<CouplingVehicleController>();
            vehicle.coupling->currentVehicleInfo = vehicle.info;
            // The same controller is listed in each skin, so the coupled trailer is remembered in
            // one place when the skin changes.
            for (Skin& skin : vehicle.skins) skin.variant->controllers.emplace_back(vehicle.coupling);
        }
        return vehicle;
    }

    /// The truck at the origin and the trailer behind it, its drawbar `gap` metres short of the hitch.
    void Park(float gap, int truckSkins = 1) {
        BuildGround(GetWorld(), Vec3(0), 0, 400);
        truck = Make("Truck", true, Vec3(0), truckSkins);
        // With the roots 7.7 m apart the two hitches meet. A gap of 0.3 puts the trailer's root at
        // z = -8, and one of 0.6 at z = -8.3.
        trailer = Make("Trailer", false, {0, 0, -7.7f - gap});
    }
    void Activate() {
        // The trailer goes first, so it is already active when the truck's coupling mode starts
        // and may want to join it.
        trailer.root->SetActive(true);
        truck.root->SetActive(true);
    }
    VehicleController& TrailerPhysics() { return *trailer.skins[0].rig.controller; }
    // Takes the truck's rig as an argument because the hitch in use changes with the skin; the
    // trailer has just one skin.
    float Gap(const Rig& tower) const { return glm::distance(HitchOf(tower), HitchOf(trailer.skins[0].rig)); }

    Vehicle truck, trailer;
};

TEST_F(Coupling, TheParkingModeSwitchesItsSensorsAndTheFootprintFitsTheVehicle) {
    Vehicle car = Make("Car", true, Vec3(0));
    car.root->SetActive(true);
    ParkingVehicleController& parking = *car.skins[0].parking;
    // No step has run yet: switching the root on is enough for the four sensors to be counted and
    // made triggers.
    EXPECT_EQ(parking.TriggerCount(), 4);
    for (const Ref<Collider>& sensor : parking.ParkingColliders()) {
        EXPECT_TRUE(sensor->IsTrigger()) << "made triggers as the skin starts";
        EXPECT_TRUE(sensor->IsEnabled()) << "as the template leaves them until the first step";
    }
    int called = 0;
    parking.Started(Bind(car.root, [&] { ++called; }));
    parking.Finished(false, Bind(car.root, [&] { ++called; }));
    // Both calls answer before they return, since no step runs between them and this check.
    EXPECT_EQ(called, 2);
    for (const Ref<Collider>& sensor : parking.ParkingColliders()) EXPECT_FALSE(sensor->IsEnabled());

    SceneObject& body = GetWorld().CreateObject("Body", car.skins[0].rig.object);
    // The box stands 1 m up, yet the footprint's centre is expected at y = 0 and its size has no
    // height: only the 2 m by 6 m outline over the ground counts.
    body.Add<MeshRenderer>()->model = &Block(GetWorld(), {0, 1, 0}, {2, 2, 6});
    auto* bounds = car.skins[0].rig.object->Add<ParkingBounds>();
    bounds->CalculateByTotal();
    EXPECT_NEAR(bounds->Center().x, 0, 1e-5f);
    EXPECT_NEAR(bounds->Center().y, 0, 1e-5f);
    EXPECT_NEAR(bounds->Center().z, 0, 1e-5f);
    EXPECT_NEAR(bounds->Width(), 2, 1e-5f);
    EXPECT_NEAR(bounds->Length(), 6, 1e-5f);
    bounds->SetWidth(2.5f);
    // Setting the width replaces only x; the measured length of 6 stays.
    EXPECT_EQ(bounds->GetSize(), Vec3(2.5f, 0, 6));
}

TEST_F(Coupling, ATrailerNamedForTheSceneStartIsJoinedAtOnceWithoutEffects) {
    Park(0.3f);
    truck.coupling->attachOnPlay = true;
    truck.coupling->targetVehicleInfo = trailer.info;
    auto* effects = trailer.root->Add<TrailerHandler>();
    SceneObject& puff = GetWorld().CreateObject("Puff", trailer.root);
    effects->couplingFx = puff.Add<ParticleSystem>();
    // Must be off, or the particles would play by themselves and the check below could not tell
    // that coupling left them alone.
    effects->couplingFx->playOnStart = false;
    Activate();
    Step();
    EXPECT_EQ(truck.coupling->CoupledVehicle(), trailer.info);
    EXPECT_EQ(truck.skins[0].rig.controller->trailer.Trailer(), &TrailerPhysics());
    // The trailer was parked 0.3 m short and one step has run, so it was placed on the hitch, not
    // pulled there.
    EXPECT_LT(Gap(truck.skins[0].rig), 0.01f) << "moved onto the hitch at once";
    EXPECT_EQ(trailer.root->Parent(), truck.root);
    EXPECT_TRUE(truck.info->ContainsVehicle(*trailer.info));
    EXPECT_FALSE(effects->couplingFx->IsPlaying());
    EXPECT_EQ(truck.skins[0].parking->TriggerCount(), 4) << "no count update at scene start";
    // The truck's four sensors plus the trailer's four. The list grows here although the trigger
    // count above stays at 4, so the two must not be taken for one another.
    EXPECT_EQ(truck.skins[0].parking->ParkingColliders().size(), 8u);
}

TEST_F(Coupling, AStepCouplesWithItsSensorsAndAnotherUncouplesWithThem) {
    Park(0.6f);
    Activate();
    Step();
    int coupled = 0;
    truck.coupling->SetTargetToCouplingVehicle(trailer.info, true);
    truck.coupling->Started(Bind(truck.root, [&] { ++coupled; }));
    // Unlike the parking mode, coupling takes time: the callback waits for the trailer to be
    // joined, which the next two seconds allow for.
    EXPECT_EQ(coupled, 0) << "called back once the trailer is in";
    StepSeconds(2);
    ASSERT_EQ(coupled, 1);
    // Looser than the 0.01 m asked at scene start.
    EXPECT_LT(Gap(truck.skins[0].rig), 0.11f);
    EXPECT_EQ(truck.skins[0].parking->ParkingColliders().size(), 8u);
    EXPECT_EQ(truck.skins[0].parking->TriggerCount(), 8);

    truck.coupling->SetTargetToCouplingVehicle(trailer.info, true);
    truck.coupling->Started(Bind(truck.root, [&] { ++coupled; }));
    StepSeconds(1);
    // The refusal is silent, so code that waits for this callback gets no answer while a trailer
    // is on.
    EXPECT_EQ(coupled, 1) << "a second trailer while one is coupled: nothing, and no call back";

    int uncoupled = 0;
    // A null target turns the next Started into an uncoupling, which is complete, callback
    // included, before Started returns.
    truck.coupling->SetTargetToCouplingVehicle(nullptr, true);
    truck.coupling->Started(Bind(truck.root, [&] { ++uncoupled; }));
    EXPECT_EQ(uncoupled, 1);
    EXPECT_EQ(truck.coupling->CoupledVehicle(), nullptr);
    EXPECT_EQ(truck.skins[0].rig.controller->trailer.Trailer(), nullptr);
    EXPECT_EQ(truck.skins[0].parking->ParkingColliders().size(), 4u);
    EXPECT_EQ(truck.skins[0].parking->TriggerCount(), 4);
    // Make gives the root no parent, so null is the state the trailer had before it was coupled.
    EXPECT_EQ(trailer.root->Parent(), nullptr) << "back beside the truck";
    truck.coupling->Started(Bind(truck.root, [&] { ++uncoupled; }));
    EXPECT_EQ(uncoupled, 2) << "uncoupling with none still calls back";

    int finished = 0;
    truck.coupling->Finished(true, Bind(truck.root, [&] { ++finished; }));
    StepSeconds(0.3);
    // Finished(true) answers late: not yet after 0.3 s, but by 0.5 s.
    EXPECT_EQ(finished, 0);
    StepSeconds(0.2);
    EXPECT_EQ(finished, 1);
}

TEST_F(Coupling, ASkinChangeCarriesTheTrailerOverToTheNewSkinsLink) {
    Park(0.3f, 2);
    truck.coupling->attachOnPlay = true;
    truck.coupling->targetVehicleInfo = trailer.info;
    Activate();
    Step();
    ASSERT_EQ(truck.coupling->CoupledVehicle(), trailer.info);
    StepSeconds(1);

    // Created after the first coupling has settled, so it counts errors from the skin changes
    // alone. It stays in place for the second change at the end.
    LogRecorder log;
    truck.info->SetVehicleVariant(VehicleVariantType::EuroTruckBlueRed, false, true);
    // The change is checked two steps later, when the old link must be gone and the new one made.
    Step(2);
    Rig& old = truck.skins[0].rig;
    Rig& now = truck.skins[1].rig;
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
    EXPECT_EQ(old.controller->trailer.Trailer(), nullptr) << "the hidden skin lets go";
    EXPECT_EQ(now.controller->trailer.Trailer(), &TrailerPhysics());
    EXPECT_EQ(truck.coupling->CoupledVehicle(), trailer.info);
    EXPECT_EQ(truck.skins[0].parking->ParkingColliders().size(), 4u) << "the hidden skin's sensors are its own again";
    EXPECT_EQ(truck.skins[1].parking->ParkingColliders().size(), 8u);
    // As at scene start, the merged list holds 8 while the count is left at 4: carrying a trailer
    // over does not go through the count update a coupling step makes.
    EXPECT_EQ(truck.skins[1].parking->TriggerCount(), 4) << "the count stays as it was";

    // The new skin's driver has to be started before Drive can steer it; the empty callback means
    // nobody waits for it.
    now.driver->Started({});
    const Vec3 start = trailer.skins[0].rig.Position();
    Drive(now, {0, 1}, 4);
    EXPECT_GT(trailer.skins[0].rig.Position().z - start.z, 4) << "towed by the new skin";
    // Measured after the pull, so it shows that the new link holds under load and was not merely
    // in place when the skins changed.
    EXPECT_LT(Gap(now), 0.02f);

    // With nothing coupled, a change leaves the coupling alone.
    truck.coupling->SetTargetToCouplingVehicle(nullptr, true);
    truck.coupling->Started({});
    truck.info->SetVehicleVariant(VehicleVariantType::Default, false, true);
    Step(2);
    EXPECT_EQ(truck.coupling->CoupledVehicle(), nullptr);
    // `old` is the active skin again here, so this checks that the earlier trailer is not picked
    // up a second time.
    EXPECT_EQ(old.controller->trailer.Trailer(), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

TEST_F(Coupling, TheFlashLaysOneCopyOverEveryRendererAndTakesItOffAllAfterASecond) {
    SceneObject& trailerObject = GetWorld().CreateObject("Trailer");
    auto* effects = trailerObject.Add<TrailerHandler>();
    effects->outlineMaterial = GetWorld().Assets().Load<MaterialAsset>("materials/unlit");
    Model& block = Block(GetWorld(), Vec3(0), Vec3(1));
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        auto* renderer = GetWorld().CreateObject("Panel", &trailerObject).Add<MeshRenderer>();
        renderer->model = &block;
        // The third panel starts with a material list of its own and the first two with empty
        // ones, so both ways of restoring a list are covered.
        if (i == 2) renderer->materials = {effects->outlineMaterial};
        renderers.push_back(renderer);
        effects->trailerRenderer.emplace_back(renderer);
    }
    // Lets the clock reach 0.5 s before the flash, so that the time offset expected in the copy
    // differs from a plain zero.
    StepSeconds(0.5);
    effects->ShowOutline();
    // This reference does not keep the copy alive: it turns false once the material is destroyed,
    // which the end of the test uses.
    const Ref<MaterialAsset> copy = renderers[0]->materials.back();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), effects->outlineMaterial.Get());
    EXPECT_NEAR(copy->floats.at("_TimeOffset"), 0.5f, 0.02f);
    for (MeshRenderer* renderer : renderers) {
        // Two entries even where the list was empty: index 0 belongs to the one sub-mesh, and the
        // copy has to come after it to be drawn over the panel.
        ASSERT_EQ(renderer->materials.size(), 2u) << "past the model's one sub-mesh";
        EXPECT_EQ(renderer->materials.back(), copy);
    }
    // 0.9 s after the flash the copy still exists; 0.2 s later, at 1.1 s, it must be gone.
    StepSeconds(0.9);
    EXPECT_TRUE(copy);
    StepSeconds(0.2);
    EXPECT_TRUE(renderers[0]->materials.empty());
    EXPECT_TRUE(renderers[1]->materials.empty());
    ASSERT_EQ(renderers[2]->materials.size(), 1u) << "its own list again";
    EXPECT_EQ(renderers[2]->materials[0], effects->outlineMaterial);
    EXPECT_FALSE(copy) << "destroyed";
    EXPECT_TRUE(effects->outlineMaterial) << "the source stays";
}

TEST_F(Coupling, EveryCartOfAChainHangsOnTheOneInFrontAndSteersWithTheLeader) {
    BuildGround(GetWorld(), Vec3(0), 0, 400);
    std::vector<Vehicle> chain;
    std::vector<AutoCreateCoupling*> links;
    for (int i = 0; i < 3; ++i) {
        // Every member is made as a truck, so the carts have drivers and hitches too. The roots
        // stand at z = 0, -7 and -14.
        chain.push_back(Make(i == 0 ? "Engine" : "Cart", true, {0, 0, -7.0f * static_cast<float>(i)}));
        links.push_back(chain.back().root->Add<AutoCreateCoupling>());
        links.back()->currentVehicle = chain.back().info;
        SceneObject& point = GetWorld().CreateObject("Front", chain.back().skins[0].rig.object);
        // Half of the 7 m spacing ahead of the cart's own origin, so the second vehicle's point
        // lies at z = -3.5, between it and the one in front.
        point.SetLocalPosition({0, 0.9f, 3.5f});
        links.back()->prefTrailerAttachPoint = &point;
    }
    // Only the first link is told the leader, and the last gets no next trailer. The checks below
    // therefore show the leader being passed along and the chain ending without a joint.
    links[0]->mainVehicle = chain[0].info;
    links[0]->nextTrailer = chain[1].root;
    links[1]->nextTrailer = chain[2].root;
    // Read before the roots are switched on, because joining the carts raises the leader's mass.
    const float mass = chain[0].skins[0].rig.object->Find<Body>()->Mass();
    for (Vehicle& vehicle : chain) vehicle.root->SetActive(true);
    Step();
    EXPECT_TRUE(links[0]->Joint());
    EXPECT_TRUE(links[1]->Joint());
    EXPECT_FALSE(links[2]->Joint());
    EXPECT_EQ(links[2]->mainVehicle.Get(), chain[0].info) << "handed down the chain";
    EXPECT_TRUE(chain[0].info->ContainsVehicle(*chain[1].info));
    EXPECT_TRUE(chain[0].info->ContainsVehicle(*chain[2].info));
    EXPECT_GT(chain[0].skins[0].rig.object->Find<Body>()->Mass(), mass);

    // Only the leader gets input, and no step follows, so the carts must receive it within this
    // call. Two different values would show the axes being swapped.
    chain[0].skins[0].rig.driver->VehicleInput({0.5f, 0.8f});
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(chain[i].skins[0].rig.controller->Input().Horizontal(), 0.5f);
        EXPECT_EQ(chain[i].skins[0].rig.controller->Input().Vertical(), 0.8f);
    }
}

}  // namespace
