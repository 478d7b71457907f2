// Pedestrians: the order a route gives its commands in, walking and standing as the commands say, stopping for what
// is in the way, going limp when struck (and failing the level for the player's vehicle), fading out at the end of a
// route, and the routes and pedestrians that cannot walk.
#include "levels/pedestrians/pedestrian_controller.h"
#include "pedestrian_fixture.h"

namespace {

using namespace Game::Pedestrians;
using State = Game::Scenario::ScenarioState;

// Sets figures walking along routes, puts crates, cars and other hitters in their way, and
// compares position, animator state and ragdoll flag after a set time. Walkers and routes come
// from the fixture; the car test builds a whole level as well, because a strike by the player's
// car must fail its scenario. At 1 m/s, and with 0.1 s between the Walking state and the first
// step, the distance walked in metres is the time in seconds less 0.1, and the expected positions
// follow from that.
TEST_F(PedestrianTest, ARouteGivesItsCommandsOnceRoundOrBackAndForthFromACursorItsWalkersShare) {
    std::vector<SceneObject*> places;
    // Place i stands at z = i, so that its letter can be worked out from its position: z 2 gives
    // 'A' + 2, a 'C'.
    for (int i = 0; i < 4; ++i) places.push_back(&Place({0, 0, static_cast<float>(i)}));
    const auto order = [&](PathType type, int count, int takes) {
        std::vector<std::pair<SceneObject*, float>> commands;
        for (int i = 0; i < count; ++i) commands.push_back({places[i], 0});
        // A new route for each call, so each sequence starts with the cursor at the first place.
        Path& route = Route(type, commands);
        std::string taken;
        for (int i = 0; i < takes; ++i) {
            Path::PedestrianCommand command;
            taken +=
                route.TryGetNextCommand(command) ? static_cast<char>('A' + command.destination->Position().z) : '-';
        }
        return taken;
    };
    EXPECT_EQ(order(PathType::OneTime, 3, 5), "ABC--");
    EXPECT_EQ(order(PathType::Circle, 4, 9), "ABCDABCDA");
    // The ends are not repeated at the turn: after C comes B, and after A comes B again.
    EXPECT_EQ(order(PathType::PingPong, 3, 9), "ABCBABCBA");
    // Made after the one-time route ran out, so that ordinary end does not count as an error. The
    // four refused takes below leave two messages in all.
    LogRecorder log;
    EXPECT_EQ(order(PathType::Circle, 0, 2), "--") << "an empty circle once read past its end";
    EXPECT_EQ(order(PathType::PingPong, 1, 2), "--");
    EXPECT_EQ(log.Count(Log::Level::Error), 2) << log.All();
}

TEST_F(PedestrianTest, APedestrianWalksStandsAndWalksOnAsItsRouteSaysThenFadesAway) {
    auto& walker = Walker();
    // The 2 s belong to the second command, so the walker spends them at the first place. It
    // arrives there at about 2.1 s and leaves again soon after 4.1 s.
    Path& route = Route(PathType::OneTime, {{&Place({0, 0, 2}), 0}, {&Place({2, 0, 2}), 2}, {&Place({2, 0.3f, 4}), 0}});
    walker.SetPath(&route);
    walker.SetNextCommand();
    Step(2);
    EXPECT_EQ(AnimatorState(walker), "Walking");
    EXPECT_FALSE(walker.IsMoving()) << "0.1 s after Walking it sets off";
    StepSeconds(1);
    EXPECT_TRUE(walker.IsMoving());
    // One second and two frames have passed, about 1.03 s; less the 0.1 s start that makes some
    // 0.93 m.
    EXPECT_NEAR(walker.Host().Position().z, 0.95f, 0.05f) << "at 1 m/s, a natural pace";
    StepSeconds(1.2);
    // Compared exactly: the walker must end on the place itself, not merely near it.
    EXPECT_EQ(walker.Host().Position(), Vec3(0, 0, 2)) << "it lands on the place";
    EXPECT_FALSE(walker.IsMoving()) << "standing its 2 s";
    EXPECT_EQ(AnimatorState(walker), "Idle");
    StepSeconds(2);
    EXPECT_TRUE(walker.IsMoving());
    StepSeconds(2.1);
    EXPECT_NEAR(walker.Host().Position().x, 2, 0.05f) << "it turned at the corner";
    const Vec3 up = walker.Host().TransformDirection(Axes::Up);
    EXPECT_NEAR(up.y, 1, 1e-4) << "upright";
    StepSeconds(1);
    // The last leg is 2 m long and rises 0.3 m, so after about a metre the walker should be half
    // way up.
    EXPECT_NEAR(walker.Host().Position().y, 0.15f, 0.06f) << "climbing to the raised place as it nears it";
    // Ends on the frame in which the walker stops, so that the 3 s before it fades are counted
    // from its arrival.
    for (int frame = 0; frame < 120 && walker.IsMoving(); ++frame) Step();
    EXPECT_EQ(walker.Host().Position(), Vec3(2, 0.3f, 4));
    EXPECT_EQ(AnimatorState(walker), "Idle");
    // The reference turns empty when the object is destroyed, whereas `walker` must not be touched
    // after that. The checks at 2.9 s and 3.1 s enclose the 3 s.
    Ref<SceneObject> gone(&walker.Host());
    StepSeconds(2.9);
    EXPECT_TRUE(gone) << "it fades 3 s after the end";
    StepSeconds(0.2);
    EXPECT_FALSE(gone);
}

TEST_F(PedestrianTest, APedestrianStopsForWhatIsInItsWayAndWalksOnWhenItIsGone) {
    auto& walker = Walker();
    walker.SetPath(&Route(PathType::OneTime, {{&Place({0, 0, 10}), 0}}));
    walker.SetNextCommand();
    SceneObject& crate = Place({0, 1, 3}, "Crate");
    // The near face is at z 2.5. The eyes are 0.2 m ahead of the walker and look 0.5 m further, so
    // it should halt at about z 1.8. Unstopped, it would be at 3.9 after 4 s.
    crate.Add<BoxCollider>()->SetSize({2, 2, 1});
    StepSeconds(4);
    EXPECT_FALSE(walker.IsMoving());
    EXPECT_EQ(AnimatorState(walker), "Idle");
    EXPECT_GT(walker.Host().Position().z, 1.5f);
    EXPECT_LT(walker.Host().Position().z, 1.85f) << "its look ahead short of the crate";
    GetWorld().Destroy(&crate);
    StepSeconds(0.15);
    EXPECT_EQ(AnimatorState(walker), "Walking");
    StepSeconds(1);
    EXPECT_TRUE(walker.IsMoving());
    EXPECT_GT(walker.Host().Position().z, 2.5f);
}

TEST_F(PedestrianTest, AStrikingVehicleThrowsAPersonAndThePlayersFailsTheLevelAfterTheDelay) {
    Level* level = Build(1);
    ASSERT_TRUE(level);
    Step(3);
    auto* car = level->ScenarioController()->CurrentVehicle().Get().Get();
    SceneObject& skin = car->CurrentVehicleVariant()->Host();
    auto* carBody = skin.Add<Body>();
    carBody->SetMass(1500);
    // Without gravity the car keeps its height and drives straight at the person.
    carBody->SetUsesGravity(false);
    skin.Add<BoxCollider>()->SetSize({1.8f, 1.2f, 4});
    // The nose is 2 m ahead of the centre, at z -4, and the person's trigger begins at z -0.35. At
    // 10 m/s the 3.65 m take about 22 frames, well within the 60 allowed below.
    skin.SetPosition({0, 1, -6});

    auto& struck = Walker();
    auto* ragdoll = struck.Host().Find<CharacterRagdoll>();
    Step(2);
    carBody->SetVelocity({0, 0, 10});
    for (int frame = 0; frame < 60 && !ragdoll->IsRagdollOn.Get(); ++frame) Step();
    ASSERT_TRUE(ragdoll->IsRagdollOn.Get());
    StepSeconds(0.25);
    EXPECT_FALSE(struck.CanMove);
    // The animator has a track for the hips, so it must be off for the physics to move them.
    EXPECT_FALSE(struck.animator->IsEnabled());
    const SceneObject* hips = struck.Host().FindChild("Hips");
    EXPECT_GT(hips->Position().z, 1.5f) << "thrown ahead of the car";
    // Still running after 0.25 s and failed after 0.35 s, which places the delay between the two.
    EXPECT_NE(level->ScenarioController()->State().Get(), State::Fail) << "not before its delay";
    StepSeconds(0.1);
    EXPECT_EQ(level->ScenarioController()->State().Get(), State::Fail);
}

TEST_F(PedestrianTest, OnlyASolidHitterThatIsNoPedestrianAndNotOnAnIgnoredLayerCounts) {
    auto& person = Walker();
    auto* ragdoll = person.Host().Find<CharacterRagdoll>();
    Step(2);
    LogRecorder log;  // the other pedestrian has no ragdoll of its own
    const auto hitWith = [&](const char* name, auto dress) {
        // Starts 3 m to the side, so that the dressing is complete before the thing touches the
        // person.
        SceneObject& thing = Place({3, 1, 0}, name);
        thing.Add<Body>()->SetKinematic(true);
        auto* box = thing.Add<BoxCollider>();
        dress(thing, *box);
        thing.SetPosition({0, 1, 0});
        Step(3);
        // Removed, with two frames to settle, so that one hitter does not overlap the next.
        GetWorld().Destroy(&thing);
        Step(2);
        return ragdoll->IsRagdollOn.Get();
    };
    EXPECT_FALSE(hitWith("Zone", [](SceneObject&, BoxCollider& box) { box.SetTrigger(true); }));
    EXPECT_FALSE(
        hitWith("Ghost", [&](SceneObject& thing, BoxCollider&) { thing.SetLayer(GetWorld().LayerIndex("Ignored")); }));
    EXPECT_FALSE(hitWith("Other", [](SceneObject& thing, BoxCollider&) { thing.Add<Pedestrian>(); }));
    // Has to come last: the flag stays set once the ragdoll is on, and would then be true for any
    // hitter.
    EXPECT_TRUE(hitWith("Stone", [](SceneObject&, BoxCollider&) {}));

    // The launch grows with the hitter's mass and speed and how squarely it drives at the person.
    EXPECT_FLOAT_EQ(ragdoll->LaunchStrength(1500, {0, 0, 10}, {0, 0, 1}), 15);
    // With a launch power of 1 the strength is mass times speed towards the person, divided by
    // 1000: 1500 at 10 gives 15, and 4000 at 20 would give 80, above the limit of 50.
    EXPECT_FLOAT_EQ(ragdoll->LaunchStrength(4000, {0, 0, 20}, {0, 0, 1}), 50) << "clamped";
    EXPECT_FLOAT_EQ(ragdoll->LaunchStrength(1500, {0, 0, -10}, {0, 0, 1}), 5) << "moving away: the lower limit";
    // Only the part of the speed along the direction counts: 10 of the diagonal (10, 0, 10), so
    // the result equals that of the straight hit.
    EXPECT_NEAR(ragdoll->LaunchStrength(1500, {10, 0, 10}, {0, 0, 1}), 15, 1e-3) << "grazing";
}

TEST_F(PedestrianTest, APersonHitAsItsStartTimerRunsOrAsItWaitsToFadeStaysWhereItFell) {
    auto& walker = Walker();
    walker.SetPath(&Route(PathType::OneTime, {{&Place({0, 0, 5}), 0}}));
    walker.SetNextCommand();
    Step();
    // Hit inside the 0.1 s between Walking and the first step, which once set a fallen person walking again.
    walker.Host().Find<CharacterRagdoll>()->RagdollOn();
    StepSeconds(1);
    EXPECT_FALSE(walker.IsMoving());

    auto& waiting = Walker({5, 0, 0});
    // An empty route is over at once, so this walker goes straight into its 3 s wait to fade. It
    // is hit after 1 s and looked for at 5 s, when it would have been gone.
    waiting.SetPath(&Route(PathType::OneTime, {}));
    waiting.SetNextCommand();
    StepSeconds(1);
    waiting.Host().Find<CharacterRagdoll>()->RagdollOn();
    Ref<SceneObject> body(&waiting.Host());
    StepSeconds(4);
    EXPECT_TRUE(body) << "the body stays";
}

TEST_F(PedestrianTest, APedestrianWithoutARouteItCanWalkOrWithoutARagdollIsReportedAndStandsStill) {
    LogRecorder log;
    auto& lost = Walker();
    lost.SetNextCommand();
    EXPECT_TRUE(log.Has(Log::Level::Error, "no route")) << log.All();

    auto& nowhere = Walker({3, 0, 0});
    // Two commands but no place in either: asking for the next one must come to an end instead of
    // going round the circle for good.
    nowhere.SetPath(&Route(PathType::Circle, {{nullptr, 0}, {nullptr, 1}}));
    nowhere.SetNextCommand();  // once an endless recursion
    auto& alone = Walker({6, 0, 0});
    // The place is real, but a back-and-forth route needs more than one.
    alone.SetPath(&Route(PathType::PingPong, {{&Place({6, 0, 4}), 0}}));
    alone.SetNextCommand();

    SceneObject& unfinished = GetWorld().CreateObject("Unfinished");
    unfinished.SetActive(false);
    unfinished.Add<PedestrianMovement>();
    auto* pedestrian = unfinished.Add<Pedestrian>();
    // The movement is set and the ragdoll left null, so activation has to report it and hold the
    // movement back.
    pedestrian->pedestrianMovement = unfinished.Find<PedestrianMovement>();
    unfinished.SetActive(true);
    EXPECT_FALSE(pedestrian->pedestrianMovement->CanMove);
    EXPECT_TRUE(log.Has(Log::Level::Error, "needs its ragdoll"));
    StepSeconds(2);
    for (auto* walker : {&lost, &nowhere, &alone}) {
        EXPECT_FALSE(walker->IsMoving());
        EXPECT_EQ(walker->Host().Position().z, 0);
    }
}

TEST_F(PedestrianTest, AControllerSetsItsGroupOffAndStopsIt) {
    std::vector<Ref<PedestrianMovement>> group;
    SceneObject& far = Place({0, 0, 20});
    for (float x : {0.0f, 3.0f}) {
        auto& walker = Walker({x, 0, 0});
        // Each walker gets a route of its own. A route's cursor is shared, so on a common one-time
        // route with a single command the second walker would get nothing.
        walker.SetPath(&Route(PathType::OneTime, {{&far, 0}}));
        group.push_back(&walker);
    }
    SceneObject& object = GetWorld().CreateObject("Group");
    auto* controller = object.Add<PedestrianController>();
    controller->pedestrians = group;
    // An empty entry in the group must be passed over when the group starts and when it stops.
    controller->pedestrians.push_back(nullptr);
    controller->SetState(Game::World::InteractionObjectState::Activated, false);
    StepSeconds(1);
    EXPECT_TRUE(group[0]->IsMoving());
    EXPECT_TRUE(group[1]->IsMoving());
    controller->SetState(Game::World::InteractionObjectState::Deactivated, false);
    // One frame is enough: stopping does not wait for the walkers to reach their place.
    Step();
    EXPECT_FALSE(group[0]->IsMoving());
    EXPECT_FALSE(group[1]->IsMoving());
}

}  // namespace
