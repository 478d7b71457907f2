/*
 * Finds settings assets by type through one registry asset, looked up once per world and held in a
 * world singleton. Lookups by type walk the registry's list, while the collecting method loads
 * what the settings folder holds and never consults that list.
 */
#include "foundation/kit/asset_singleton_registry.h"

#include "engine/content/content_reader.h"
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/scene/asset_library.h"

void AssetSingletonRegistry::Describe(Fields<AssetSingletonRegistry>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("singletons", &AssetSingletonRegistry::singletons);
}

AssetSingletonRegistry* AssetSingletonRegistry::Instance() {
    struct Cache {
        Ref<AssetSingletonRegistry> registry;
        bool looked = false;
    };
    Cache& cache = World::Current().Singleton<Cache>();
    // The flag, not the reference, marks the lookup as done, so a missing file is not searched for
    // again on every call.
    if (!cache.looked) {
        // Set before the load, so a nested call during it gets null instead of loading again.
        cache.looked = true;
        AssetLibrary& assets = World::Current().Assets();
        if (assets.Reader().Exists(Path)) cache.registry = assets.Load<AssetSingletonRegistry>(Path);
        if (cache.registry) assets.KeepForRun(*cache.registry);
    }
    return cache.registry.Get();
}

BaseAssetSingleton* AssetSingletonRegistry::GetSingleton(const TypeInfo& type) const {
    for (const Ref<BaseAssetSingleton>& listed : singletons) {
        // Empty references are skipped; list order decides when several entries fit the type.
        if (BaseAssetSingleton* asset = listed.Get(); asset && asset->Type().IsA(type)) return asset;
    }
    return nullptr;
}

std::vector<std::string> AssetSingletonRegistry::CollectAllSingletons() {
    std::vector<std::string> found;
    AssetLibrary& assets = World::Current().Assets();
    for (const std::string& path : assets.Reader().List("settings")) {
        if (path == Path) continue;
        if (const Asset* asset = assets.Load(path, TypeOf<Asset>());
            asset && asset->Type().IsA(TypeOf<BaseAssetSingleton>())) {
            found.push_back(path);
        }
    }
    return found;
}
