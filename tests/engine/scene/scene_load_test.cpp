// Loading and unloading scenes over frames, and what happens to their assets.
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/scene/asset.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "support/world_test.h"

namespace {

class Tint : public Asset {
public:
    static void Describe(Fields<Tint>& fields) {
        fields.Inherit<Asset>();
        fields.Optional("next", &Tint::next);
    }
    // Lets one asset bring in another by path, which the unload tests use to tell assets named by
    // a scene from those merely reached.
    Ref<Tint> next;
};

/// Notes whether every creation hook of its scene ran before the first start hook.
class Marker : public Component {
public:
    static void Describe(Fields<Marker>& fields) {
        fields.Inherit<Component>();
        fields.Optional("tint", &Marker::tint);
    }
    Ref<Tint> tint;
    // Static, so the count runs over all markers of a scene. The values would carry over from test
    // to test, which is why SetUp resets them.
    static inline int created = 0;
    // -1 means no start hook has run yet; only the first one records the count, later ones leave
    // it.
    static inline int createdBeforeFirstStart = -1;

protected:
    void OnCreate() override { ++created; }
    void OnStart() override {
        if (createdBeforeFirstStart < 0) createdBeforeFirstStart = created;
    }
};

class SceneLoadTest : public WorldTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        WorldTest::RegisterTypes(types);
        types.AddAsset<Tint>("Tint");
        types.AddComponent<Marker>("Marker");
    }
    void SetUp() override {
        WorldTest::SetUp();
        Marker::created = 0;
        Marker::createdBeforeFirstStart = -1;
        WriteContent("tints/red", "return Tint {}");
        WriteContent("tints/kept", R"(return Tint { next = "tints/reached" })");
        WriteContent("tints/reached", "return Tint {}");
        // Three markers, one of them on a nested object, and only the first has a tint. The
        // expected counts of 3 depend on this scene.
        WriteContent("scenes/level", R"(return scene { objects = {
            object { name = "One", components = { Marker { tint = "tints/red" } } },
            object { name = "Two", components = { Marker {} }, children = { object { components = { Marker {} } } } },
        } })");
    }
    SceneLoad& LoadAndWait(std::string path, World::LoadMode mode) {
        SceneLoad& load = GetWorld().LoadScene(std::move(path), mode);
        // Gives up after 10 frames, so a load that never finishes fails its test instead of
        // hanging it. Callers therefore check the result before using the scene.
        for (int frame = 0; frame < 10 && !load.IsDone(); ++frame) Step();
        return load;
    }
};

TEST_F(SceneLoadTest, ALoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    int before = 0;
    // Two ways to subscribe: a plain function without an owner argument, and a capturing lambda
    // with a null owner. The second has run by the time LoadScene returns, as no Step comes before
    // the check.
    GetWorld().OnBeforeFirstScene.Add(+[] {});
    GetWorld().OnBeforeFirstScene.Add(nullptr, [&] { ++before; });
    SceneLoad& load = GetWorld().LoadScene("scenes/level", World::LoadMode::Additive);
    EXPECT_EQ(before, 1);
    // Set before the first Step, since a load left alone goes on to activate within the coming
    // frames.
    load.SetAllowActivation(false);
    Step(5);
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(load.IsDone());
    // At 0.9 only activation remains: five frames have passed and still no creation hook has run.
    EXPECT_EQ(Marker::created, 0);
    load.SetAllowActivation(true);
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_FLOAT_EQ(load.Progress(), 1);
    ASSERT_NE(load.GetScene(), nullptr);
    EXPECT_EQ(Marker::created, 3);
    Step();
    // If start hooks ran between the creation hooks, the first would have recorded 1 or 2 instead
    // of 3.
    EXPECT_EQ(Marker::createdBeforeFirstStart, 3) << "every creation hook of a scene precedes every start hook";
}

TEST_F(SceneLoadTest, TwoCopiesOfASceneLiveAtOnceAndASingleLoadUnloadsTheRest) {
    Scene* first = LoadAndWait("scenes/level", World::LoadMode::Additive).GetScene();
    Scene* second = LoadAndWait("scenes/level", World::LoadMode::Additive).GetScene();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(first->FindRoot("One"), second->FindRoot("One"));
    SceneObject& kept = GetWorld().PersistentRoot("Services");
    // Taken before the single load, because the raw pointer can't tell whether its scene still
    // exists.
    Ref<Scene> firstRef(first);
    LoadAndWait("scenes/level", World::LoadMode::Single);
    Step(2);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(GetWorld().Scenes().size(), 2u) << "the persistent scene and the new one";
    EXPECT_EQ(&GetWorld().PersistentRoot("Services"), &kept);
}

TEST_F(SceneLoadTest, UnloadingReleasesTheAssetsOnlyItsLoadBroughtIn) {
    Tint* kept = GetWorld().Assets().Load<Tint>("tints/kept");
    // Loaded and marked before the level, so the level's unloading must spare both this asset and
    // the one its next names.
    GetWorld().Assets().KeepForRun(*kept);
    Scene* level = LoadAndWait("scenes/level", World::LoadMode::Additive).GetScene();
    ASSERT_NE(level, nullptr);
    // The Ref doesn't keep the asset alive; it only shows below that the asset went with its
    // scene.
    Ref<Tint> red = level->FindRoot("One")->Find<Marker>()->tint;
    ASSERT_TRUE(red);
    // Loading it again while the level is up must not tie it to the level: the same pointer is
    // expected after the unload.
    Tint* reachedInLevel = GetWorld().Assets().Load<Tint>("tints/reached");
    bool unloaded = false;
    GetWorld().UnloadScene(*level, Bind(nullptr, [&] { unloaded = true; }));
    Step(2);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(red);
    EXPECT_EQ(GetWorld().Assets().FindLoaded("tints/red"), nullptr);
    EXPECT_EQ(GetWorld().Assets().FindLoaded("tints/reached"), reachedInLevel)
        << "reached from a settings asset, so kept for the run";
}

TEST_F(SceneLoadTest, AnAssetTakenAgainOutsideItsSceneKeepsWhatItReachesWhenTheSceneGoes) {
    WriteContent("tints/chain", R"(return Tint { next = "tints/link" })");
    WriteContent("tints/link", "return Tint {}");
    WriteContent("scenes/chained", R"(return scene { objects = {
        object { name = "One", components = { Marker { tint = "tints/chain" } } } } })");
    Scene* level = LoadAndWait("scenes/chained", World::LoadMode::Additive).GetScene();
    ASSERT_NE(level, nullptr);
    // A screen takes the asset while the scene is up, and keeps it after.
    Ref<Tint> chain = GetWorld().Assets().Load<Tint>("tints/chain");
    // The separate Load call is what keeps the chain here, as a Ref alone would not. The scene
    // brought in the link only through the chain, so releasing it by itself would leave
    // chain->next dead.
    GetWorld().UnloadScene(*level, {});
    Step(2);
    ASSERT_TRUE(chain);
    EXPECT_TRUE(chain->next) << "the part it reaches stays with it";
    EXPECT_NE(GetWorld().Assets().FindLoaded("tints/link"), nullptr);
}

TEST_F(SceneLoadTest, AMissingSceneFailsTheLoadWithOneError) {
    LogRecorder log;
    SceneLoad& load = LoadAndWait("scenes/none", World::LoadMode::Additive);
    EXPECT_TRUE(load.Failed());
    // Exactly one, so the same failure isn't reported again by each caller it passes through.
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << log.All();
}

TEST_F(SceneLoadTest, TheStoreSavesItselfWithinTwoSecondsOfAChangeAndOnPause) {
    GetWorld().GetPreferences().SetInt("level_index", 4);
    // Nothing asks for a save; running the world for two seconds has to be enough.
    StepSeconds(2);
    // A killed process: the next launch reads the file as it was left.
    Preferences beforeQuit(data.Path());
    EXPECT_EQ(beforeQuit.GetInt("level_index"), 4);

    GetWorld().GetPreferences().SetInt("level_index", 5);
    GetWorld().Pause(true);
    // Read from the file right after Pause, without a Step: the save must be finished when Pause
    // returns, as a paused app may get no further frame.
    EXPECT_EQ(Preferences(data.Path()).GetInt("level_index"), 5);
    EXPECT_EQ(Relaunch().GetPreferences().GetInt("level_index"), 5);
}

}  // namespace
