// A settings asset that maps keys to links of assets below one content folder, so that the game loads, say, the
// template of a screen by its screen type. The designer lists the entries; `CollectAssets` says what the list should
// hold, for the check that it is complete.
//
// Lookups take the first entry with the key. A missing entry, an entry without a link and a link that loads nothing
// are logged as errors naming the key, and give none; the caller goes on.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/asset_system/resource_asset.h"

namespace Core::Storage {

namespace AssetStorageDetail {
/// Every content file below the folder, sorted.
std::vector<std::string> ListPaths(const std::string& folder);
void LogError(const std::string& message);

/// An enumeration member's name, or the key's text.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        const std::string* name = TypeOf<K>().EnumName(static_cast<int64_t>(key));
        return name ? *name : fmt::format("{}", static_cast<int64_t>(key));
    } else {
        return fmt::format("{}", key);
    }
}
}  // namespace AssetStorageDetail

template <class TKey, class TAsset, class TStorage>
class AssetStorage : public AssetSingleton<TStorage> {
public:
    using Link = Bralkit::AssetSystem::ResourceAsset<TAsset>;

    struct AssetInfo {
        TKey key{};
        /// No path: no link.
        Link link;

        AssetInfo() = default;
        /// Links the asset, which is loaded already.
        AssetInfo(TKey key, const TAsset& asset) : key(std::move(key)), link(asset) {}
        static void Describe(Fields<AssetInfo>& fields) {
            fields.Optional("key", &AssetInfo::key);
            fields.Optional("link", &AssetInfo::link);
        }
    };

    static void Describe(Fields<AssetStorage>& fields) {
        fields.template Inherit<BaseAssetSingleton>();
        fields.Optional("assetInfos", &AssetStorage::assetInfos);
    }

    const std::vector<AssetInfo>& AssetInfos() const { return assetInfos; }

    TAsset* GetAsset(const TKey& key) {
        Link* link = TryFindLink(key);
        if (!link) return nullptr;
        TAsset* asset = link->LoadTemplate();
        if (!asset) AssetStorageDetail::LogError(fmt::format("Failed to load asset for key {}", Quoted(key)));
        return asset;
    }
    /// Silent: false, with none, when the entry, its link or its asset is missing.
    bool TryGetAsset(const TKey& key, TAsset*& asset) {
        AssetInfo* info = FindInfo(key);
        asset = info && !info->link.path.empty() ? info->link.LoadTemplate() : nullptr;
        return asset != nullptr;
    }
    /// Without an entry the callback never runs.
    void GetAssetAsync(const TKey& key, const Delegate<TAsset*>& loaded) {
        if (Link* link = TryFindLink(key)) link->LoadTemplateAsync(loaded);
    }
    void UnloadAssets() {
        for (AssetInfo& info : assetInfos) info.link.UnloadTemplate();
    }
    bool IsKeyExist(const TKey& key) const {
        return std::any_of(assetInfos.begin(), assetInfos.end(),
                           [&](const AssetInfo& info) { return info.key == key; });
    }

    /// The content folder the entries come from.
    virtual std::string AssetsPath() const = 0;
    virtual bool IsValidAsset(const TAsset& asset) const = 0;
    virtual AssetInfo CreateAssetInfo(const TAsset& asset) const = 0;

    /// The entries that the list should hold: one for each asset below `AssetsPath` that `IsValidAsset` accepts, by
    /// key, equal keys in path order.
    std::vector<AssetInfo> CollectAssets() {
        std::vector<TAsset*> assets;
        for (const std::string& path : AssetStorageDetail::ListPaths(AssetsPath())) {
            if (TAsset* asset = Link(path).LoadTemplate()) assets.push_back(asset);
        }
        OnBeginCollectAssets(assets);
        std::vector<AssetInfo> infos;
        for (const TAsset* asset : assets) {
            if (IsValidAsset(*asset)) infos.push_back(CreateAssetInfo(*asset));
        }
        std::stable_sort(infos.begin(), infos.end(),
                         [](const AssetInfo& a, const AssetInfo& b) { return a.key < b.key; });
        return infos;
    }

    /// Sorted by key.
    std::vector<AssetInfo> assetInfos;

protected:
    /// Sees the loaded assets before they are filtered.
    virtual void OnBeginCollectAssets(const std::vector<TAsset*>& assets) { (void)assets; }

private:
    static std::string Quoted(const TKey& key) { return "\"" + AssetStorageDetail::KeyText(key) + "\""; }

    AssetInfo* FindInfo(const TKey& key) {
        const auto found =
            std::find_if(assetInfos.begin(), assetInfos.end(), [&](const AssetInfo& info) { return info.key == key; });
        return found == assetInfos.end() ? nullptr : &*found;
    }

    Link* TryFindLink(const TKey& key) {
        AssetInfo* info = FindInfo(key);
        if (!info) {
            AssetStorageDetail::LogError(fmt::format("Failed to find AssetInfo with key {}", Quoted(key)));
            return nullptr;
        }
        if (info->link.path.empty()) {
            AssetStorageDetail::LogError(fmt::format("AssetInfo with key {} is found, but link is null", Quoted(key)));
            return nullptr;
        }
        return &info->link;
    }
};

}  // namespace Core::Storage
