// Blockers: a road is held while traffic is inside a watched zone, freed by the first collider of a vehicle to leave,
// and freed too when the vehicle is destroyed inside, which once left the road blocked for good.
#include "levels/traffic/traffic_blocker.h"
#include "traffic_fixture.h"

namespace {

using namespace Game::Traffic;

TEST_F(TrafficTest, ABlockerHoldsItsRoadWhileTrafficIsInsideItsZonesAndNotAfterItIsGone) {
    SceneObject& held = GetWorld().CreateObject("Held");
    held.SetPosition({20, 1, 0});
    auto* wall = held.Add<BoxCollider>();
    auto* blocker = Made<TrafficBlocker>(held, [&](TrafficBlocker& made) { made.trigger = wall; });
    const auto zone = [&](const char* name, float z) {
        SceneObject& object = GetWorld().CreateObject(name);
        object.SetPosition({0, 1, z});
        auto* area = object.Add<BoxCollider>();
        area->SetTrigger(true);
        area->SetSize({6, 4, 6});
        return Made<TrafficBlockerDetector>(object, [&](TrafficBlockerDetector& made) { made.blockers = {blocker}; });
    };
    TrafficBlockerDetector* near = zone("Near", 50);
    TrafficBlockerDetector* far = zone("Far", 100);
    Step(2);
    EXPECT_FALSE(wall->IsEnabled()) << "nobody inside: the road is free";

    BaseTrafficVehicle& first = Vehicle("traffic/car", {0, 0, 52});
    BaseTrafficVehicle& second = Vehicle("traffic/car", {0, 0, 102});
    for (BaseTrafficVehicle* car : {&first, &second}) {
        ScenePath& road = Road(car->Host().Position().z, 10);
        car->Initialize({&road}, 10, false);
        car->PrepareToMove(false);
    }
    Step(2);
    EXPECT_FALSE(near->IsEmpty());
    EXPECT_FALSE(far->IsEmpty());
    EXPECT_TRUE(wall->IsEnabled());

    GetWorld().Destroy(&first.Host());
    Step(4);
    EXPECT_TRUE(near->IsEmpty()) << "a vehicle destroyed inside has left";
    EXPECT_TRUE(wall->IsEnabled()) << "the other zone still holds one";
    second.StartMovement();
    StepSeconds(3);
    EXPECT_TRUE(far->IsEmpty());
    EXPECT_FALSE(wall->IsEnabled());
    EXPECT_FALSE(blocker->IsBlocking());
}

}  // namespace
