// The footprint under a crane's hook: its colours by state, its size changes, its turn with the jaw, and a size
// change that stops with the crane.
#include "vehicles/crane/crane_projector.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/projector.h"
#include "engine/tween/tween_system.h"
#include "support/world_test.h"
#include "vehicles/crane/projector_info.h"

namespace {

using namespace Game::CraneSystem;

// Drives a CraneProjector and reads what it did from the engine Projector it controls: the
// material's colour, the size, the aspect ratio and the rotation. SetUp makes the jaw and the
// drawn projector children of one crane and keeps the ProjectorInfo on an object of its own.
// Initialize with the jaw comes first in each test, and the size tests hand over the info before
// they ask for a size change. Size changes run over world time, so those tests step the world and
// look at the size on the way.
class CraneProjectorTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneObject& crane = GetWorld().CreateObject("Crane");
        _jaw = &GetWorld().CreateObject("JawRotator", &crane);
        _drawn = GetWorld().CreateObject("Projector", &crane).Add<Projector>();
        _footprint = crane.Add<CraneProjector>();
        _footprint->projector = _drawn;
        _info = GetWorld().CreateObject("LogFootprint").Add<ProjectorInfo>();
        _info->orthographicSize = 1.5f;
        _info->aspectRatio = 3;
    }

    // A material without the property reads as clear, so a colour not yet set shows up as a
    // mismatch and not as a null dereference.
    Color Shown() const {
        const MaterialValue* color = _drawn->GetMaterial()->Properties().Find("color");
        return color ? std::get<Color>(*color) : Colors::Clear;
    }

    SceneObject* _jaw = nullptr;
    Projector* _drawn = nullptr;
    CraneProjector* _footprint = nullptr;
    ProjectorInfo* _info = nullptr;
};

TEST_F(CraneProjectorTest, EachStateHasItsColourAndTheSameStateAgainChangesNothing) {
    _footprint->Initialize(_jaw);
    EXPECT_EQ(_footprint->CurrentState(), ProjectorState::Neutral);
    EXPECT_EQ(Shown(), _footprint->neutralColor);
    // Initialize left the state at Neutral, so each entry is a real change of state. None shares
    // the incorrect colour, and the last entry returns to Neutral, which the check below relies
    // on.
    for (auto [state, color] : {std::pair{ProjectorState::Correct, _footprint->correctColor},
                                {ProjectorState::Incorrect, _footprint->incorrectColor},
                                {ProjectorState::None, _footprint->incorrectColor},
                                {ProjectorState::Neutral, _footprint->neutralColor}}) {
        _footprint->ChangeProjectorState(state);
        EXPECT_EQ(Shown(), color) << static_cast<int>(state);
    }

    // A colour set from elsewhere stays while the state does not change.
    _drawn->GetMaterial()->Properties().SetColor("color", Colors::Black);
    _footprint->ChangeProjectorState(ProjectorState::Neutral);
    EXPECT_EQ(Shown(), Colors::Black);
    // After the job, the first state colours it again, even the one it had.
    _footprint->Finished();
    // Finished resets the state but leaves the material alone. That reset is why Neutral counts as
    // a change in the next call.
    EXPECT_EQ(_footprint->CurrentState(), ProjectorState::None);
    EXPECT_EQ(Shown(), Colors::Black);
    _footprint->ChangeProjectorState(ProjectorState::Neutral);
    EXPECT_EQ(Shown(), _footprint->neutralColor);
}

TEST_F(CraneProjectorTest, TheFootprintGrowsToItsInfosSizeAndShrinksToNothing) {
    _footprint->Initialize(_jaw);
    _footprint->ChangeProjectorInfo(_info);
    int called = 0;
    // The first two numbers are shares of the info's size: 0 gives nothing, 1 gives 1.5 with
    // aspect ratio 3. The steps add up to 0.6 s, just past the 0.5 s the change takes.
    _footprint->ChaneProjectorSize(
        0, 1, [&] { ++called; }, 0.5f);
    StepSeconds(0.25);
    EXPECT_GT(_drawn->orthographicSize, 0);
    EXPECT_LT(_drawn->orthographicSize, 1.5f);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(_drawn->orthographicSize, 1.5f);
    EXPECT_FLOAT_EQ(_drawn->aspectRatio, 3);
    EXPECT_EQ(called, 1);

    _footprint->ChaneProjectorSize(
        1, 0, [&] { ++called; }, 0.5f);
    StepSeconds(0.6);
    EXPECT_EQ(_drawn->orthographicSize, 0);
    EXPECT_EQ(_drawn->aspectRatio, 0);
    EXPECT_EQ(called, 2);
}

TEST_F(CraneProjectorTest, ASizeChangeStopsWithoutCallingBackWhenTheCraneGoes) {
    _footprint->Initialize(_jaw);
    _footprint->ChangeProjectorInfo(_info);
    bool called = false;
    _footprint->ChaneProjectorSize(
        1, 0, [&] { called = true; }, 0.5f);
    StepSeconds(0.2);
    // Taken 0.2 s into a 0.5 s change. The next 0.5 s would have finished it, so an unchanged size
    // shows that it stopped.
    const float left = _drawn->orthographicSize;
    // The crane's projector goes; the engine's projector it drove stays to be looked at.
    GetWorld().Destroy(_footprint);
    StepSeconds(0.5);
    EXPECT_FALSE(called);
    EXPECT_EQ(_drawn->orthographicSize, left);
}

TEST_F(CraneProjectorTest, StartedItLooksStraightDownWithItsUpAlongTheJawUntilFinished) {
    _footprint->Initialize(_jaw);
    _footprint->Started();
    // The 90 degree yaw turns the jaw's forward to the right and the 20 degree pitch tilts it, so
    // the up direction matches only if the tilt is dropped.
    _jaw->SetRotation(FromEuler({20, 90, 0}));
    Step();
    const SceneObject& cast = *_footprint->Projector();
    EXPECT_NEAR(glm::distance(cast.Forward(), -Axes::Up), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(cast.Up(), Axes::Right), 0, 1e-4f) << "the jaw's forward, flattened";

    _footprint->Finished();
    // If the footprint still followed the jaw, this turn would swing its up away from the right.
    _jaw->SetRotation(FromEuler({0, 0, 0}));
    Step();
    EXPECT_NEAR(glm::distance(cast.Up(), Axes::Right), 0, 1e-4f);

    _footprint->SwitchProjector(false);
    EXPECT_FALSE(_drawn->IsEnabled());
    // The height of 9 must not reach the projector: x and z are taken over and y stays 0.
    _footprint->ChangeProjectorPosition({0.5f, 9, -0.5f});
    EXPECT_EQ(cast.LocalPosition(), Vec3(0.5f, 0, -0.5f));
}

}  // namespace
