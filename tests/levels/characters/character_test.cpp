// Characters on a small catalogue of their own: walking to a point (turn, speed-up, walk, arrival) and what a new
// walk or the end of the walker does to the old call; the catalogue and the spawner, empty or not; and the two
// behaviours that keep a crowd out of step.
#include <gmock/gmock.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "levels/characters/character.h"
#include "levels/characters/character_manager.h"
#include "levels/characters/character_spawner.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

namespace {

using namespace CharacterSystem;

// Writes a small animator controller and two people as test content, makes characters from them
// and steps the world to check walking, idling, spawning and two state behaviours. All states
// share one motionless clip of 1 s, so the tests read state names, parameters and times, not
// poses. Triggers lead to the first four states, and "Digging" also needs IdleType to be 1.
// "Crowd", "Never" and "Always" have no transition leading to them and are entered with Play; the
// last two differ just in their chance of a change.
constexpr const char* Controller = R"(
local still = AnimationClip { length = 1, tracks = { { bone = "Leg", x = { {0, 0} } } } }
return AnimatorController {
  parameters = {
    { name = "IdleType", kind = "Int" }, { name = "Variant", kind = "Float" },
    { name = "Specific_Idle", kind = "Trigger" }, { name = "Sitting", kind = "Trigger" },
    { name = "Walking", kind = "Trigger" }, { name = "Idle", kind = "Trigger" },
  },
  states = {
    { name = "Idle", clip = still },
    { name = "Walking", clip = still },
    { name = "Sitting", clip = still },
    { name = "Digging", clip = still },
    { name = "Crowd", clip = still, behaviours = { StartOnRandomTime {} } },
    { name = "Never", clip = still, behaviours = {
        RandomChangedAnim { animCount = 1000, changeAnimChance = 0, controllingParameter = "Variant" } } },
    { name = "Always", clip = still, behaviours = {
        RandomChangedAnim { animCount = 1000, changeAnimChance = 1, controllingParameter = "Variant" } } },
  },
  transitions = {
    { to = "Walking", conditions = { { parameter = "Walking" } }, duration = 0.1 },
    { to = "Idle", conditions = { { parameter = "Idle" } }, duration = 0.1 },
    { to = "Sitting", conditions = { { parameter = "Sitting" } }, duration = 0.1 },
    { to = "Digging", conditions = { { parameter = "Specific_Idle" },
                                     { parameter = "IdleType", mode = "Equals", threshold = 1 } } },
  },
}
)";

// The animator is a local so that the object's component list and the Character refer to the same
// one. The "Leg" child is the bone that the clip's track names. `type` serves as both the object's
// name and the character's kind.
std::string Person(const std::string& type, const std::string& idle = "None") {
    return R"(
local animator = Animator { controller = "people/controller" }
return object { name = ")" +
           type + R"(", components = { animator, Character { type = ")" + type +
           R"(", animator = animator, idleAnimationType = ")" + idle + R"(" } },
                children = { object { name = "Leg" } } }
)";
}

class Characters : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteContent("people/controller", Controller);
        WriteContent("people/male", Person("Male_1"));
        WriteContent("people/worker", Person("Worker_1", "Digging"));
        Catalogue(R"("people/male", "people/worker")");
    }
    // `list` is pasted in as script text, so paths need their own quotes and "" gives an empty
    // catalogue. A test that wants another catalogue writes it before it first asks for the
    // manager.
    void Catalogue(const std::string& list) {
        WriteContent("settings/character_manager", "return CharacterManager { characters = { " + list + " } }");
    }
    // Goes straight to the template without the catalogue, so the kind is known. The template must
    // hold a Character, as the result of Find is used unchecked.
    Character& Make(const std::string& path = "people/male") {
        return *GetWorld().Instantiate(*GetWorld().Assets().Load<Template>(path)).Find<Character>();
    }
    SceneObject& Point(Vec3 at) {
        SceneObject& point = GetWorld().CreateObject("Point");
        point.SetPosition(at);
        return point;
    }
    static std::string_view State(const Character& character) { return character.animator->CurrentStateName(); }
};

TEST_F(Characters, AWalkTurnsForAsLongAsTheAngleAsksThenSpeedsUpAndKeepsTwoAndAHalfMetresASecond) {
    struct Case {
        Vec3 to;
        float turn;  // s
    };
    // Straight ahead needs no turn, 180 degrees take 0.5 s and 90 degrees 0.25 s, which is 360
    // degrees a second. Of the 10.2 m, 0.2 m go on the speed-up and the other 10 m take 4 s at 2.5
    // m/s.
    for (const Case& c : {Case{{0, 0, 10.2f}, 0}, Case{{0, 0, -10.2f}, 0.5f}, Case{{10.2f, 0, 0}, 0.25f}}) {
        Character& walker = Make();
        int arrivals = 0;
        std::string stateOnArrival;
        walker.MoveTo(Point(c.to), [&] {
            ++arrivals;
            stateOnArrival = std::string(State(walker));
        });
        // Stops just short of the turn's end: 0.45 s for the half turn, and no time at all for the
        // walk straight ahead.
        StepSeconds(c.turn * 0.9);
        EXPECT_EQ(walker.Host().Position(), Vec3(0)) << "it turns on the spot";
        StepSeconds(c.turn * 0.1 + 0.25);
        EXPECT_EQ(State(walker), "Walking");
        EXPECT_NEAR(glm::dot(walker.Host().TransformDirection(Axes::Forward), glm::normalize(c.to)), 1, 1e-3);
        // Now 4.15 s after the turn, still short of arrival. The next 0.2 s bring it to 4.35 s, so
        // the arrival is held between the two.
        StepSeconds(3.9);
        EXPECT_EQ(arrivals, 0) << "10 m take 4 s after the speed-up";
        // The animation's speed follows the walking speed on the way and must be back at 1 on
        // arrival, or the idle clip would run too fast.
        EXPECT_NEAR(walker.animator->speed, Character::WalkSpeed, 1e-4);
        StepSeconds(0.2);
        EXPECT_EQ(arrivals, 1);
        EXPECT_NEAR(glm::length(walker.Host().Position() - c.to), 0, 1e-3);
        EXPECT_EQ(walker.animator->speed, 1);
        EXPECT_FALSE(walker.IsMoving());
        // Leaves time for a second arrival, which must not come, and for the 0.1 s blend into
        // "Idle".
        StepSeconds(1);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(State(walker), "Idle") << "arrival fired \"Idle\"";
        GetWorld().Destroy(&walker.Host());
    }
}

TEST_F(Characters, AnOvertakenWalkNeverCallsBackNorDoesAWalkerThatIsGone) {
    Character& walker = Make();
    int first = 0, second = 0;
    walker.MoveTo(Point({0, 0, 1}), [&] { ++first; });
    // The first walk is 1 m: 0.2 m of speed-up, then 0.32 s for the rest. It is therefore still
    // under way at 0.4 s, when the second replaces it.
    StepSeconds(0.4);
    // The old walk reaches its end while the new turn (0.5 s) still runs.
    walker.MoveTo(Point({0, 0, -5}), [&] { ++second; });
    StepSeconds(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(State(walker), "Walking") << "the overtaken arrival did not stand it idle";
    StepSeconds(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(walker.Host().Position().z, -5, 1e-3);

    Character& gone = Make();
    int calls = 0;
    gone.MoveTo(Point({0, 0, 3}), [&] { ++calls; });
    // The walker is partway along its 3 m here. The 2 s after its end are more than the rest of
    // the walk would take, so a late call would show.
    StepSeconds(0.5);
    GetWorld().Destroy(&gone.Host());
    StepSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Characters, AnIdleKindPlaysFromTheNextFrameAndSittingHasItsTrigger) {
    Character& worker = Make("people/worker");
    EXPECT_EQ(State(worker), "Idle");
    // The idle kind is not yet showing when the character is made. It needs both the number 1 in
    // IdleType and the trigger, hence the frames before the check.
    Step(2);
    EXPECT_EQ(State(worker), "Digging");
    EXPECT_EQ(worker.animator->GetInteger("IdleType"), 1);
    worker.SetSittingAnimation();
    Step();
    EXPECT_EQ(State(worker), "Sitting");
}

TEST_F(Characters, TheCatalogueGivesTheKindAskedForElseARandomOne) {
    CharacterManager& catalogue = CharacterManager::Instance();
    Character* worker = catalogue.SpawnCharacter(CharacterType::Worker_1);
    ASSERT_TRUE(worker);
    EXPECT_EQ(worker->Type(), CharacterType::Worker_1);
    std::set<CharacterType> made;
    for (int i = 0; i < 40; ++i) {
        // Medic_1 is not in this catalogue and None names no kind; both must fall back to a random
        // person.
        for (CharacterType asked : {CharacterType::Medic_1, CharacterType::None}) {
            Character* other = catalogue.SpawnCharacter(asked);
            ASSERT_TRUE(other);
            made.insert(other->Type());
        }
    }
    // Both kinds must turn up and nothing else. With an even draw, 80 spawns miss one of the two
    // with a chance of about 2 in 2 to the power of 80.
    EXPECT_THAT(made, testing::UnorderedElementsAre(CharacterType::Male_1, CharacterType::Worker_1));
}

TEST_F(Characters, ASpawnerHoldsARandomPersonAtItsPlaceAndAnEmptyCatalogueSpawnsNobody) {
    SceneObject& stop = GetWorld().CreateObject("Stop");
    stop.SetPosition(Vec3(3, 0, 4));
    // A place away from the origin and a scale of 2 make the checks below mean something: the
    // person's position and scale are its own values under the stop, not the world's.
    stop.SetLocalScale(Vec3(2));
    auto* spawner = stop.Add<CharacterSpawner>();
    // No frame has run, so adding the spawner is enough to make its person.
    ASSERT_TRUE(spawner->CurrentCharacter());
    SceneObject& person = spawner->CurrentCharacter()->Host();
    EXPECT_EQ(person.Parent(), &stop);
    EXPECT_EQ(person.LocalPosition(), Vec3(0));
    EXPECT_EQ(person.LocalScale(), Vec3(1));
}

TEST_F(Characters, AnEmptyCatalogueLogsAndSpawnsNobody) {
    // Must come before Instance is first used in this test, so that the manager is read from the
    // empty list.
    Catalogue("");
    LogRecorder log;
    EXPECT_EQ(CharacterManager::Instance().SpawnCharacter(CharacterType::Male_1), nullptr);
    SceneObject& stop = GetWorld().CreateObject("Stop");
    EXPECT_EQ(stop.Add<CharacterSpawner>()->CurrentCharacter(), nullptr);
    EXPECT_TRUE(stop.Children().empty());
    EXPECT_TRUE(log.Has(Log::Level::Error, "no character templates"));
}

TEST_F(Characters, RandomChangedAnimRedrawsOnceALoopInItsSecondHalfAndOnlyByChance) {
    Character& never = Make();
    Character& always = Make();
    never.animator->Play("Never");
    always.animator->Play("Always");
    // Shifts the samples to a quarter and three quarters of each 1 s loop: 0.25, 0.75, 1.25 and so
    // on, clear of the loop's start and middle.
    StepSeconds(0.25);
    std::vector<float> early, late;
    for (int loop = 0; loop < 5; ++loop) {
        early.push_back(always.animator->GetFloat("Variant"));
        StepSeconds(0.5);
        late.push_back(always.animator->GetFloat("Variant"));
        // A chance of 0 must leave the parameter at its starting value through all five loops.
        EXPECT_EQ(never.animator->GetFloat("Variant"), 0);
        StepSeconds(0.5);
    }
    for (int loop = 0; loop < 5; ++loop) {
        // Out of 1000 values a redraw seldom gives the old one again, so a change is taken as
        // proof of the draw.
        EXPECT_NE(late[loop], early[loop]) << "loop " << loop;
        // The first loop has no earlier sample to compare with. From the second on, an equal pair
        // means nothing changed between three quarters of one loop and a quarter of the next.
        if (loop > 0) {
            EXPECT_EQ(early[loop], late[loop - 1]) << "no change in a loop's first half";
        }
    }
}

TEST_F(Characters, StartOnRandomTimeSpreadsACrowdOnceAndThenLeavesTheStateAlone) {
    std::set<int> starts;
    Character* last = nullptr;
    for (int i = 0; i < 8; ++i) {
        last = &Make();
        last->animator->Play("Crowd");
        // Read right after Play, without a frame, and cut to hundredths of the clip. Six different
        // values out of eight leave room for two chance repeats.
        starts.insert(static_cast<int>(last->animator->NormalizedTime() * 100));
    }
    EXPECT_GE(starts.size(), 6u);
    // Leaves the state and enters it again on the same character, as the random start is meant for
    // the first entry alone.
    last->animator->Play("Idle");
    last->animator->Play("Crowd");
    EXPECT_EQ(last->animator->NormalizedTime(), 0) << "the second entry starts at the start";
}

}  // namespace
