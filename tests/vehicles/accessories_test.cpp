// The optional pieces a vehicle may carry: downforce, a centre-of-mass offset and parking far from the player.
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "vehicle_test.h"
#include "vehicles/physics/center_of_mass.h"
#include "vehicles/physics/deactivate_vehicle_at_distance.h"
#include "vehicles/physics/downforce.h"
#include "vehicles/physics/wheel_controller.h"

namespace {

using namespace Draxel::VehiclePhysics;

class Accessories : public VehicleTest {};

TEST_F(Accessories, DownforceGrowsWithTheSquareOfTheSpeedUnclamped) {
    Rig rig = BuildVehicle(GetWorld(), CarTuning, {0, 100, 0});  // high in the air, so only the test pushes it
    Body& body = *rig.object->Find<Body>();
    body.SetUsesGravity(false);
    auto* downforce = rig.object->Add<Downforce>();
    downforce->maxDownforceSpeed = 10;
    downforce->downforcePoints = {{{0, 0.5f, 1}, 300}, {{0, 0.5f, -1}, 300}};
    body.SetVelocity({0, 0, 20});
    Step(60);
    // Frames of 4 x 600 N, each applied over a step of 0.02 s: the last one waits for the next step, and the first
    // comes before the vehicle has measured its speed.
    EXPECT_NEAR(body.Velocity().y, -58 * 4 * 600 * 0.02f / CarTuning.mass, 0.01f);
    EXPECT_NEAR(body.Velocity().z, 20, 0.01f);
}

TEST_F(Accessories, TheCentreOfMassMovesOnlyWhenTheOffsetDoes) {
    BuildGround(GetWorld());
    Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(0));
    Body& body = *rig.object->Find<Body>();
    auto* center = rig.object->Add<CenterOfMass>();
    Step(10);
    EXPECT_EQ(body.CenterOfMass(), Vec3(0, CarTuning.comHeight, 0));
    body.SetCenterOfMass(Vec3(0, 2, 0));
    Step(10);
    EXPECT_EQ(body.CenterOfMass(), Vec3(0, 2, 0)) << "an unchanged offset writes nothing";
    center->centerOfMassOffset = {0, -0.2f, 0.3f};
    Step();
    EXPECT_EQ(body.CenterOfMass(), Vec3(0, CarTuning.comHeight - 0.2f, 0.3f)) << "from where it was at start";
}

TEST_F(Accessories, AFarVehicleIsParkedAndWakesAsThePlayerComesNear) {
    BuildGround(GetWorld());
    Rig rig = BuildVehicle(GetWorld(), CarTuning, Vec3(0));
    SceneObject& player = GetWorld().CreateObject("Player");
    player.SetPosition({0, 0, 50});
    auto* parking = rig.object->Add<DeactivateVehicleAtDistance>();
    parking->player = &player;
    parking->distance = 20;
    Body& body = *rig.object->Find<Body>();
    Step(20);
    EXPECT_TRUE(rig.controller->IsEnabled()) << "the first 30 frames are left alone";
    Step(20);
    EXPECT_FALSE(rig.controller->IsEnabled());
    for (auto* wheel : rig.wheels) EXPECT_FALSE(wheel->IsEnabled());
    EXPECT_TRUE(body.IsKinematic());

    player.SetPosition({0, 0, 10});
    Step();
    EXPECT_TRUE(rig.controller->IsEnabled());
    for (auto* wheel : rig.wheels) EXPECT_TRUE(wheel->IsEnabled());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(body.IsContinuous());
    Drive(rig, {0, 1}, 2);
    EXPECT_GT(rig.Position().z, 2) << "and drives";

    parking->distance = 0;
    player.SetPosition({0, 0, 500});
    Step();
    EXPECT_TRUE(rig.controller->IsEnabled()) << "a distance of 0 never parks";
}

}  // namespace
