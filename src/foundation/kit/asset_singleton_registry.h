// The registry of settings assets, content/settings/asset_singleton_registry. It lists every settings asset, so that
// `AssetSingleton::Instance` finds one by its type, a subclass too.
#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "foundation/kit/asset_singleton.h"

class AssetSingletonRegistry final : public Asset {
public:
    static constexpr const char* Path = "settings/asset_singleton_registry";
    static void Describe(Fields<AssetSingletonRegistry>& fields);

    /// Loaded on first use; none when there is no registry file.
    static AssetSingletonRegistry* Instance();

    /// The first listed asset that is a T, or none.
    template <class T>
    T* GetSingleton() const {
        for (const Ref<BaseAssetSingleton>& listed : singletons) {
            if (auto* found = dynamic_cast<T*>(listed.Get())) return found;
        }
        return nullptr;
    }
    BaseAssetSingleton* GetSingleton(const TypeInfo& type) const;

    /// Every settings asset below content/settings/, in path order: what the registry file must list.
    static std::vector<std::string> CollectAllSingletons();

    std::vector<Ref<BaseAssetSingleton>> singletons;
};
