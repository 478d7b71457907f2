// The coupling and uncoupling steps on the shipped tractor unit and semi-trailer: the truck reverses up to the trailer,
// which is held still until the hitch points meet, couples it, parks the two in a zone and leaves the trailer there.
#include <glm/geometric.hpp>

#include "engine/physics/body.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "levels/scenario/zone_visual.h"
#include "levels/steps/coupling_handler.h"
#include "levels/steps/parking_handler.h"
#include "levels/steps/uncoupling_handler.h"
#include "scenario_fixture.h"
#include "support/log_recorder.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/modes/coupling_vehicle_controller.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/physics/vehicle_controller.h"

namespace {

using Game::Scenario::CouplingHandler;
using Game::Scenario::ParkingHandler;
using Game::Scenario::ScenarioController;
using Game::Scenario::UncouplingHandler;
using Game::Vehicle::CouplingVehicleController;
using Game::Vehicle::VehicleInfo;

// Each test fills in a coupling step with Coupling, hands it to the scenario controller with Add
// and only then calls Run. From there the rig moves by frames: ReverseUntil feeds the truck's
// driver controller, while DriveUntil and StepSeconds let the world run without input. Results are
// read from the trailer body's kinematic flag, the step's HitchMet and IsFinished, and the
// distance between the two hitch points.
class CouplingStep : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        BuildGround(GetWorld());
        truck = Place("vehicles/euro_truck", Vec3(0, 0.05f, 0));
        // TrailerZ is -1.85 - 2.6 - 3 = -7.45, so the trailer stands straight behind the truck and
        // reversing without steering can close the gap.
        trailer = Place("vehicles/semi_trailer", Vec3(0, 0.05f, TrailerZ));
        truckBody = truck->CurrentVehicleVariant()->VehicleRigidbody();
        trailerBody = trailer->CurrentVehicleVariant()->VehicleRigidbody();
        coupling = truck->Host().Find<CouplingVehicleController>();
    }

    // The returned pointer belongs to a component of the instantiated object, so the world keeps
    // ownership.
    VehicleInfo* Place(const char* path, const Vec3& at) {
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>(path));
        root.SetPosition(at);
        return root.Find<VehicleInfo>();
    }

    CouplingHandler& Coupling(float holdAfter) {
        SceneObject& object = GetWorld().CreateObject("Hitch");
        // Inactive while its fields are filled, so the step first becomes active with its
        // template, bounds and trailer already set.
        object.SetActive(false);
        // The king pin lies 2.6 m ahead of the trailer's root: -7.45 + 2.6 = -4.85, which is 3 m
        // behind the fifth wheel at -1.85.
        object.SetPosition(Vec3(0, 0, TrailerZ + 2.6f));
        auto* step = object.Add<CouplingHandler>();
        step->visualZoneTemplate = GetWorld().Assets().Load<Template>("levels/coupling_zone");
        step->bounds = trailer->Host().FindInChildren<Game::Vehicle::ParkingBounds>(true);
        step->trailer = trailer;
        step->timeToSetInactive = holdAfter;
        step->updateTriggerCount = true;
        object.SetActive(true);
        return *step;
    }

    void Add(Game::Scenario::BaseScenarioHandler& step) {
        ScenarioController::ScenarioInfo info;
        info.scenarioHandler = &step;
        info.vehicle = truck;
        Controller().scenarioInfos.push_back(std::move(info));
    }

    // Measured in all three axes, so a height difference between the hitch points counts too. Both
    // attachment points are dereferenced unchecked, so the test that clears the trailer's must not
    // call this.
    float HitchGap() const {
        const auto* truckLink = truck->CurrentVehicleVariant()->GetVehicleController();
        const auto* trailerLink = trailer->CurrentVehicleVariant()->GetVehicleController();
        return glm::length(truckLink->trailer.AttachmentPoint()->Position() -
                           trailerLink->trailer.AttachmentPoint()->Position());
    }

    /// Frames without input until `done`, at most `seconds`.
    template <class Done>
    bool DriveUntil(double seconds, Done done) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            Step();
        }
        // The loop tests before each step, so this last look catches a condition that the final
        // step brought about.
        return done();
    }

    /// Reverses until `done`, at most `seconds`.
    template <class Done>
    bool ReverseUntil(double seconds, Done done) {
        Game::Vehicle::DriverVehicleController* driver = nullptr;
        truck->CurrentVehicleVariant()->TryGetController(driver);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            // Input is given afresh before every step, and it stops as soon as the condition
            // holds.
            driver->VehicleInput({0, -0.6f});
            Step();
        }
        return done();
    }

    /// The trailer's king pin 3 m behind the truck's fifth wheel.
    static constexpr float TrailerZ = -1.85f - 2.6f - 3;

    VehicleInfo* truck = nullptr;
    VehicleInfo* trailer = nullptr;
    Body* truckBody = nullptr;
    // Kinematic while the step holds the trailer, dynamic once it is let go.
    Body* trailerBody = nullptr;
    CouplingVehicleController* coupling = nullptr;
};

TEST_F(CouplingStep, TheTrailerIsHeldUntilTheHitchMeetsThenCoupledParkedAndLeft) {
    CouplingHandler& couple = Coupling(0.5f);
    // The rig parks where it coupled, so the zone is where the two then stand.
    SceneObject& bay = GetWorld().CreateObject("Bay");
    // Stays inactive until the zone template and size are set and the uncoupling step knows its
    // parking step.
    bay.SetActive(false);
    bay.SetPosition(Vec3(0, 0, -4));
    auto* park = bay.Add<ParkingHandler>();
    park->triggerTemplate = GetWorld().Assets().Load<Template>("levels/parking_zone");
    park->additionalSize = Vec3(2, 0, 8);
    auto* leave = GetWorld().CreateObject("Leave").Add<UncouplingHandler>();
    leave->parkingHandler = park;
    bay.SetActive(true);
    // Only the coupling and uncoupling steps go to the controller; the parking step is reached
    // through the uncoupling step.
    Add(couple);
    Add(*leave);
    Run();
    StepSeconds(1);
    ASSERT_EQ(Controller().State().Get(), State::StartHandler);
    EXPECT_TRUE(trailerBody->IsKinematic()) << "held from 0.5 s on";
    EXPECT_TRUE(couple.Marker()->Host().IsActive());

    bool heldAtTheHitch = false;
    ASSERT_TRUE(ReverseUntil(15, [&] {
        if (couple.HitchMet()) return true;
        // Overwritten on each frame before the hitch meets, so it ends up describing the last of
        // them: the trailer must still be held with the gap already under 1.2 m. A trailer
        // released early on the approach would leave it false.
        heldAtTheHitch = trailerBody->IsKinematic() && HitchGap() < 1.2f;
        return false;
    })) << HitchGap();
    EXPECT_TRUE(heldAtTheHitch);
    EXPECT_LE(HitchGap(), 1);
    // Nine frames at 60 a second, three more than the 0.1 s delay needs.
    StepSeconds(0.15);
    EXPECT_FALSE(trailerBody->IsKinematic()) << "free 0.1 s after the hitch met";
    ASSERT_TRUE(DriveUntil(3, [&] { return couple.IsFinished(); }));
    EXPECT_EQ(coupling->CoupledVehicle(), trailer);
    EXPECT_EQ(trailer->Host().Parent(), &truck->Host());

    ASSERT_TRUE(DriveUntil(5, [&] { return Controller().State().Get() == State::FinishScenario; }))
        << static_cast<int>(Controller().State().Get());
    EXPECT_EQ(coupling->CoupledVehicle(), nullptr) << "left in the zone";
    EXPECT_NE(trailer->Host().Parent(), &truck->Host());
    EXPECT_FALSE(trailerBody->IsKinematic());
}

TEST_F(CouplingStep, ATrailerCoupledBeforeItsHoldBeganIsNeverFrozen) {
    CouplingHandler& couple = Coupling(4);
    Add(couple);
    Run();
    // The limit of 3.5 s keeps the meeting ahead of the hold, which is due only after 4 s.
    ASSERT_TRUE(ReverseUntil(3.5, [&] { return couple.HitchMet(); })) << HitchGap();
    ASSERT_TRUE(DriveUntil(3, [&] { return couple.IsFinished(); }));
    StepSeconds(2);
    // Without this the next check could pass merely because the 4 s delay had not yet run out.
    EXPECT_GT(GetWorld().Time().time, 4.5);
    EXPECT_FALSE(trailerBody->IsKinematic()) << "the hold was cancelled by the coupling";
}

TEST_F(CouplingStep, TheShippedMarkerLiesAlongTheTrailerHoweverItStands) {
    // Turned before the step is made, so length is measured on x and width on z; a marker that
    // ignored the trailer's heading would have them swapped.
    trailer->Host().SetRotation(FromEuler({0, 90, 0}));  // the trailer's length along world +x
    CouplingHandler& couple = Coupling(0.5f);
    Add(couple);
    Run();
    StepSeconds(1.5);

    ParticleSystem& pulse = *couple.Marker()->MainEffect();
    ASSERT_FALSE(pulse.Particles().empty()) << "the marker pulses while the step runs";
    const auto [low, high] = DrawnExtent(pulse);
    // Half the footprint, swelling by up to 15 % as each pulse fades.
    const auto& footprint = *trailer->Host().FindInChildren<Game::Vehicle::ParkingBounds>(true);
    EXPECT_GE(high.x - low.x, footprint.Length() * 0.5f - 0.01f) << "along the trailer";
    // For a footprint 10 m long the extent must lie between 4.99 m and 5.76 m.
    EXPECT_LE(high.x - low.x, footprint.Length() * 0.5f * 1.15f + 0.01f);
    EXPECT_GE(high.z - low.z, footprint.Width() * 0.5f - 0.01f) << "across it";
    EXPECT_LE(high.z - low.z, footprint.Width() * 0.5f * 1.15f + 0.01f);
}

TEST_F(CouplingStep, WithoutHitchPointsTheStepLogsAndCannotFinish) {
    // Cleared before the step is created and run, so the step meets the missing point from its
    // start.
    trailer->CurrentVehicleVariant()->GetVehicleController()->trailer.attachmentPoint = nullptr;
    CouplingHandler& couple = Coupling(0.5f);
    Add(couple);
    // Listening begins before Run, so an error logged while the step starts is caught as well.
    LogRecorder log;
    Run();
    StepSeconds(1);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Truck or trailer AttachPoint is NULL"));
    // The condition is always false, so this simply reverses for 240 frames. That is longer than
    // the 3.5 s within which the same layout meets its hitch when both points exist.
    ReverseUntil(4, [] { return false; });
    EXPECT_FALSE(couple.HitchMet());
}

}  // namespace
