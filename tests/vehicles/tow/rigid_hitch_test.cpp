// The shipped pickup's tow bar and its work mode on their own: a car already on the bar, a take cut short by the
// level going away, and the bar's pitch window, which follows the ground under the clamp.
#include "vehicles/tow/rigid_hitch.h"
#include "engine/physics/body.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/log_recorder.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/tow/rigid_hitch_vehicle_controller.h"
#include "vehicles/vehicle_rig.h"
#include "vehicles/vehicle_test.h"

namespace {

using Draxel::VehiclePhysics::VehicleController;
using Game::Vehicle::RigidHitch;
using Game::Vehicle::RigidHitchVehicleController;
using Game::Vehicle::VehicleInfo;

class TowBar : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        BuildGround(GetWorld());
        pickup = Place("vehicles/pickup_rigid_hitch", Vec3(0, 0.05f, 1.98f + 2.36f + 0.8f));
        car = Place("vehicles/broken_car", Vec3(0, 0.05f, 0));
        mode = pickup->Host().Find<RigidHitchVehicleController>();
        bar = pickup->Host().FindInChildren<RigidHitch>(true);
        StepSeconds(0.5);
    }

    VehicleInfo* Place(const char* path, const Vec3& at) {
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>(path));
        root.SetPosition(at);
        return root.Find<VehicleInfo>();
    }

    VehicleController* CarPhysics() const { return car->CurrentVehicleVariant()->GetVehicleController(); }

    VehicleInfo* pickup = nullptr;
    VehicleInfo* car = nullptr;
    RigidHitchVehicleController* mode = nullptr;
    RigidHitch* bar = nullptr;
};

TEST_F(TowBar, TakingWhileACarIsOnTheBarCallsBackAtOnceAndChangesNothing) {
    mode->SetTargetToCouplingVehicle(CarPhysics(), true);
    mode->TryAttachTrailer(true, {});
    ASSERT_EQ(mode->HitchedVehicle(), CarPhysics());
    ASSERT_TRUE(bar->IsTowing());

    mode->SetTargetToCouplingVehicle(CarPhysics(), true);
    LogRecorder log;
    int calls = 0;
    mode->Started(Callback(mode, [&] { ++calls; }));
    EXPECT_EQ(calls, 1) << "at once";
    EXPECT_TRUE(log.Has(Log::Level::Error, "Trailer is already hitched"));
    StepSeconds(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mode->HitchedVehicle(), CarPhysics());
    EXPECT_TRUE(bar->IsTowing());
}

TEST_F(TowBar, ATakeCutShortByTheLevelGoingAwayCallsNothingBack) {
    // The level restarts while the bar reaches for the car: the pickup goes, its bar's motions and its mode's timer
    // with it, and none of them runs anything afterwards.
    mode->SetTargetToCouplingVehicle(CarPhysics(), true);
    int calls = 0;
    Ref<VehicleInfo> held = car;
    mode->Started(Callback(&car->Host(), [&] { ++calls; }));
    StepSeconds(0.1);
    const Vec3 clampBefore = bar->staticPart->Position();
    StepSeconds(1.4);
    EXPECT_GT(glm::distance(bar->staticPart->Position(), clampBefore), 0.1f) << "the bar was moving";
    LogRecorder log;
    GetWorld().Destroy(&pickup->Host());
    StepSeconds(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(log.Has(Log::Level::Error, ""));
    ASSERT_TRUE(held);
    EXPECT_EQ(car->CurrentVehicleVariant()->GetVehicleController()->Host().Parent(), &car->Host())
        << "the car is not left hanging elsewhere";
}

TEST_F(TowBar, ThePitchWindowFollowsTheGroundAtItsSpeed) {
    mode->SetTargetToCouplingVehicle(CarPhysics(), true);
    mode->TryAttachTrailer(true, {});
    ASSERT_TRUE(bar->IsTowing());
    float last = bar->LowPitchLimit();
    float fastest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        fastest = std::max(fastest, std::abs(bar->LowPitchLimit() - last) / static_cast<float>(1.0 / 60));
        last = bar->LowPitchLimit();
    }
    EXPECT_LE(fastest, bar->angleChangeSpeed + 0.01f);
    EXPECT_NEAR(bar->LowPitchLimit(), bar->GroundPitch(), 0.5f) << "settled on the ground's pitch";
    // The clamp rides its height over the ground, give or take what the joints yield under the car's weight.
    EXPECT_NEAR(bar->staticPart->Position().y, bar->liftHeight, 0.08f);
}

}  // namespace
