// Traffic lights and area detectors: a timed cycle of lights whose stop colliders hold traffic at red and let it go
// at green, a switcher without steps (once a division by zero), and a crossing's detector that counts trains in and
// out, a train destroyed inside counting as gone.
#include "levels/traffic/traffic_light.h"
#include "support/log_recorder.h"
#include "traffic_fixture.h"

namespace {

using namespace Game::Traffic;
using Game::World::InteractionObject;
using Drive = Game::World::InteractionObjectState;

// A light is read through its stop collider: Deactivated means red, with the collider on, and
// Activated means green, with the collider off.
class TrafficLightTest : public TrafficTest {
protected:
    /// A light at `z` across the road along +z, its stop collider a trigger the obstacle check sees.
    TrafficLightObject* Light(const char* name, float z) {
        SceneObject& object = GetWorld().CreateObject(name);
        object.SetPosition({0, 1, z});
        auto* stop = object.Add<BoxCollider>();
        stop->SetTrigger(true);
        // Half a metre thick and centred on the light, so for a light at z = 40 the near face is
        // at 39.75, which a waiting car must not reach. It covers heights 0 to 2, and the car's
        // ray at 0.8 meets it.
        stop->SetSize({4, 2, 0.5f});
        return Made<TrafficLightObject>(object, [&](TrafficLightObject& light) { light.lightCollider = stop; });
    }
    static bool Red(TrafficLightObject* light) { return light->lightCollider->IsEnabled(); }
};

TEST_F(TrafficLightTest, ASwitcherWaitsEachStepsOwnTimeThenSetsItsLightsAndTrafficObeysThem) {
    TrafficLightObject* a = Light("A", 40);
    // Far past the end of the 100 m road: this light never affects the car and only shows that the
    // switcher sets both lights.
    TrafficLightObject* b = Light("B", 400);
    auto* switcher = Made<TrafficLightSwitcher>(GetWorld().CreateObject("Switcher"), [&](TrafficLightSwitcher& made) {
        made.initInfo = {{Drive::Deactivated, a}, {Drive::Activated, b}};
        // Each time is waited out before its step is applied, and the list then starts over, so
        // the lights change at 5, 12 and 17 s.
        made.switcherSteps = {{5, {{Drive::Activated, a}, {Drive::Deactivated, b}}},
                              {7, {{Drive::Deactivated, a}, {Drive::Activated, b}}}};
    });
    ASSERT_TRUE(switcher);
    ScenePath& road = Road(0, 100);
    BaseTrafficVehicle& car = OnRoad("traffic/car", {&road});
    car.StartMovement();

    // On a free road the car would have come about 43 m by now, 5 m in its first second and 38 m
    // in the next 3.8 s, so standing short of 40 is the light's doing.
    StepSeconds(4.8f);
    EXPECT_TRUE(Red(a));
    EXPECT_FALSE(Red(b));
    EXPECT_EQ(car.CurrentState(), State::Waiting) << "the car braked for the red light";
    EXPECT_LT(car.FirstPosition().z, 40 - 0.25f) << "and stopped short of it";
    const float waitedAt = car.FirstPosition().z;

    StepSeconds(0.4f);  // 5.2 s: the first step
    EXPECT_FALSE(Red(a));
    EXPECT_TRUE(Red(b));
    StepSeconds(1.5f);
    EXPECT_EQ(car.CurrentState(), State::Moving);
    EXPECT_GT(car.FirstPosition().z, waitedAt) << "green: it drives on";

    StepSeconds(5.6f);  // 12.3 s: the second step, 7 s later
    EXPECT_TRUE(Red(a));
    EXPECT_FALSE(Red(b));
    StepSeconds(5);  // 17.3 s: round again to the first
    EXPECT_FALSE(Red(a));
}

TEST_F(TrafficLightTest, ASwitcherWithoutStepsIsReportedAndKeepsItsFirstStates) {
    // Made before the switcher, to catch the report even if it comes during creation.
    LogRecorder log;
    TrafficLightObject* a = Light("A", 40);
    Made<TrafficLightSwitcher>(GetWorld().CreateObject("Switcher"), [&](TrafficLightSwitcher& made) {
        made.initInfo = {{Drive::Deactivated, a}};
    });
    StepSeconds(3);
    EXPECT_TRUE(log.Has(Log::Level::Error, "no switcher steps"));
    EXPECT_TRUE(Red(a));
}

TEST_F(TrafficLightTest, ACrossingIsActiveFromTheFirstTrainInUntilTheLastIsGoneAndIgnoresOtherTraffic) {
    SceneObject& shown = GetWorld().CreateObject("Barriers");
    // Hidden at first, so that it can become visible only through the crossing's Activated entry.
    // There is no entry for Deactivated, yet leaving Activated must hide it again.
    shown.SetActive(false);
    auto* crossing = Made<InteractionObject>(GetWorld().CreateObject("Crossing"), [&](InteractionObject& made) {
        made.stateInfos = {{Drive::Activated, {}, {&shown}}};
    });
    SceneObject& zone = GetWorld().CreateObject("Zone");
    zone.SetPosition({0, 1, 50});
    auto* area = zone.Add<BoxCollider>();
    area->SetTrigger(true);
    // Covers z 40 to 60. With fronts at 45, 48 and 55, all three vehicles stand wholly inside.
    area->SetSize({6, 4, 20});
    auto* detector = Made<TrafficAreaDetector>(GetWorld().CreateObject("Detector"), [&](TrafficAreaDetector& made) {
        made.interactionObjects = {crossing};
        made.detectAreas = {area};
        made.detectedType = TrafficVehicleType::Tram;
    });
    // The return type is spelled out because a plain lambda would deduce a value and drop the
    // reference. Each vehicle gets a road of its own that starts where it is to stand.
    const auto place = [&](const char* kind, float z) -> BaseTrafficVehicle& {
        ScenePath& road = Road(z, 60);
        return OnRoad(kind, {&road});
    };
    // The car comes first, while the zone has no tram, and it stays there to the end, so the
    // counts of 2, 1 and 0 below also prove that it is left out.
    place("traffic/car", 48);
    Step(3);
    EXPECT_EQ(crossing->CurrentState(), Drive::None) << "a car is not a train";
    BaseTrafficVehicle& first = place("traffic/tram", 45);
    BaseTrafficVehicle& second = place("traffic/tram", 55);
    Step(3);
    EXPECT_EQ(detector->TrafficInAreaCount(), 2);
    EXPECT_EQ(crossing->CurrentState(), Drive::Activated);
    EXPECT_TRUE(shown.IsActiveSelf());

    GetWorld().Destroy(&first.Host());
    Step(3);
    EXPECT_EQ(detector->TrafficInAreaCount(), 1) << "the one destroyed inside has gone";
    EXPECT_EQ(crossing->CurrentState(), Drive::Activated) << "the other is still inside";
    second.StartMovement();
    // The tram's box is clear of the zone once its front passes 63.9, about 1.4 s after the start,
    // and the road goes on to 115.
    StepSeconds(4);
    EXPECT_EQ(detector->TrafficInAreaCount(), 0);
    EXPECT_EQ(crossing->CurrentState(), Drive::Deactivated);
    EXPECT_FALSE(shown.IsActiveSelf());
}

}  // namespace
