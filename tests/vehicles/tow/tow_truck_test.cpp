// The shipped tow truck at work, driven as its crane dashboard drives it: the ring of ray points lies round the
// footprint and turns it green only over the car, the button spreads the frame round the car, lowers the jaws,
// closes the frame and lifts the car, a car put on and taken off at once leaves the frame at rest, and the faults of
// a careless work mode stay mended: a car without a tow item or equal auto-rotate radii are told and leave the mode
// inert, calling back, and a truck torn down mid-lift calls nobody back.
#include "../vehicle_test.h"
#include "engine/physics/physics.h"
#include "engine/physics/shaped_colliders.h"
#include "support/log_recorder.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/tow/tow_item.h"
#include "vehicles/tow/tow_truck_vehicle_controller.h"

namespace {

using Game::CraneSystem::ProjectorState;
using Game::Vehicle::TowItem;
using Game::Vehicle::TowTruckHandlerType;
using Game::Vehicle::TowTruckVehicleController;

constexpr float CarHeight = 1.4f;

class TowTruck : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        BuildGround(GetWorld());
        SceneObject& detector = GetWorld().CreateObject("HeightDetector");
        detector.SetLayer(GetWorld().LayerIndex("HeightDetector"));
        detector.SetPosition({0, 6.95f, 0});
        auto* surface = detector.Add<BoxCollider>();
        surface->SetSize({80, 0.1f, 80});
        surface->SetTrigger(true);
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("vehicles/tow_truck"));
        root.SetPosition({0, 0.05f, 0});
        truck = root.Find<Game::Vehicle::VehicleInfo>()->CurrentVehicleVariant();
        tow = truck->Host().Find<TowTruckVehicleController>();
        StepSeconds(1);
    }
    /// A broken-down car as the designers make one: a box on "CargoItem" with no body, 1.4 m high.
    TowItem& Car(const Vec3& at) { return *CarObject(at, true).Find<TowItem>(); }
    SceneObject& CarObject(const Vec3& at, bool withItem) {
        SceneObject& car = GetWorld().CreateObject("Car");
        car.SetActive(false);
        car.SetLayer(GetWorld().LayerIndex("CargoItem"));
        car.SetPosition(at);
        auto* box = car.Add<BoxCollider>();
        box->SetSize({1.86f, CarHeight, 3.9f});
        box->SetCenter({0, CarHeight / 2, 0});
        auto* footprint = car.Add<Game::CraneSystem::ProjectorInfo>();
        if (withItem) {
            auto* item = car.Add<TowItem>();
            item->projectorInfo = footprint;
            item->areaSize = {2, 2.6f};
        }
        car.SetActive(true);
        return car;
    }
    void Start(SceneObject& car, TowTruckHandlerType type = TowTruckHandlerType::LoadCar, SceneObject* zone = nullptr) {
        tow->Initialize(&car, type, zone);
        tow->Started(Callback());
        StepSeconds(1.5);  // turned to the front, out of the stowed pose, the footprint grown
    }
    /// Where the footprint is cast from, over the ground the player watches.
    Vec3 Hook() const { return tow->craneProjector->Projector()->Position(); }
    bool Steer(const Vec3& goal, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Vec3 to = goal - Hook();
            to.y = 0;
            if (glm::length(to) < 0.05f) {
                tow->VehicleInput({0, 0});
                Step();
                return true;
            }
            tow->VehicleInput(Vec2(to.x, to.z) / std::max(glm::length(to), 1.0f));
            Step();
        }
        return false;
    }
    /// The stick let go for a while, so that the hook's swing dies down.
    void Settle(double seconds = 2) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            tow->VehicleInput({0, 0});
            Step();
        }
    }
    bool Press(double seconds = 8) {
        bool called = false;
        tow->AdditionalButtonInput(Callback(&tow->Host(), [&called] { called = true; }));
        for (int frame = 0; frame < seconds * 60 && !called; ++frame) Step();
        return called;
    }
    std::vector<float> Bars(bool sides) const {
        std::vector<float> out;
        for (const auto& part : sides ? tow->carriage.sideParts : tow->carriage.forwardParts)
            out.push_back(sides ? part->LocalPosition().x : part->LocalPosition().z);
        return out;
    }

    Game::Vehicle::VehicleVariant* truck = nullptr;
    TowTruckVehicleController* tow = nullptr;
};

TEST_F(TowTruck, TheRingLiesRoundTheFootprintAndIsGreenOnlyWhenEveryPointMeetsTheCar) {
    TowItem& car = Car({-6.f, 0, 0});
    Start(car.Host());
    const auto& ring = tow->RayPoints();
    ASSERT_EQ(ring.size(), static_cast<size_t>(tow->rayCount));
    const float radius = tow->projectorInfo->OrthographicSize();
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec3 at = ring[i]->LocalPosition();
        EXPECT_NEAR(glm::length(at), radius, 1e-4f);
        const float degrees = std::atan2(at.y, at.x) * 180 / 3.14159265f;
        EXPECT_NEAR(std::fmod(degrees + 360, 360), 360.f / ring.size() * i, 0.01f) << i;
    }
    tow->VehicleInput({0, 0});
    EXPECT_NE(tow->craneProjector->CurrentState(), ProjectorState::Correct) << "over the road";
    ASSERT_TRUE(Steer({-6.f, 0, 0}));
    EXPECT_EQ(tow->craneProjector->CurrentState(), ProjectorState::Correct);
    // Off to the side, a point of the ring misses the car.
    ASSERT_TRUE(Steer({-6.f + 0.93f, 0, 0}));
    EXPECT_EQ(tow->craneProjector->CurrentState(), ProjectorState::Neutral);
}

TEST_F(TowTruck, TheFrameTurnsToTheCarAsItComesNearAndStaysTurnedGoingAway) {
    // Far enough off that the frame, out of its stowed pose, starts beyond the outer radius (5 m).
    TowItem& car = Car({-11.f, 0, 0});
    car.Host().SetRotation(FromEuler({0, 40, 0}));
    Start(car.Host());
    const SceneObject& rotator = *tow->craneController->JawRotator();
    // Against the car's axis or its reverse, whichever is nearer.
    const auto offAxis = [&] {
        const float off = std::abs(DeltaAngle(ToEuler(rotator.Rotation()).y, 40));
        return std::min(off, 180 - off);
    };
    const float start = offAxis();
    ASSERT_GT(start, 20) << "the frame faces the truck's front at first";
    // Beyond the outer radius, within the inner one (1.2 m), and out again. The frame hangs from a swinging hook, so
    // its heading is true to within a few degrees.
    const Vec3 far(-5.2f, 0, 0.7f), near(-11, 0, 0.3f);
    ASSERT_GT(glm::distance(far, car.Host().Position()), tow->autoRotateRadius + 0.5f);
    ASSERT_TRUE(Steer(far));
    Settle();
    EXPECT_NEAR(offAxis(), start, 3) << "beyond the outer radius";
    ASSERT_TRUE(Steer(near));
    Settle();
    EXPECT_LT(offAxis(), 3) << "within the inner radius";
    ASSERT_TRUE(Steer(far));
    Settle();
    EXPECT_LT(offAxis(), 3) << "moving away does not turn it back";
}

TEST_F(TowTruck, TheDropCheckWantsEveryPointOverTheZoneAndNoPointsMeanAnywhere) {
    TowItem& car = Car({-6.f, 0, 0});
    tow->ForceLoadCar(car);
    SceneObject& zone = GetWorld().CreateObject("Zone");
    zone.SetLayer(GetWorld().LayerIndex("CargoContainer"));
    zone.SetPosition({-6, 0, 0});
    auto* area = zone.Add<BoxCollider>();
    area->SetSize({3.4f, 1, 5.6f});
    area->SetCenter({0, 0.5f, 0});
    area->SetTrigger(true);
    Start(car.Host(), TowTruckHandlerType::UnloadCar, &zone);
    ASSERT_FALSE(tow->additionalRayPoints.empty());
    ASSERT_TRUE(Steer({-6.f, 0, 0}));
    EXPECT_EQ(tow->craneProjector->CurrentState(), ProjectorState::Correct);
    ASSERT_TRUE(Steer({-6.f + 1.3f, 0, 0}));
    EXPECT_EQ(tow->craneProjector->CurrentState(), ProjectorState::Neutral) << "two corners off the zone";
    tow->additionalRayPoints.clear();
    ASSERT_TRUE(Steer({-2.f, 0, -4.f}));
    EXPECT_EQ(tow->craneProjector->CurrentState(), ProjectorState::Correct) << "nothing to check";
}

TEST_F(TowTruck, TheButtonSpreadsTheFrameRoundTheCarThenClosesItAndLiftsTheCar) {
    TowItem& car = Car({-6.f, 0, 0});
    Start(car.Host());
    int taken = 0;
    tow->OnTakeCar.Add(&tow->Host(), [&taken] { ++taken; });
    ASSERT_TRUE(Steer({-6.f, 0, 0}));
    const float spread = (car.areaSize.x + tow->jawWidthOffset) / 2;
    bool spreadSeen = false;
    bool called = false;
    tow->AdditionalButtonInput(Callback(&tow->Host(), [&called] { called = true; }));
    for (int frame = 0; frame < 8 * 60 && !called; ++frame) {
        Step();
        const std::vector<float> sides = Bars(true);
        spreadSeen = spreadSeen || std::abs(std::abs(sides[0]) - spread) < 1e-3f;
    }
    ASSERT_TRUE(called);
    EXPECT_TRUE(spreadSeen) << "the side bars went out to +-" << spread;
    EXPECT_EQ(taken, 1);
    for (float x : Bars(true)) EXPECT_NEAR(std::abs(x), car.areaSize.x / 2, 1e-4f);
    for (float z : Bars(false)) EXPECT_NEAR(std::abs(z), car.areaSize.y / 2, 1e-4f);
    EXPECT_NEAR(tow->carriage.carTransferPoint->LocalPosition().y, -(CarHeight + tow->jawHeightOffset), 1e-3f);
    EXPECT_EQ(car.Host().Parent(), tow->carriage.carTransferPoint.Get());
    EXPECT_EQ(car.Host().Layer(), GetWorld().LayerIndex("CargoItem")) << "no layer changer: the layer stays";
    StepSeconds(1);
    EXPECT_GT(car.Host().Position().y, 1.0f) << "hanging clear of the road";
}

TEST_F(TowTruck, ACarPutOnAndTakenOffAtOnceLeavesTheFrameAtRest) {
    TowItem& car = Car({-6.f, 0, 0});
    tow->ForceLoadCar(car);
    EXPECT_EQ(car.Host().Parent(), tow->carriage.carTransferPoint.Get());
    EXPECT_NEAR(tow->carriage.carTransferPoint->LocalPosition().y, -(CarHeight + tow->jawHeightOffset), 1e-3f);
    for (float x : Bars(true)) EXPECT_NEAR(std::abs(x), car.areaSize.x / 2, 1e-4f);
    tow->ForceUnloadCar(car);
    for (float x : Bars(true)) EXPECT_NEAR(std::abs(x), tow->defaultSize.x / 2, 1e-4f);
    for (float z : Bars(false)) EXPECT_NEAR(std::abs(z), tow->defaultSize.y / 2, 1e-4f);
    EXPECT_NEAR(tow->carriage.carTransferPoint->LocalPosition().y, 0, 1e-5f);
    for (const auto& jaw : tow->jawInfos)
        EXPECT_NEAR(jaw.jaw->LocalPosition().y, jaw.jawExpander->LocalPosition().y - 0.5f, 1e-4f) << "raised";
    EXPECT_NE(car.Host().Parent(), tow->carriage.carTransferPoint.Get());
}

TEST_F(TowTruck, DesignerDataThatCannotWorkIsToldAndTheModeCallsBackInert) {
    struct Case {
        const char* name;
        bool withItem;
        bool equalRadii;
        const char* error;
    };
    for (const Case& c : {Case{"no tow item", false, false, "TargetCar didn't have TowItem component"},
                          Case{"equal radii", true, true, "equal auto-rotate radii"}}) {
        SCOPED_TRACE(c.name);
        SceneObject* car = &CarObject({-6.f, 0, 0}, c.withItem);
        if (c.equalRadii) tow->fullAutoRotateRadius = tow->autoRotateRadius;
        LogRecorder log;
        tow->Initialize(car, TowTruckHandlerType::LoadCar, nullptr);
        EXPECT_TRUE(log.Has(Log::Level::Error, c.error)) << log.All();
        EXPECT_FALSE(tow->IsReady());
        int calls = 0;
        tow->Started(Callback(&tow->Host(), [&calls] { ++calls; }));
        tow->VehicleInput({1, 0});
        tow->AdditionalButtonInput(Callback(&tow->Host(), [&calls] { ++calls; }));
        tow->Finished(false, Callback(&tow->Host(), [&calls] { ++calls; }));
        StepSeconds(0.5);
        EXPECT_EQ(calls, 3);
        EXPECT_TRUE(tow->RayPoints().empty());
        tow->fullAutoRotateRadius = 1.2f;
        GetWorld().Destroy(car);
        Step();
    }
}

TEST_F(TowTruck, ATruckTornDownInTheMiddleOfALiftCallsNobodyBack) {
    TowItem& car = Car({-6.f, 0, 0});
    Start(car.Host());
    ASSERT_TRUE(Steer({-6.f, 0, 0}));
    int calls = 0;
    tow->OnTakeCar.Add(&car.Host(), [&calls] { ++calls; });
    tow->AdditionalButtonInput(Callback(&car.Host(), [&calls] { ++calls; }));
    StepSeconds(1);
    LogRecorder log;
    GetWorld().Destroy(&truck->Host().Root());
    StepSeconds(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

}  // namespace
