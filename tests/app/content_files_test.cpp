// Every file the game ships in content/ loads without a single message.
#include "engine/content/content_reader.h"
#include "engine/content/object_builder.h"
#include "engine/scene/asset.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/scene_object.h"
#include "foundation/kit/asset_singleton_registry.h"
#include "publisher/text_keys.h"
#include "support/game_test.h"

namespace {

class ContentFilesTest : public GameTest {
protected:
    // Runs before the test body, so the shipped content is chosen before a test first asks for the
    // world.
    ContentFilesTest() { UseShippedContent(); }
};

TEST_F(ContentFilesTest, EveryFileLoadsCleanly) {
    AssetLibrary& assets = GetWorld().Assets();
    const std::vector<std::string> paths = assets.Reader().List("");
    // Without this an empty listing would skip the loop and pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (path.starts_with("lib/")) continue;
        SCOPED_TRACE(path);
        // A fresh recorder for each file, so the counts at the end of the pass belong to this file
        // alone.
        LogRecorder log;
        const std::optional<Value> value = assets.Reader().Read(path);
        // Fatal, because the branches below dereference the value; the remaining files then go
        // unchecked.
        ASSERT_TRUE(value.has_value()) << log.All();
        if (!value->IsRecord() || value->AsRecord().type.empty()) {
            // Plain data, such as a table of texts: reading it is all there is.
        } else if (value->AsRecord().type == ContentReader::SceneType) {
            // A scene is built from its value, not loaded as an asset. Its roots are destroyed at
            // once so that scenes do not pile up in the world.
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
    // Called for its effect alone, so that a world exists before the registry is asked for.
    GetWorld();
    const AssetSingletonRegistry* registry = AssetSingletonRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    std::vector<std::string> listed;
    for (const auto& asset : registry->singletons) listed.push_back(asset->Path());
    // The comparison below depends on order, so this side is sorted and `CollectAllSingletons` has
    // to return its paths sorted too. A path listed twice also fails.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, AssetSingletonRegistry::CollectAllSingletons());
}

}  // namespace

namespace {

/// Every text of a field called `key` or `textKey` or ending in `TextKey`, and every text in a list called `texts`
/// (the announcer's praise), anywhere in the data. A storage entry's `key` names its asset, not a text.
void CollectKeys(const Value& value, std::vector<std::string>& keys) {
    if (value.IsList()) {
        for (const Value& entry : value.AsList()) CollectKeys(entry, keys);
    } else if (value.IsRecord()) {
        // A "link" field marks a storage entry. It silences only `key`: from {"key": "a", "link":
        // "b", "titleTextKey": "c"} just "c" is collected.
        const bool isStorageEntry = value.AsRecord().Find("link") != nullptr;
        for (const auto& [name, entry] : value.AsRecord().entries) {
            // "textKey" needs its own test, because the suffix match is case-sensitive and wants a
            // capital T.
            const bool names = (name == "key" && !isStorageEntry) || name == "textKey" || name.ends_with("TextKey");
            if (names && entry.IsString()) keys.push_back(entry.AsString());
            if (name == "texts" && entry.IsList()) {
                for (const Value& text : entry.AsList()) {
                    if (text.IsString()) keys.push_back(text.AsString());
                }
            }
            // Descends even after a match, so keys nested deeper are found; a plain text is
            // neither list nor record and ends the descent.
            CollectKeys(entry, keys);
        }
    }
}

TEST_F(ContentFilesTest, EnglishHasEveryTextThatCodeOrContentAsksFor) {
    ContentReader& reader = GetWorld().Assets().Reader();
    const std::optional<Value> english = reader.Read("texts/en");
    ASSERT_TRUE(english && english->IsRecord());
    // Starts with the keys the code asks for; those found in content are appended, and a repeated
    // key is merely looked up again.
    std::vector<std::string> keys(TextKeys::All.begin(), TextKeys::All.end());
    for (const std::string& path : reader.List("")) {
        if (path.starts_with("texts/") || path.starts_with("lib/")) continue;
        // A file that cannot be read is passed over here, since `EveryFileLoadsCleanly` already
        // fails on it.
        if (const std::optional<Value> value = reader.Read(path)) CollectKeys(*value, keys);
    }
    for (const std::string& key : keys) EXPECT_TRUE(english->AsRecord().Find(key)) << key << " has no English text";
}

}  // namespace
