// The shipped cart train: its carts couple themselves as it appears and follow the tractor through a tight turn
// without swaying, and any held command button of its drive dashboard sounds the horn until the button comes up or
// its step finishes.
#include <cmath>

#include "cockpit/cockpit_test.h"
#include "cockpit/dashboards/base_dashboard_button.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/auto_create_coupling.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/passengers/cart_train_controller.h"
#include "vehicles/passengers/passengers_container.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace {

using Draxel::VehiclePhysics::VehicleController;
using Game::Vehicle::AutoCreateCoupling;
using Game::Vehicle::CartTrainController;
using Game::Vehicle::VehicleInfo;

class CartTrain : public CockpitTest {
protected:
    SceneObject& Train() {
        BuildGround(GetWorld(), Vec3(0), 0, 400);
        SceneObject& train = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("vehicles/cart_train"));
        // Gives the carts time to couple themselves before a test looks at the joints or drives
        // off.
        StepSeconds(0.5);
        return train;
    }
    /// The tractor first, then the carts front to back.
    static std::vector<VehicleController*> Chain(SceneObject& train) {
        // The order comes from the search through the train's children, so it holds as long as the
        // tractor's coupling is found first and the carts' follow front to back. The tests rely on
        // index 0 being the tractor.
        std::vector<VehicleController*> chain;
        for (AutoCreateCoupling* link : train.FindAllInChildren<AutoCreateCoupling>(true)) {
            chain.push_back(link->currentVehicle->CurrentVehicleVariant()->GetVehicleController());
        }
        return chain;
    }
};

TEST_F(CartTrain, ItsCartsCoupleThemselvesAndFollowThroughATightTurnWithoutSwaying) {
    SceneObject& train = Train();
    const std::vector<VehicleController*> chain = Chain(train);
    // The tractor and three carts; the later loops start at 1 to skip the tractor.
    ASSERT_EQ(chain.size(), 4u);
    auto* tractor = train.Find<VehicleInfo>();
    auto* mode = train.FindInChildren<CartTrainController>();
    ASSERT_TRUE(tractor && mode);
    EXPECT_EQ(mode->PassengersContainers().size(), 3u);
    const std::vector<AutoCreateCoupling*> links = train.FindAllInChildren<AutoCreateCoupling>(true);
    for (size_t i = 1; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        // The joint belongs to the coupling of the vehicle in front, hence i - 1.
        EXPECT_TRUE(links[i - 1]->Joint()) << "hung on the vehicle in front";
        EXPECT_FALSE(chain[i]->trailer.IsTrailer()) << "a trailer would never be switched on";
        EXPECT_TRUE(chain[i]->Active());
        EXPECT_TRUE(tractor->ContainsVehicle(*links[i]->currentVehicle));
    }

    auto* driver = train.FindInChildren<Game::Vehicle::DriverVehicleController>();
    driver->Started({});
    // Full lock for a half circle and more, then straight on. Jitter is a cart's yaw rate jumping from one frame to
    // the next, snaking its yaw rate drifting off the tractor's in the steady turn, and sway its roll.
    std::vector<float> lastYaw(chain.size(), 0);
    float jitter = 0, snaking = 0, sway = 0;
    // Twelve seconds: nine at full lock, then three with the wheel straight.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        driver->VehicleInput({frame < 60 * 9 ? 1.0f : 0.0f, 0.6f});
        Step();
        // Angular velocity is turned into the vehicle's own axes, so that y is its yaw and z its
        // roll whichever way the train is heading.
        const float tractorYaw =
            (glm::inverse(chain[0]->Host().Rotation()) * chain[0]->VehicleRigidbody()->AngularVelocity()).y;
        for (size_t i = 1; i < chain.size(); ++i) {
            const SceneObject& cart = chain[i]->Host();
            const Vec3 spin = glm::inverse(cart.Rotation()) * chain[i]->VehicleRigidbody()->AngularVelocity();
            // The first second is left out because the train is still pulling away from rest. The
            // last yaw rate is stored in those frames too, so the first jump measured spans one
            // frame.
            if (frame > 60) jitter = std::max(jitter, std::abs(spin.y - lastYaw[i]));
            lastYaw[i] = spin.y;
            // From second 6 to second 9 the turn has become steady, so a cart should yaw at about
            // the tractor's rate; earlier the carts are still being drawn into the curve.
            if (frame > 60 * 6 && frame < 60 * 9) snaking = std::max(snaking, std::abs(spin.y - tractorYaw));
            sway = std::max(sway, std::abs(spin.z));
            // An up axis with y above 0.97 leans by less than about 14 degrees.
            EXPECT_GT(cart.Up().y, 0.97f) << "upright";
        }
    }
    EXPECT_LT(jitter, 0.1f) << "rad/s from one frame to the next";
    EXPECT_LT(snaking, 0.5f) << "rad/s off the tractor's turn";
    EXPECT_LT(sway, 0.4f) << "rad/s of roll";
    const Vec3 tractorForward = chain[0]->Host().Forward();
    for (size_t i = 1; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        // A dot product above 0.9 means within about 26 degrees of the tractor's heading.
        EXPECT_GT(glm::dot(chain[i]->Host().Forward(), tractorForward), 0.9f) << "lined up again on the straight";
        // The train must still be moving: one that had stalled would pass the limits on sway and
        // jitter too.
        EXPECT_GT(chain[i]->Speed(), 2.0f);
    }
}

TEST_F(CartTrain, AnyHeldButtonSoundsTheHornUntilItComesUpOrTheStepFinishes) {
    ShippedAudio();
    SceneObject& train = Train();
    auto* dashboards = train.FindInChildren<DashboardController>();
    auto* driver = train.FindInChildren<Game::Vehicle::DriverVehicleController>();
    auto* mode = train.FindInChildren<CartTrainController>();
    ASSERT_TRUE(dashboards && driver && mode);
    auto& sounds = Game::Vehicle::VehicleSoundSettings::Instance();
    // Asks for the source anew at each call and counts a missing one as silence.
    auto sounding = [&] { return sounds.HornSource() && sounds.HornSource()->IsPlaying(); };
    auto& dashboard = *dashboards->CreateDashboard<DriveVehicleDashboard>();
    dashboard.Initialize(*driver, DriveVehicleDashboard::DriverDashboardVariant::Drive);
    dashboards->ShowDashboard();
    while (!dashboard.IsShown().Get()) Step();
    ASSERT_EQ(dashboard.Buttons().size(), 1u);
    // Taken once the dashboard is shown, so that the press lands where the button has come to
    // rest.
    const Vec2 at = ScreenOf(dashboard, dashboard.Buttons().front()->Host().Position());

    Press(at);
    StepSeconds(1);
    EXPECT_TRUE(sounding());
    Release(at);
    // The horn may take a moment to fall silent after the button comes up.
    StepSeconds(0.5);
    EXPECT_FALSE(sounding());

    // Raised directly on the dashboard, without a touch, to send a command that none of its
    // buttons needs to have.
    dashboard.OnButtonDown.Raise("anything");
    StepSeconds(0.5);
    EXPECT_TRUE(sounding()) << "whatever the command";
    // No button has come up since the last press, so finishing the step is what must stop the
    // horn.
    mode->Finished(true, {});
    StepSeconds(0.5);
    EXPECT_FALSE(sounding()) << "held as the step finishes";

    // The same event now finds no horn container, and the train has to stay silent without logging
    // an error.
    mode->hornContainer = nullptr;
    dashboard.OnButtonDown.Raise("horn");
    StepSeconds(0.5);
    EXPECT_FALSE(sounding()) << "a train without a horn is silent";
}

}  // namespace
