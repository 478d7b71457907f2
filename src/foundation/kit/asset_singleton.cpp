/*
 * Holds the type-independent steps behind `Instance`: two lookups, the file naming, the warning
 * and the adoption of the result. A null from one lookup sends `Instance` on to the next source.
 */
#include "foundation/kit/asset_singleton.h"

#include <cctype>

#include "engine/content/content_reader.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/asset_library.h"
#include "foundation/kit/asset_singleton_registry.h"

void BaseAssetSingleton::Describe(Fields<BaseAssetSingleton>& fields) {
    fields.Inherit<Asset>();
}

BaseAssetSingleton* AssetSingletonResolver::FromRegistry(const TypeInfo& type) {
    const AssetSingletonRegistry* registry = AssetSingletonRegistry::Instance();
    return registry ? registry->GetSingleton(type) : nullptr;
}

BaseAssetSingleton* AssetSingletonResolver::FromContent(const TypeInfo& type) {
    AssetLibrary& assets = World::Current().Assets();
    const std::string path = ContentPath(type.Name());
    // Checked before loading, so a type without a settings file gives null and no load is tried.
    if (!assets.Reader().Exists(path)) return nullptr;
    return dynamic_cast<BaseAssetSingleton*>(assets.Load(path, type));
}

void AssetSingletonResolver::Adopt(BaseAssetSingleton& asset) {
    // `Instance` fills its cache before this call, so a hook that asks for `Instance` gets this
    // same asset.
    World::Current().Assets().KeepForRun(asset);
    Guarded(&asset, "OnInstanceCreated", [&] { asset.OnInstanceCreated(); });
}

std::string AssetSingletonResolver::ContentPath(const std::string& typeName) {
    std::string path = "settings/";
    for (size_t i = 0; i < typeName.size(); ++i) {
        const char c = typeName[i];
        // A capital starts a word, unless it continues an acronym ("FPSOptimizer": fps_optimizer).
        const bool startsWord =
            std::isupper(static_cast<unsigned char>(c)) && i > 0 &&
            (std::islower(static_cast<unsigned char>(typeName[i - 1])) ||
             (i + 1 < typeName.size() && std::islower(static_cast<unsigned char>(typeName[i + 1]))));
        if (startsWord) path += '_';
        path += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return path;
}

void AssetSingletonResolver::WarnMissing(const std::string& typeName) {
    Log::Warning("No instance of {} found, using default values", typeName);
}
