// Links to assets by path, storages that find them by key, and the effect templates picked at random.
#include "engine/content/named_enum.h"
#include "engine/content/type_registry.h"
#include "engine/scene/asset_library.h"
#include "foundation/kit/storage/asset_storage.h"
#include "foundation/kit/storage/object_storage.h"
#include "support/game_test.h"

using Bralkit::AssetSystem::ResourceAsset;

namespace {

// Checks the way from a key or a path to a template's component. A ResourceAsset holds a path and
// loads or copies what lies there; a storage holds a list of keys with such links and looks them
// up. SignPost and SignStorage are a small pair made for this, with the enum as key, and the
// fixture writes the templates and the storage's settings as content. The last test uses the
// game's own ObjectStorage, which picks its effects at random.
NAMED_ENUM(Sign, None = 0, Stop = 1, Yield = 2, Crossing = 3, Parking = 4);

// The component the links look for. A template that gives no sign keeps None, which the loader
// accepts and the storage's own check turns down.
class SignPost : public Component {
public:
    static void Describe(Fields<SignPost>& fields) {
        fields.Inherit<Component>();
        fields.Optional("sign", &SignPost::sign);
    }
    Sign sign = Sign::None;
};

// The class hands itself to its base as the last argument. The assetInfos list in the settings is
// not declared here, so it comes in through Inherit.
class SignStorage final : public Core::Storage::AssetStorage<Sign, SignPost, SignStorage> {
public:
    static void Describe(Fields<SignStorage>& fields) { fields.Inherit<AssetStorage>(); }

    // The folder CollectAssets goes through. Looking up a key does not depend on it, as each entry
    // carries its full path.
    std::string AssetsPath() const override { return "signs"; }
    bool IsValidAsset(const SignPost& post) const override { return post.sign != Sign::None; }
    // The key is taken from the post itself, so a collected entry cannot disagree with its
    // template.
    AssetInfo CreateAssetInfo(const SignPost& post) const override { return AssetInfo(post.sign, post); }
};

class AssetLinksTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddEnum<Sign>("Sign");
        types.AddComponent<SignPost>("SignPost");
        types.AddAsset<SignStorage>("SignStorage");
    }
    // Only writes content and leaves GetWorld to each test, so that a test can add files of its
    // own first, as the one for effects does.
    void SetUp() override {
        // The position and scale are there for the test of copies, which works out poses from
        // them.
        WriteContent("signs/stop", R"(return object { name = "Stop", position = {0, 2, 0}, scale = {2, 2, 2},
                                        components = { SignPost { sign = "Stop" } } })");
        WriteContent("signs/stop_old", R"(return object { components = { SignPost { sign = "Stop" } } })");
        WriteContent("signs/yield", R"(return object { components = { SignPost { sign = "Yield" } } })");
        WriteContent("signs/blank", R"(return object { components = { SignPost {} } })");
        WriteContent("signs/bare", R"(return object { name = "Bare" })");
        // One entry for each outcome of a lookup: a key that is found, the same key again, a path
        // with no file, and an entry without a link. Parking is left out on purpose, as the key
        // with no entry at all.
        WriteContent("settings/sign_storage", R"(return SignStorage { assetInfos = {
            { key = "Stop", link = { path = "signs/stop" } },
            { key = "Stop", link = { path = "signs/stop_old" } },
            { key = "Yield", link = { path = "signs/gone" } },
            { key = "Crossing" },
        } })");
    }
};

TEST_F(AssetLinksTest, ALinkLoadsOnceAndGivesNoneForWhatIsNotThere) {
    GetWorld();
    // Started after GetWorld, so that the text compared below holds only what the links themselves
    // log.
    LogRecorder log;
    ResourceAsset<SignPost> empty;
    EXPECT_EQ(empty.LoadTemplate(), nullptr);
    EXPECT_EQ(ResourceAsset<SignPost>("signs/gone").LoadTemplate(), nullptr);
    EXPECT_EQ(ResourceAsset<SignPost>("signs/bare").LoadTemplate(), nullptr) << "a template without the component";
    EXPECT_EQ(ResourceAsset<Managers::ObjectStorage>("signs/stop").LoadTemplate(), nullptr) << "not that asset type";
    EXPECT_EQ(log.All(), "") << "the caller reports what is missing";

    ResourceAsset<SignPost> stop("signs/stop");
    SignPost* post = stop.LoadTemplate();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->sign, Sign::Stop);
    EXPECT_EQ(ResourceAsset<SignPost>(*post).path, "signs/stop") << "a link made from the asset finds its file";
    // The same pointer through both kinds of link: the component belongs to the one loaded
    // template, and no link makes a copy of its own.
    EXPECT_EQ(ResourceAsset<Template>("signs/stop").LoadTemplate()->Root().Find<SignPost>(), post);
    SignPost* heard = nullptr;
    // The delegate has run by the time the call returns, so code after the call may already find
    // its effects in place.
    stop.LoadTemplateAsync(Delegate<SignPost*>(nullptr, [&heard](SignPost* loaded) { heard = loaded; }));
    EXPECT_EQ(heard, post) << "at once, in the same frame";
    // Gives up the link's own hold. The pointer taken earlier stays good here only because the
    // world keeps the asset.
    stop.UnloadTemplate();
    EXPECT_EQ(stop.LoadTemplate(), post) << "the world still holds the asset";
}

TEST_F(AssetLinksTest, CopiesGoWhereTheyAreAsked) {
    SceneObject& street = GetWorld().CreateObject("street");
    street.SetPosition({10, 0, 0});
    street.SetLocalScale({4, 4, 4});
    ResourceAsset<SignPost> stop("signs/stop");

    // The template's pose is taken as local. Its y of 2 is stretched by the street's scale of 4 to
    // 8, and the street's x of 10 is added, which gives (10, 8, 0).
    SignPost* local = stop.Instantiate(&street);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Host().Parent(), &street);
    EXPECT_EQ(local->Host().Position(), Vec3(10, 8, 0)) << "the template's pose, under the street";
    EXPECT_EQ(local->sign, Sign::Stop);

    // With true the template's pose is kept in the world instead, so the street's place and scale
    // of 4 do not show in it.
    SceneObject& kept = stop.Instantiate(&street, true)->Host();
    EXPECT_EQ(kept.Position(), Vec3(0, 2, 0));
    EXPECT_EQ(kept.LossyScale(), Vec3(2, 2, 2));

    const Quat turned = AngleAxis(90, Axes::Up);
    // A position and rotation passed in are the world's, even with a parent: the street at x = 10
    // does not shift the copy.
    SceneObject& placed = stop.Instantiate(Vec3(1, 2, 3), turned, &street)->Host();
    EXPECT_EQ(placed.Position(), Vec3(1, 2, 3));
    EXPECT_LT(Angle(placed.Rotation(), turned), 0.01f);
    EXPECT_EQ(ResourceAsset<Template>("signs/bare").Instantiate()->Name(), "Bare");
    // Without the component there is nothing to return, while the Template link above copies the
    // very same file.
    EXPECT_EQ(ResourceAsset<SignPost>("signs/bare").Instantiate(), nullptr);
}

TEST_F(AssetLinksTest, AStorageFindsTheFirstEntryOfAKeyAndSaysWhatIsMissing) {
    GetWorld();
    SignStorage& storage = SignStorage::Instance();
    // Loading keeps all the entries, the repeated key and the one without a link included. Sorting
    // them out is left to the lookup.
    ASSERT_EQ(storage.AssetInfos().size(), 4u);
    SignPost* stop = storage.GetAsset(Sign::Stop);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop, ResourceAsset<SignPost>("signs/stop").LoadTemplate()) << "the first entry of the key wins";

    struct Case {
        Sign key;
        const char* report;
    };
    // Three different reports, so that a designer can tell a lost file from an entry not filled in
    // and from one never made.
    for (const Case& missing : {Case{Sign::Yield, "Failed to load asset for key \"Yield\""},
                                Case{Sign::Crossing, "AssetInfo with key \"Crossing\" is found, but link is null"},
                                Case{Sign::Parking, "Failed to find AssetInfo with key \"Parking\""}}) {
        LogRecorder log;
        EXPECT_EQ(storage.GetAsset(missing.key), nullptr);
        EXPECT_EQ(log.All(), std::string(missing.report) + "\n");
        log.Clear();
        // Starts at a real post, so that the null afterwards proves a failed try clears the
        // caller's pointer.
        SignPost* found = stop;
        EXPECT_FALSE(storage.TryGetAsset(missing.key, found));
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(log.All(), "") << "trying is silent";
    }
    // Asks only for an entry, not for an asset: Crossing has one without a link and counts as
    // existing.
    EXPECT_TRUE(storage.IsKeyExist(Sign::Crossing));
    EXPECT_FALSE(storage.IsKeyExist(Sign::Parking));

    int calls = 0;
    const Delegate<SignPost*> count(nullptr, [&calls](SignPost*) { ++calls; });
    {
        LogRecorder log;
        // The delegate is not called with null for a key without an entry, so a caller must not
        // wait on it. The count of 1 comes from Stop alone.
        storage.GetAssetAsync(Sign::Parking, count);
    }
    storage.GetAssetAsync(Sign::Stop, count);
    EXPECT_EQ(calls, 1) << "a key without an entry never calls back";
}

TEST_F(AssetLinksTest, CollectingListsEveryValidAssetOfTheFolderByKey) {
    GetWorld();
    std::vector<std::pair<Sign, std::string>> collected;
    // Reads the folder and not the settings: Yield comes back as signs/yield though its entry
    // names signs/gone. The blank post fails IsValidAsset, and the bare template has no post. The
    // lists are compared in order.
    for (const auto& info : SignStorage::Instance().CollectAssets()) collected.emplace_back(info.key, info.link.path);
    EXPECT_EQ(collected,
              (std::vector<std::pair<Sign, std::string>>{
                  {Sign::Stop, "signs/stop"}, {Sign::Stop, "signs/stop_old"}, {Sign::Yield, "signs/yield"}}));
}

TEST_F(AssetLinksTest, AnEffectIsARandomTemplateOfItsListOrNothing) {
    WriteContent("effects/dust", R"(return object { name = "Dust" })");
    WriteContent("effects/sparks", R"(return object { name = "Sparks" })");
    // Only collisionEffects is filled, so the pedestrian list stays empty for the first check. It
    // has to be written before the world is asked for.
    WriteContent("settings/object_storage",
                 R"(return ObjectStorage { collisionEffects = { "effects/dust", "effects/sparks" } })");
    GetWorld();
    Managers::ObjectStorage& storage = Managers::ObjectStorage::Instance();
    SceneObject& level = GetWorld().CreateObject("level");
    const size_t before = level.Children().size();
    EXPECT_EQ(storage.CreatePedestrianCollisionEffect({0, 0, 0}, NoRotation, &level), nullptr);
    EXPECT_EQ(level.Children().size(), before) << "an empty list creates nothing";

    std::set<std::string> made;
    // If both templates are equally likely, forty draws miss one of them about once in 2 to the
    // power of 39 runs.
    for (int i = 0; i < 40; ++i) {
        SceneObject* effect = storage.CreateCollisionEffect({5, 0, 1}, NoRotation, &level);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Parent(), &level);
        EXPECT_EQ(effect->Position(), Vec3(5, 0, 1));
        made.insert(effect->Name());
    }
    EXPECT_EQ(made, (std::set<std::string>{"Dust", "Sparks"}));
}

}  // namespace
