// The shipped truck crane at work, driven as its dashboard drives it: the stick moves the hook over the ground with
// the boom after it, the button takes a load from its zone and sets it down in the target the footprint showed, and
// the faults of a careless crane stay mended: a load over two zones stays on the hook, a press ends the hook's own
// trip, the inner circle comes back to its size, a press that takes nothing gives the footprint back, a crane torn
// down mid-take calls nobody back, and designer data that cannot work is told and left alone.
#include "../vehicle_test.h"
#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/projector.h"
#include "foundation/kit/render/custom_outline.h"
#include "foundation/kit/render/layer_changer.h"
#include "foundation/shell/game_settings.h"
#include "support/log_recorder.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/crane/car_crane_controller.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using namespace Game::CargoSystem;
using Core::AutoMovingCraneType;
using Game::CraneSystem::CarCraneController;
using Game::CraneSystem::CraneControllerState;
using Game::CraneSystem::ProjectorState;

/// Where the hook's surfaces lie: 3 m over the ground.
constexpr float DetectorHeight = 3;
/// Half the depth of a crate's footprint picture, m.
constexpr float CrateFootprint = 0.7f;

class CarCrane : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        BuildGround(GetWorld());
        SceneObject& detector = GetWorld().CreateObject("HeightDetector");
        detector.SetLayer(GetWorld().LayerIndex("HeightDetector"));
        detector.SetPosition({0, DetectorHeight - 0.05f, 0});  // its top at the height
        auto* surface = detector.Add<BoxCollider>();
        surface->SetSize({80, 0.1f, 80});
        surface->SetTrigger(true);
        PlaceCrane();
    }
    /// The shipped truck crane at the origin, settled on its wheels.
    void PlaceCrane() {
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("vehicles/car_crane"));
        root.SetPosition({0, 0.05f, 0});
        truck = root.Find<Game::Vehicle::VehicleInfo>()->CurrentVehicleVariant();
        crane = truck->Host().Find<CarCraneController>();
        StepSeconds(1);
    }

    /// A 1.2 m by 0.6 m by 0.9 m crate lying `yaw` degrees round, in the state given.
    CargoItem& Crate(const Vec3& at, float yaw = 0) {
        SceneObject& crate = GetWorld().CreateObject("Crate");
        crate.SetActive(false);
        crate.SetLayer(GetWorld().LayerIndex("CargoItem"));
        crate.SetPose(at, FromEuler({0, yaw, 0}));
        auto* body = crate.Add<Body>();
        auto* box = crate.Add<BoxCollider>();
        box->SetSize({1.2f, 0.6f, 0.9f});
        box->SetCenter({0, 0.3f, 0});
        auto* changer = crate.Add<RecursiveLayerChanger>();
        changer->root = &crate;
        auto* outline = crate.Add<OutlineSystem::CustomOutline>();
        auto* footprint = crate.Add<Game::CraneSystem::ProjectorInfo>();
        footprint->orthographicSize = CrateFootprint;
        SceneObject& rays = GetWorld().CreateObject("Raycasts", &crate);
        auto* item = crate.Add<CargoItem>();
        item->outline = outline;
        item->cargoRigidBody = {body};
        item->cargoCollider = {box};
        item->boundsCollider = box;
        item->layerChanger = changer;
        item->projectorInfo = footprint;
        item->raycastsRoot = &rays;
        // As cargo lays them under the footprint: across the crate along x, along its length along z.
        for (const Vec3& corner :
             {Vec3(0), Vec3(0.35f, 0, 0.5f), Vec3(0.35f, 0, -0.5f), Vec3(-0.35f, 0, -0.5f), Vec3(-0.35f, 0, 0.5f)}) {
            SceneObject& point = GetWorld().CreateObject("Ray", &rays);
            point.SetLocalPosition(corner);
            item->raycastPoints.emplace_back(&point);
        }
        crate.SetActive(true);
        return *item;
    }
    /// A zone `size` wide and long at `at`, its area a trigger on "CargoContainer".
    CargoContainer& Zone(const Vec3& at, Vec2 size, std::vector<CargoItem*> items = {}) {
        SceneObject& zone = GetWorld().CreateObject("Zone");
        zone.SetActive(false);
        zone.SetPosition(at);
        SceneObject& area = GetWorld().CreateObject("Area", &zone);
        area.SetLayer(GetWorld().LayerIndex("CargoContainer"));
        auto* box = area.Add<BoxCollider>();
        box->SetSize({size.x, 1, size.y});
        box->SetCenter({0, 0.5f, 0});
        box->SetTrigger(true);
        auto* container = zone.Add<CargoContainer>();
        container->containerArea = box;
        for (CargoItem* item : items) container->cargoItems.emplace_back(item);
        zone.SetActive(true);
        return *container;
    }

    /// Hands the crane its zones, opens them as the step does and starts it with its dashboard.
    void Start(std::vector<CargoContainer*> targets, std::vector<CargoContainer*> sources,
               AutoMovingCraneType afterDrop = AutoMovingCraneType::None) {
        Core::GameSettings::Instance().generalData.carCraneAutoMovingType = afterDrop;
        CarCraneController::Containers loaded, unload;
        for (CargoContainer* zone : targets) loaded.emplace_back(zone);
        for (CargoContainer* zone : sources) unload.emplace_back(zone);
        crane->Initialize(loaded, unload);
        // As the step does: a taken item leaves its zone's list, a dropped one joins the zone it was dropped into.
        crane->OnTakeCargo.Add(&crane->Host(), [](CargoItem& item, CargoContainer* from) {
            if (from) from->RemoveCargoItem(item);
        });
        crane->OnDropCargo.Add(&crane->Host(), [](CargoItem& item, CargoContainer* into) {
            if (into) into->AddCargoItem(item);
        });
        auto* dashboards = truck->Host().Find<Game::Input::DashboardController>();
        dashboards->CreateDashboard<Game::Input::CraneVehicleDashboard>();
        crane->Started(Callback());
        for (CargoContainer* zone : sources) {
            zone->Initialize(&GetWorld().CreateObject("Step"));
            zone->SwitchCollider(true);
        }
        for (CargoContainer* zone : targets) zone->SwitchCollider(true);
        StepSeconds(1.5);  // the outriggers out and the footprint grown
    }

    /// Where the hook hangs, swinging a little.
    Vec3 Hook() const { return crane->jawRotator->Position(); }
    /// Where the boom holds it.
    Vec3 HookPoint() const { return crane->endCranePoint->Host().Position(); }
    ProjectorState Footprint() const { return crane->craneProjector->CurrentState(); }
    float FootprintSize() const { return crane->craneProjector->projector->orthographicSize; }

    /// Pushes the stick towards `goal` over the ground, as a player would, until the hook is over it.
    bool Steer(const Vec3& goal, double seconds = 8) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const Vec3 to = AtHeight(goal, 0) - AtHeight(Hook(), 0);
            if (glm::length(to) < 0.05f) {
                crane->VehicleInput({0, 0});
                Step();
                return true;
            }
            // Without a level camera, up on the stick is +z and right is +x.
            const Vec2 push = Vec2(to.x, to.z) / std::max(glm::length(to), 1.0f);
            crane->VehicleInput(push);
            Step();
        }
        return false;
    }
    /// Presses the button, and runs frames until the crane calls back, at most `seconds`.
    bool Press(double seconds = 6) {
        bool called = false;
        crane->AdditionalButtonInput(Callback(&crane->Host(), [&called] { called = true; }));
        for (int frame = 0; frame < seconds * 60 && !called; ++frame) {
            crane->VehicleInput({0, 0});
            Step();
        }
        return called;
    }
    void Idle(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            crane->VehicleInput({0, 0});
            Step();
        }
    }
    static Vec3 AtHeight(Vec3 point, float y) {
        point.y = y;
        return point;
    }

    Game::Vehicle::VehicleVariant* truck = nullptr;
    CarCraneController* crane = nullptr;
};

TEST_F(CarCrane, TheStickMovesTheHookOverTheGroundAndTheBoomFollowsIt) {
    CargoItem& crate = Crate({-8, 0, 2});
    Start({&Zone({8, 0, 2}, {3, 3})}, {&Zone({-8, 0, 2}, {3, 3}, {&crate})});
    ASSERT_EQ(crane->CurrentState(), CraneControllerState::Movement);

    const Vec3 before = Hook();
    for (int frame = 0; frame < 30; ++frame) {
        crane->VehicleInput({0, 0.5f});
        Step();
    }
    EXPECT_NEAR(Hook().z - before.z, 0.5f * crane->speed * 0.5f, 0.25f) << "half the stick, half the speed";
    EXPECT_NEAR(Hook().x, before.x, 0.05f);
    Idle(0.5);
    const Vec3 resting = Hook();
    Idle(1);
    EXPECT_LT(glm::distance(AtHeight(Hook(), 0), AtHeight(resting, 0)), 0.01f) << "released, it stays";

    // Over the crate: the turntable faces it, the boom's tip stands over it, the footprint turns green.
    ASSERT_TRUE(Steer(crate.Host().Position()));
    const Vec3 turntable = crane->craneRoot->Position();
    const Vec3 facing = Normalized(AtHeight(Hook() - turntable, 0));
    EXPECT_GT(glm::dot(crane->craneRoot->Forward(), facing), 0.99f);
    const Vec3 tip = crane->endHandPoint->Position();
    EXPECT_LT(glm::distance(AtHeight(tip, 0), AtHeight(crane->endCranePoint->Host().Position(), 0)), 0.2f);
    Idle(2);
    EXPECT_NEAR(crane->endCranePoint->Host().Position().y, DetectorHeight, 0.05f) << "the hook keeps to its surface";
    EXPECT_EQ(Footprint(), ProjectorState::Correct);
}

TEST_F(CarCrane, ALoadIsTakenFromItsZoneAndSetDownInTheTargetTheFootprintShowed) {
    // Turned, so that its bounds over the ground are wider than its own footprint: the inner circle still comes back
    // to the size it had.
    CargoItem& crate = Crate({-8, 0, 2}, 30);
    CargoContainer& source = Zone({-8, 0, 2}, {3, 3}, {&crate});
    CargoContainer& target = Zone({8, 0, 2}, {3, 3});
    Start({&target}, {&source});
    const float innerCircle = crane->craneRange.min;
    std::vector<CargoContainer*> takenFrom, droppedInto;
    crane->OnTakeCargo.Add(&crane->Host(), [&](CargoItem&, CargoContainer* from) { takenFrom.push_back(from); });
    crane->OnDropCargo.Add(&crane->Host(), [&](CargoItem&, CargoContainer* into) { droppedInto.push_back(into); });

    ASSERT_TRUE(Steer(crate.Host().Position()));
    ASSERT_TRUE(Press());
    EXPECT_EQ(crane->CurrentState(), CraneControllerState::TransferCargo);
    EXPECT_EQ(crane->CurrentItem(), &crate);
    EXPECT_EQ(crate.Host().Parent(), crane->jawRotator.Get());
    EXPECT_EQ(takenFrom, std::vector<CargoContainer*>{&source});
    EXPECT_GT(crane->craneRange.min, innerCircle);
    Idle(1.5);
    EXPECT_GT(crate.Host().Position().y, 0.8f) << "lifted clear of the ground";

    ASSERT_TRUE(Steer(target.Host().Position()));
    Idle(0.5);
    ASSERT_EQ(Footprint(), ProjectorState::Correct);
    ASSERT_TRUE(Press());
    EXPECT_EQ(droppedInto, std::vector<CargoContainer*>{&target});
    EXPECT_EQ(crane->CurrentItem(), nullptr);
    EXPECT_FLOAT_EQ(crane->craneRange.min, innerCircle);
    StepSeconds(2);
    const Vec3 landed = crate.Host().Position();
    EXPECT_LT(glm::distance(AtHeight(landed, 0), AtHeight(target.Host().Position(), 0)), 0.5f);
    EXPECT_NEAR(landed.y, 0, 0.1f) << "on the ground, not in it";
    EXPECT_EQ(crane->CurrentState(), CraneControllerState::Movement) << "after a trip of no length";
}

TEST_F(CarCrane, ALoadOverTwoZonesStaysOnTheHookAndItsFootprintComesBack) {
    CargoItem& crate = Crate({-8, 0, 2});
    // Two targets with a 0.4 m gap between them, under the crate's middle.
    CargoContainer& left = Zone({7.2f, 0, 2}, {1.2f, 3});
    CargoContainer& right = Zone({8.8f, 0, 2}, {1.2f, 3});
    Start({&left, &right}, {&Zone({-8, 0, 2}, {3, 3}, {&crate})}, AutoMovingCraneType::OnStartPoint);
    // Only its corners look down, as a load held off its middle sees the ground: the hook's own ray finds the gap.
    crate.raycastPoints.erase(crate.raycastPoints.begin());
    ASSERT_TRUE(Steer(crate.Host().Position()));
    ASSERT_TRUE(Press());
    ASSERT_TRUE(Steer({8, 0, 2}));
    Idle(0.5);
    ASSERT_EQ(Footprint(), ProjectorState::Correct) << "every corner is over a target";
    const Vec3 over = Hook();
    EXPECT_TRUE(Press()) << "it calls back";
    Idle(1);
    EXPECT_EQ(crane->CurrentState(), CraneControllerState::TransferCargo);
    EXPECT_EQ(crane->CurrentItem(), &crate);
    EXPECT_LT(glm::distance(AtHeight(Hook(), 0), AtHeight(over, 0)), 0.05f) << "and goes nowhere by itself";
    EXPECT_NEAR(FootprintSize(), CrateFootprint, 1e-3f) << "the load's own footprint, grown back";
}

TEST_F(CarCrane, APressEndsTheHooksOwnTripAfterADrop) {
    CargoItem& first = Crate({-8, 0, 2});
    CargoItem& second = Crate({-8, 0, -1});
    CargoContainer& target = Zone({8, 0, 2}, {3, 3});
    Start({&target}, {&Zone({-8, 0, 0.5f}, {3, 6}, {&first, &second})}, AutoMovingCraneType::OnNearestCargo);
    ASSERT_TRUE(Steer(first.Host().Position()));
    ASSERT_TRUE(Press());
    ASSERT_TRUE(Steer(target.Host().Position()));
    Idle(0.5);
    ASSERT_TRUE(Press());
    ASSERT_EQ(crane->CurrentState(), CraneControllerState::AutoMoving) << "on its way to the second crate";
    Idle(0.5);
    EXPECT_TRUE(Press());
    EXPECT_NE(crane->CurrentState(), CraneControllerState::AutoMoving);
    Idle(0.3);  // pushed back out of the inner circle, which the trip cut across
    const Vec3 stopped = HookPoint();
    Idle(1);
    EXPECT_LT(glm::distance(AtHeight(HookPoint(), 0), AtHeight(stopped, 0)), 0.05f) << "the trip does not go on";
}

TEST_F(CarCrane, APressThatTakesNothingGivesTheFootprintBack) {
    struct Case {
        const char* what;
        void (*spoil)(CargoItem&);
    };
    const Case cases[] = {
        // Shows Correct, since it is not unavailable, and the take refuses it.
        {"a crate just dropped", [](CargoItem& crate) { crate.CurrentState().Set(CargoState::Dropped); }},
        {"a crate without its bounds", [](CargoItem& crate) { crate.boundsCollider = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetWorld().Destroy(&truck->Host().Root());
        Step();
        PlaceCrane();
        CargoItem& crate = Crate({-8, 0, 2});
        Start({&Zone({8, 0, 2}, {3, 3})}, {&Zone({-8, 0, 2}, {3, 3}, {&crate})});
        ASSERT_TRUE(Steer(crate.Host().Position()));
        c.spoil(crate);
        Idle(0.2);
        ASSERT_EQ(Footprint(), ProjectorState::Correct);
        LogRecorder log;
        EXPECT_TRUE(Press());
        EXPECT_EQ(log.Count(Log::Level::Error), 1) << log.All();
        Idle(1);
        EXPECT_EQ(crane->CurrentState(), CraneControllerState::Movement);
        EXPECT_EQ(crane->CurrentItem(), nullptr);
        EXPECT_NEAR(FootprintSize(), crane->projectorInfo->OrthographicSize(), 1e-3f);
        GetWorld().Destroy(&crate.Host());
    }
}

TEST_F(CarCrane, WithNoCargoLeftTheHookStaysWhereItDroppedTheLast) {
    CargoItem& crate = Crate({-8, 0, 2});
    CargoContainer& target = Zone({8, 0, 2}, {3, 3});
    Start({&target}, {&Zone({-8, 0, 2}, {3, 3}, {&crate})}, AutoMovingCraneType::OnNearestCargo);
    ASSERT_TRUE(Steer(crate.Host().Position()));
    ASSERT_TRUE(Press());
    ASSERT_TRUE(Steer(target.Host().Position()));
    Idle(0.5);
    const Vec3 over = Hook();
    ASSERT_TRUE(Press());
    Idle(1);
    EXPECT_EQ(crane->CurrentState(), CraneControllerState::Movement);
    EXPECT_LT(glm::distance(AtHeight(Hook(), 0), AtHeight(over, 0)), 0.3f);
}

TEST_F(CarCrane, ACraneTornDownInTheMiddleOfATakeCallsNobodyBack) {
    CargoItem& crate = Crate({-8, 0, 2});
    Start({&Zone({8, 0, 2}, {3, 3})}, {&Zone({-8, 0, 2}, {3, 3}, {&crate})});
    ASSERT_TRUE(Steer(crate.Host().Position()));
    int calls = 0;
    crane->AdditionalButtonInput(Callback(&crate.Host(), [&calls] { ++calls; }));
    StepSeconds(0.5);
    LogRecorder log;
    GetWorld().Destroy(&truck->Host().Root());
    StepSeconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

TEST_F(CarCrane, DesignerDataThatCannotWorkIsToldAndTheCraneStaysStill) {
    struct Case {
        const char* what;
        void (*spoil)(CarCraneController&);
        bool targets = true;
    };
    const Case cases[] = {
        {"equal auto-rotate radii", [](CarCraneController& c) { c.autoRotateRadius = c.fullAutoRotateRadius; }},
        {"no hook speed", [](CarCraneController& c) { c.speed = 0; }},
        {"no speed for the trip after a drop", [](CarCraneController& c) { c.autoMovingSpeed = 0; }},
        {"no target zone", [](CarCraneController&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetWorld().Destroy(&truck->Host().Root());
        Step();
        PlaceCrane();
        c.spoil(*crane);
        CargoItem& crate = Crate({-8, 0, 2});
        std::vector<CargoContainer*> targets;
        if (c.targets) targets.push_back(&Zone({8, 0, 2}, {3, 3}));
        LogRecorder log;
        Start(targets, {&Zone({-8, 0, 2}, {3, 3}, {&crate})});
        EXPECT_GE(log.Count(Log::Level::Error), 1) << log.All();
        EXPECT_EQ(crane->CurrentState(), CraneControllerState::None);
        const Vec3 before = HookPoint();
        for (int frame = 0; frame < 30; ++frame) {
            crane->VehicleInput({1, 0});
            Step();
        }
        EXPECT_LT(glm::distance(HookPoint(), before), 0.01f);
    }
}

}  // namespace
