// The bulldozer step over areas and pieces made here, counted as the areas count them: when it finishes, what
// holds it back, the outline rules with and without `showOutline`, the goals it can never reach, and its finish
// coming early, twice, with its dashboard gone or without a driving mode, on the shipped bulldozer.
#include <gtest/gtest.h>

#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/physics/body.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "foundation/kit/render/custom_outline.h"
#include "levels/steps/bulldozer_handler.h"
#include "support/game_test.h"
#include "support/log_recorder.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/scrap/scrap.h"
#include "vehicles/scrap/scrap_container.h"

namespace {

using Game::Scenario::BulldozerHandler;
using Game::Scenario::ScenarioHandlerState;
using Game::Scrap::Scrap;
using Game::Scrap::ScrapContainer;

// Builds steps by hand from bare objects. Pieces must be made before MakeStep, which hands over
// the whole `pieces` list; one made later would not belong to the step. Scrap goes in and out
// through direct calls to TryAddScrap and TryRemoveScrap, so the counts do not depend on physics.
class BulldozerStep : public GameTest {
protected:
    BulldozerStep() { UseShippedContent(); }

    // The piece stays inactive until its collider and outline are in place. Pieces stand 2 apart
    // along x, so the third is at x = 4, and at z = 20 they are kept away from the areas.
    Scrap& Piece() {
        SceneObject& piece = GetWorld().CreateObject("Piece");
        piece.SetActive(false);
        piece.SetPosition({static_cast<float>(pieces.size()) * 2, 0, 20});
        piece.Add<BoxCollider>();
        auto* scrap = piece.Add<Scrap>();
        scrap->outline = piece.Add<OutlineSystem::CustomOutline>();
        piece.SetActive(true);
        pieces.push_back(scrap);
        return *scrap;
    }
    // Capacity and threshold are set while the area is inactive, so it never runs with other
    // values. Its collider is a trigger, which detects pieces without blocking them.
    ScrapContainer& Area(int capacity = 2, int threshold = 0) {
        SceneObject& area = GetWorld().CreateObject("Area");
        area.SetActive(false);
        area.Add<BoxCollider>()->SetTrigger(true);
        auto* container = area.Add<ScrapContainer>();
        container->capacity = capacity;
        container->amountThreshold = threshold;
        area.SetActive(true);
        return *container;
    }
    /// The step over these areas and every piece made so far.
    BulldozerHandler& MakeStep(std::vector<ScrapContainer*> clear, std::vector<ScrapContainer*> fill, bool outline) {
        // The step checks its goals when it becomes active, so the lists are filled first;
        // otherwise it would report that it has no area.
        SceneObject& object = GetWorld().CreateObject("Bulldozer");
        object.SetActive(false);
        auto* step = object.Add<BulldozerHandler>();
        for (ScrapContainer* area : clear) step->containersToClear.emplace_back(area);
        for (ScrapContainer* area : fill) step->containersToFill.emplace_back(area);
        for (Scrap* piece : pieces) step->scrapList.emplace_back(piece);
        step->showOutline = outline;
        object.SetActive(true);
        return *step;
    }
    // Lets a second pass so that a change of outline can show in the width. Each call therefore
    // moves the whole world on, which matters next to a timed check.
    bool Outlined(const Scrap& piece) {
        StepSeconds(1);
        return piece.outline->Width() > 0;
    }
    static bool Finished(const BulldozerHandler& step) { return step.State().Get() == ScenarioHandlerState::Finished; }

    std::vector<Scrap*> pieces;
};

TEST_F(BulldozerStep, ItFinishesAFractionOfASecondAfterTheAreaToFillIsFullAndAPieceOutThenChangesNothing) {
    for (int i = 0; i < 3; ++i) Piece();
    ScrapContainer& bay = Area(2, 1);
    BulldozerHandler& step = MakeStep({}, {&bay}, true);
    step.StartHandler();
    EXPECT_EQ(step.State().Get(), ScenarioHandlerState::Started) << "started without a driving mode";
    EXPECT_EQ(bay.Type(), ScrapContainer::ContainerType::FillMe);
    EXPECT_TRUE(Outlined(*pieces[0])) << "pieces start outlined while there is filling to do";

    // With capacity 2 and threshold 1, one piece is under the threshold, two are above it, and
    // only the third makes the area full: full means more than the capacity.
    const ScrapContainer::ContainerState states[] = {ScrapContainer::ContainerState::UnderThreshold,
                                                     ScrapContainer::ContainerState::AboveThreshold,
                                                     ScrapContainer::ContainerState::Full};
    for (int i = 0; i < 3; ++i) {
        bay.TryAddScrap(*pieces[i]);
        EXPECT_EQ(bay.CurrentState().Get(), states[i]);
    }
    // Once full has been reached, losing a piece does not call off the finish: the step is still
    // running at 0.5 seconds and finished by 0.7.
    bay.TryRemoveScrap(*pieces[2]);  // pushed back out within the delay
    StepSeconds(0.5);
    EXPECT_FALSE(Finished(step));
    StepSeconds(0.2);
    EXPECT_TRUE(Finished(step));
}

TEST_F(BulldozerStep, AnAreaToClearIsEmptyOnlyOnceScrapHasBeenInsideAndLeftSoOneNeverFilledHoldsTheStepBack) {
    Scrap& piece = Piece();
    ScrapContainer& used = Area();
    // An area that has seen no scrap is in state None, which does not count as cleared, so it
    // holds the step back even though nothing lies in it. The same piece may later serve both
    // areas.
    ScrapContainer& untouched = Area();
    BulldozerHandler& step = MakeStep({&used, &untouched}, {}, true);
    step.StartHandler();
    used.TryAddScrap(piece);
    used.TryRemoveScrap(piece);
    StepSeconds(2);
    EXPECT_EQ(untouched.CurrentState().Get(), ScrapContainer::ContainerState::None);
    EXPECT_FALSE(Finished(step));
    untouched.TryAddScrap(piece);
    untouched.TryRemoveScrap(piece);
    StepSeconds(1);
    EXPECT_TRUE(Finished(step));
}

TEST_F(BulldozerStep, WithoutShowOutlineOnlyLeavingAnAreaToFillOrEnoughInEveryOneOutlinesAPiece) {
    // Three roles: `in` stays in the area, `out` enters and leaves, and `spare` never goes in, so
    // its outline can only come from the rule for all pieces.
    Scrap& in = Piece();
    Scrap& out = Piece();
    Scrap& spare = Piece();
    ScrapContainer& bay = Area(2, 1);
    BulldozerHandler& step = MakeStep({}, {&bay}, false);
    step.StartHandler();
    EXPECT_FALSE(Outlined(in)) << "none at start";
    bay.TryAddScrap(in);
    EXPECT_FALSE(Outlined(in)) << "none on entry";
    bay.TryAddScrap(out);
    bay.TryRemoveScrap(out);
    EXPECT_TRUE(Outlined(out)) << "out of an area to fill";
    // Two pieces now lie inside against a threshold of 1, which is enough without the area being
    // full.
    bay.TryAddScrap(out);  // now above its threshold
    EXPECT_TRUE(Outlined(spare)) << "every piece once every area to fill has enough";
    EXPECT_FALSE(Outlined(in)) << "but what lies in the area to fill";
}

TEST_F(BulldozerStep, GoalsThatItsScrapCanNeverReachAreToldWhenItIsMade) {
    struct Case {
        const char* name;
        int pieces;
        bool withArea;
        // Part of the expected error message; an empty text means that no error at all may be
        // logged.
        const char* error;  // none when empty
    };
    // A capacity of 2 takes 3 pieces to exceed, so two pieces can never fill the area and the step
    // must say so.
    for (const Case& c : {Case{"three to fill it", 3, true, ""}, Case{"two for a capacity of two", 2, true, "needs 3"},
                          Case{"no area", 3, false, "no area to clear or fill"}}) {
        SCOPED_TRACE(c.name);
        // Only empties the list: the objects of the round before stay in the world but are not
        // given to the next step.
        pieces.clear();
        for (int i = 0; i < c.pieces; ++i) Piece();
        // Recording starts after the pieces are made, so the count covers the making of the area
        // and the step.
        LogRecorder log;
        if (c.withArea) {
            MakeStep({}, {&Area(2)}, true);
        } else {
            MakeStep({}, {}, true);
        }
        if (*c.error) {
            EXPECT_TRUE(log.Has(Log::Level::Error, c.error)) << log.All();
        } else {
            EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
        }
    }
}

class BulldozerStepOnTheMachine : public BulldozerStep {
protected:
    // Needs the shipped content, which the base fixture selects. The world owns the machine; the
    // caller gets a reference into it.
    Game::Vehicle::VehicleInfo& Bulldozer() {
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("vehicles/bulldozer"));
        return *root.Find<Game::Vehicle::VehicleInfo>();
    }
};

TEST_F(BulldozerStepOnTheMachine, AFinishBearsComingBeforeTheStartTwiceAndWithItsDashboardGone) {
    Scrap& piece = Piece();
    ScrapContainer& lot = Area();
    BulldozerHandler& step = MakeStep({&lot}, {}, true);
    Game::Vehicle::VehicleInfo& dozer = Bulldozer();
    StepSeconds(0.5);
    LogRecorder log;
    step.Initialize(&dozer);
    ASSERT_NE(step.Dashboard(), nullptr);
    // Destroys the dashboard behind the step's back, and the step of the world lets that complete,
    // so the finish meets a dashboard that no longer exists.
    GetWorld().Destroy(&step.Dashboard()->Host());
    Step();
    // Switched on by hand because the step never starts here; the last outline check then shows
    // that finishing turned it off.
    piece.SwitchEffect(true);
    int first = 0, second = 0;
    // Neither call waits for a start, and the second comes before the first has had a frame. Each
    // callback must still run exactly once.
    step.FinishHandler(false, Callback(&step.Host(), [&first] { ++first; }));
    step.FinishHandler(false, Callback(&step.Host(), [&second] { ++second; }));
    StepSeconds(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(lot.IsActive());
    EXPECT_FALSE(Outlined(piece)) << "outlines off";
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
}

TEST_F(BulldozerStepOnTheMachine, AMissingDrivingModeIsToldAndTheStepStillRunsAndFinishes) {
    Scrap& piece = Piece();
    ScrapContainer& lot = Area();
    BulldozerHandler& step = MakeStep({&lot}, {}, true);
    Game::Vehicle::VehicleInfo& dozer = Bulldozer();
    // Takes out just the driving mode and leaves the others. It has to happen before Initialize,
    // which looks for that mode and reports when it is missing.
    std::erase_if(dozer.CurrentVehicleVariant()->controllers, [](const auto& mode) {
        return dynamic_cast<Game::Vehicle::DriverVehicleController*>(mode.Get()) != nullptr;
    });
    {
        LogRecorder log;
        step.Initialize(&dozer);
        EXPECT_TRUE(log.Has(Log::Level::Error, "Bulldozer does not contain DriverController")) << log.All();
    }
    EXPECT_EQ(step.Dashboard(), nullptr);
    step.StartHandler();
    EXPECT_EQ(step.State().Get(), ScenarioHandlerState::Started);
    // Progress comes from the area alone: one piece in and out clears it, with no dashboard or
    // driving mode involved.
    lot.TryAddScrap(piece);
    lot.TryRemoveScrap(piece);
    StepSeconds(1);
    EXPECT_TRUE(Finished(step));
    int calls = 0;
    // The step has already finished by itself; a finish asked for afterwards must still answer its
    // callback, and only once.
    step.FinishHandler(true, Callback(&step.Host(), [&calls] { ++calls; }));
    StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
