// Every file the game ships in content/ loads without a single message.
#include "engine/content/content_reader.h"
#include "engine/content/object_builder.h"
#include "engine/scene/asset.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/scene_object.h"
#include "foundation/kit/asset_singleton_registry.h"
#include "support/game_test.h"

namespace {

class ContentFilesTest : public GameTest {
protected:
    ContentFilesTest() { UseShippedContent(); }
};

TEST_F(ContentFilesTest, EveryFileLoadsCleanly) {
    AssetLibrary& assets = GetWorld().Assets();
    const std::vector<std::string> paths = assets.Reader().List("");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (path.starts_with("lib/")) continue;
        SCOPED_TRACE(path);
        LogRecorder log;
        const std::optional<Value> value = assets.Reader().Read(path);
        ASSERT_TRUE(value.has_value()) << log.All();
        if (!value->IsRecord() || value->AsRecord().type.empty()) {
            // Plain data, such as a table of texts: reading it is all there is.
        } else if (value->AsRecord().type == ContentReader::SceneType) {
            ObjectBuilder builder(GetWorld(), path);
            for (SceneObject* root : builder.BuildScene(*value)) GetWorld().Destroy(root);
        } else {
            EXPECT_NE(assets.Load<Asset>(path), nullptr);
        }
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.All();
        EXPECT_EQ(log.Count(Log::Level::Warning), 0) << log.All();
    }
}

TEST_F(ContentFilesTest, TheRegistryListsEverySettingsAsset) {
    GetWorld();
    const AssetSingletonRegistry* registry = AssetSingletonRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    std::vector<std::string> listed;
    for (const auto& asset : registry->singletons) listed.push_back(asset->Path());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, AssetSingletonRegistry::CollectAllSingletons());
}

}  // namespace
