// Scene services and settings assets: one reachable instance each, made when missing, gone once torn down.
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/scene/scene.h"
#include "foundation/kit/asset_singleton_registry.h"
#include "foundation/kit/scene_singleton.h"
#include "support/game_test.h"

namespace {

class Jukebox : public SceneSingleton<Jukebox> {
public:
    static void Describe(Fields<Jukebox>& fields) { fields.Inherit<Component>(); }
};

class Tuning : public AssetSingleton<Tuning> {
public:
    static void Describe(Fields<Tuning>& fields) {
        fields.Inherit<BaseAssetSingleton>();
        fields.Optional("grip", &Tuning::grip);
    }
    // Shows where an instance came from: 1 is the default, and the files written below give 2 and
    // 3.
    float grip = 1;
    int created = 0;

protected:
    void OnInstanceCreated() override { ++created; }
};

// Derives from Tuning and so has no singleton of its own type; one of these can be what
// Tuning::Instance returns.
class RaceTuning : public Tuning {
public:
    static void Describe(Fields<RaceTuning>& fields) { fields.Inherit<Tuning>(); }
};

class SingletonsTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<Jukebox>("Jukebox");
        types.AddAsset<Tuning>("Tuning");
        types.AddAsset<RaceTuning>("RaceTuning");
    }
    // The component wakes as it is added, so the order of the calls decides which instance is
    // registered first.
    Jukebox& PlaceInScene(const char* name) { return *GetWorld().CreateObject(name).Add<Jukebox>(); }
};

TEST_F(SingletonsTest, TheFirstInstanceToWakeIsTheOneAndADuplicateIsCountedOnly) {
    Jukebox& first = PlaceInScene("first");
    Jukebox& second = PlaceInScene("second");
    EXPECT_EQ(Jukebox::Instance(), &first);
    EXPECT_EQ(InternalSingleton::SingletonHolder<Jukebox>::Current().globalInstanceCount, 2);
    // The duplicate was counted but not registered, so its end leaves the first in place.
    GetWorld().Destroy(&second.Host());
    Step();
    EXPECT_EQ(Jukebox::Instance(), &first);
}

TEST_F(SingletonsTest, ADestroyedInstanceIsNotReplacedByItsDuplicateButByANewOne) {
    Jukebox& first = PlaceInScene("first");
    Jukebox& second = PlaceInScene("second");
    // The second is still alive, so the count does not drop to zero and a new instance may be
    // made. The survivor is not promoted in its place.
    GetWorld().Destroy(&first.Host());
    Step();
    Jukebox* made = Jukebox::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &second);
    EXPECT_EQ(made->Host().Parent()->Name(), "AutoSingletons");
    EXPECT_TRUE(made->Host().GetScene()->IsPersistent());
}

TEST_F(SingletonsTest, OnceTheLastInstanceIsGoneNoneIsEverMadeAgain) {
    GetWorld();
    // Only looks and makes nothing; the next call is the one that creates an instance.
    EXPECT_EQ(Jukebox::InstanceIfExist(), nullptr);
    Jukebox* made = Jukebox::Instance();
    ASSERT_NE(made, nullptr);
    Jukebox& placed = PlaceInScene("placed");
    EXPECT_EQ(Jukebox::Instance(), made) << "a scene's own object that wakes later is counted, not registered";
    // Both go in the same frame, which brings the count to zero. From then on Instance returns
    // null, unlike in the test above, where a living duplicate still allowed a new one.
    GetWorld().Destroy(&made->Host());
    GetWorld().Destroy(&placed.Host());
    Step();
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_EQ(Jukebox::InstanceIfExist(), nullptr);
    Relaunch();
    EXPECT_NE(Jukebox::Instance(), nullptr) << "a new run starts afresh";
}

TEST_F(SingletonsTest, EachWorldReachesOnlyItsOwnInstances) {
    Jukebox& mine = PlaceInScene("mine");
    Tuning& tuning = Tuning::Instance();
    {
        // Uses the same content and data folders, so any difference comes from the world and not
        // from the files. It ends with the block, after which the first world's instances must be
        // reachable again.
        World other(WorldOptions{content.Path(), data.Path(), 1, {}});
        Jukebox* theirs = Jukebox::Instance();
        ASSERT_NE(theirs, nullptr);
        EXPECT_NE(theirs, &mine);
        EXPECT_EQ(&theirs->GetWorld(), &other);
        EXPECT_NE(&Tuning::Instance(), &tuning);
    }
    EXPECT_EQ(Jukebox::Instance(), &mine) << "the world that ended took its own instance only";
    EXPECT_EQ(&Tuning::Instance(), &tuning);
}

TEST_F(SingletonsTest, ASettingsAssetComesFromTheRegistryThenByItsNameThenFromDefaults) {
    GetWorld();
    {
        LogRecorder log;
        Tuning& fallback = Tuning::Instance();
        EXPECT_EQ(fallback.grip, 1);
        EXPECT_EQ(log.Count(Log::Level::Warning), 1);
        EXPECT_TRUE(log.Has(Log::Level::Warning, "No instance of Tuning found, using default values"));
        // The default instance is kept: asking again gives the same object, and its creation hook
        // has run once.
        EXPECT_EQ(&Tuning::Instance(), &fallback);
        EXPECT_EQ(fallback.created, 1);
    }
    WriteContent("settings/tuning", "return Tuning { grip = 2 }");
    // The default instance has already been handed out, so only a new run looks for the file.
    Relaunch();
    EXPECT_EQ(Tuning::Instance().grip, 2);

    WriteContent("settings/race", "return RaceTuning { grip = 3 }");
    WriteContent("settings/asset_singleton_registry",
                 R"(return AssetSingletonRegistry { singletons = { "settings/race" } })");
    // The file with grip 2 is still there, so a grip of 3 shows that the registry is asked before
    // the name.
    Relaunch();
    EXPECT_EQ(Tuning::Instance().grip, 3) << "a subclass in the registry serves";
    // The list joins the registered asset with the one found only by its name.
    EXPECT_EQ(AssetSingletonRegistry::CollectAllSingletons(),
              (std::vector<std::string>{"settings/race", "settings/tuning"}));
}

TEST_F(SingletonsTest, TypeNamesBecomeSnakeCasePaths) {
    // A run of capitals counts as one word whose last letter starts the next: FPSOptimizer splits
    // into fps and optimizer.
    for (const auto& [type, path] :
         {std::pair{"GameSettings", "settings/game_settings"}, std::pair{"FPSOptimizer", "settings/fps_optimizer"},
          std::pair{"DamageSettings", "settings/damage_settings"}}) {
        EXPECT_EQ(AssetSingletonResolver::ContentPath(type), path);
    }
}

}  // namespace
