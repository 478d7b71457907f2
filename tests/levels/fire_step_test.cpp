// The fire levels as shipped: the fire step switches the fires' boxes on, turns the truck's gun to them, and is done
// half a second after the last has gone out; the camera follows the step's point meanwhile. Played through the work
// mode as the joystick dashboard feeds it, one stick vector a frame.
#include <glm/geometric.hpp>

#include "cockpit/dashboards/joystick_dashboard.h"
#include "engine/audio/audio_mixer.h"
#include "engine/physics/collider.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/scene.h"
#include "levels/steps/fire_handler.h"
#include "levels/steps/parking_handler.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/fire/fire_controller.h"
#include "vehicles/fire/fire_place.h"
#include "vehicles/fire/water_gun.h"
#include "vehicles/fire/water_stream.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Game::Fire::FireController;
using Game::Fire::FirePlace;
using Game::Scenario::FireHandler;
using Game::Scenario::ScenarioHandlerState;

struct FireLevel {
    const char* path;
    const char* root;
    size_t fires;
};

class FireStep : public GameTest, public testing::WithParamInterface<FireLevel> {
protected:
    FireStep() { UseShippedContent(); }

    void SetUp() override {
        GameTest::SetUp();
        // The game's mixer, whose groups the fires' sounds play in.
        ASSERT_NE(GetWorld().Assets().Load<AudioMixer>("sounds/mixer"), nullptr);
        SceneLoad& load = GetWorld().LoadScene(GetParam().path, World::LoadMode::Additive);
        for (int frame = 0; frame < 30 && !load.IsDone(); ++frame) Step();
        ASSERT_TRUE(load.IsDone() && !load.Failed());
        Step();
        SceneObject* root = load.GetScene()->FindRoot(GetParam().root);
        ASSERT_NE(root, nullptr);
        step = root->FindInChildren<FireHandler>();
        ASSERT_NE(step, nullptr);
        vehicle = root->FindInChildren<Game::Vehicle::VehicleInfo>();
        ASSERT_NE(vehicle, nullptr);
        skin = vehicle->CurrentVehicleVariant();
        skin->TryGetController(fireMode);
        ASSERT_NE(fireMode, nullptr);
        truckPoint = skin->FollowPoint();
        // Where the drive leg leaves it: in its bay.
        auto* bay = root->FindInChildren<Game::Scenario::ParkingHandler>();
        ASSERT_NE(bay, nullptr);
        vehicle->Host().SetPose(bay->Host().Position() + Vec3(0, 0.05f, 0), bay->Host().Rotation());
        StepSeconds(1);
    }

    /// The step begun as the scenario begins it, and the test in the dashboard's place.
    void Begin() {
        step->Initialize(vehicle);
        step->StartHandler();
        ASSERT_NE(step->Dashboard(), nullptr);
        step->Dashboard()->Finish();
        StepSeconds(1.5);
        ASSERT_EQ(step->State().Get(), ScenarioHandlerState::Started);
    }

    Game::Fire::WaterGun& Gun() const { return *fireMode->waterGun; }

    /// Frames of stick that bring the stream onto `fire`'s box and hold it there until the fire is out; false when
    /// it is still burning after `seconds`.
    bool PutOut(FirePlace& fire, double seconds = 10) {
        const SceneObject& nozzle = Gun().waterStream->Host();
        const Vec3 aim = fire.colliders[0]->Host().Position() + Vec3(0, 0.6f, 0);
        for (int frame = 0; frame < seconds * 60 && !fire.IsCompleted(); ++frame) {
            const Vec3 want = Normalized(aim - nozzle.Position());
            const Vec3 have = nozzle.Forward();
            const float yaw = SignedAngle(Vec2(have.x, have.z), Vec2(want.x, want.z));
            const float pitch = glm::degrees(std::asin(have.y) - std::asin(want.y));
            // The stick that closes on the target within the frame, as far as a full stick goes.
            const Vec2 sensitivity = fireMode->waterGunSensitivity;
            fireMode->VehicleInput({Clamp(-yaw / sensitivity.x, -1.f, 1.f), Clamp(pitch / sensitivity.y, -1.f, 1.f)});
            Step();
        }
        if (!fire.IsCompleted())
            ADD_FAILURE() << "stream " << Gun().waterStream->Length() << " m, yaw " << Gun().CurrentHorizontal()
                          << " of " << Gun().TargetHorizontal() << ", pitch " << Gun().CurrentVertical() << " of "
                          << Gun().TargetVertical() << ", water " << fire.WaterTime();
        return fire.IsCompleted();
    }

    FireHandler* step = nullptr;
    Game::Vehicle::VehicleInfo* vehicle = nullptr;
    Game::Vehicle::VehicleVariant* skin = nullptr;
    FireController* fireMode = nullptr;
    SceneObject* truckPoint = nullptr;
};

TEST_P(FireStep, TheStickPutsOutEveryFireAndTheStepEndsHalfASecondAfterTheLast) {
    ASSERT_EQ(step->firePlaces.size(), GetParam().fires);
    for (const Ref<FirePlace>& fire : step->firePlaces) {
        EXPECT_TRUE(fire->Host().IsActive());
        EXPECT_FALSE(fire->colliders[0]->IsEnabled()) << "the stream finds no fire before the step starts";
    }
    Begin();
    EXPECT_EQ(skin->FollowPoint(), &step->Host()) << "the camera follows the step's point";
    EXPECT_TRUE(Gun().IsWaterOn());
    for (const Ref<FirePlace>& fire : step->firePlaces) EXPECT_TRUE(fire->colliders[0]->IsEnabled());

    const std::vector<Ref<FirePlace>> fires = step->firePlaces;
    for (size_t i = 0; i < fires.size(); ++i) {
        ASSERT_TRUE(PutOut(*fires[i])) << fires[i]->Host().Path();
        EXPECT_EQ(step->ActiveFirePlaces().size(), fires.size() - i - 1);
        if (i + 1 < fires.size()) {
            StepSeconds(1);
            EXPECT_EQ(step->State().Get(), ScenarioHandlerState::Started);
        }
    }
    StepSeconds(0.45);
    EXPECT_EQ(step->State().Get(), ScenarioHandlerState::Started);
    StepSeconds(0.1);
    EXPECT_EQ(step->State().Get(), ScenarioHandlerState::Finished);

    // A report heard a second time changes nothing.
    fires[0]->OnComplete.Raise(*fires[0]);
    EXPECT_TRUE(step->ActiveFirePlaces().empty());

    bool done = false;
    step->FinishHandler(true, Callback(step, [&done] { done = true; }));
    EXPECT_EQ(skin->FollowPoint(), truckPoint) << "the truck's own point again";
    EXPECT_FALSE(Gun().IsWaterOn());
    StepSeconds(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Gun().IsAiming());
}

TEST_P(FireStep, AFailedStepWindsDownOnceAndLeavesTheFiresBurning) {
    Begin();
    // A forced fail removes the dashboard first, and a second finish comes while the gun winds down.
    GetWorld().Destroy(&step->Dashboard()->Host());
    Step();
    int calls = 0;
    step->FinishHandler(false, Callback(step, [&calls] { ++calls; }));
    Step(10);
    step->FinishHandler(false, Callback(step, [&calls] { ++calls; }));
    StepSeconds(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(skin->FollowPoint(), truckPoint);
    for (const Ref<FirePlace>& fire : step->firePlaces) EXPECT_FALSE(fire->IsCompleted());
    EXPECT_EQ(step->ActiveFirePlaces().size(), GetParam().fires);
    EXPECT_NE(step->State().Get(), ScenarioHandlerState::Finished);
}

TEST_P(FireStep, AFinishBeforeTheStartKeepsTheTrucksPoint) {
    step->Initialize(vehicle);
    int calls = 0;
    step->FinishHandler(false, Callback(step, [&calls] { ++calls; }));
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(skin->FollowPoint(), truckPoint);
    EXPECT_FALSE(Gun().IsWaterOn());
}

TEST_P(FireStep, AVehicleWithoutAFireModeIsReportedAndLeftAlone) {
    skin->controllers.clear();
    LogRecorder log;
    step->Initialize(vehicle);
    EXPECT_TRUE(log.Has(Log::Level::Error, "does not contain FireController"));
    EXPECT_EQ(step->Dashboard(), nullptr);
    EXPECT_EQ(skin->FollowPoint(), truckPoint);
    step->StartHandler();
    StepSeconds(1);
    EXPECT_EQ(step->State().Get(), ScenarioHandlerState::None);
    int calls = 0;
    step->FinishHandler(false, Callback(step, [&calls] { ++calls; }));
    Step(2);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FireStep,
                         testing::Values(FireLevel{"levels/level_23", "Level23", 1},
                                         FireLevel{"levels/level_24", "Level24", 3}),
                         [](const auto& info) { return std::string(info.param.root); });

class FireStepData : public GameTest {};

TEST_F(FireStepData, DesignerDataThatCannotFinishIsReportedAtLoad) {
    WriteContent("levels/fires", R"(
local zero = FirePlace { putOutDuration = 0 }
return scene { objects = {
  object { name = "Zero", components = { zero } },
  object { name = "Empty", components = { FireHandler {} } },
  object { name = "Quick", components = { FireHandler { firePlaces = { zero } } } },
} })");
    LogRecorder log;
    SceneLoad& load = GetWorld().LoadScene("levels/fires", World::LoadMode::Additive);
    for (int frame = 0; frame < 30 && !load.IsDone(); ++frame) Step();
    EXPECT_TRUE(log.Has(Log::Level::Error, "has no fires to put out"));
    EXPECT_TRUE(log.Has(Log::Level::Error, "goes out at its first water"));
}

}  // namespace
