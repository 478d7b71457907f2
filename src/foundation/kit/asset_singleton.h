// The base of the settings assets: designer data of which the game reaches exactly one instance through `Instance`.
//
// `Instance` looks for the asset in the registry asset, then under content/settings/ by the type's name in
// snake_case ("GameSettings": settings/game_settings), and otherwise makes one with the constructor's defaults and
// says so. A resolved asset stays, with all it reaches, for the whole run; one that was destroyed is resolved again.
#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"

template <class T>
class Fields;

class BaseAssetSingleton : public Asset {
public:
    static void Describe(Fields<BaseAssetSingleton>& fields);

protected:
    friend class AssetSingletonResolver;
    /// Runs once each time `Instance` resolves a new asset.
    virtual void OnInstanceCreated() {}
};

/// The steps of `Instance` that do not depend on the type.
class AssetSingletonResolver {
public:
    static BaseAssetSingleton* FromRegistry(const TypeInfo& type);
    static BaseAssetSingleton* FromContent(const TypeInfo& type);
    static void Adopt(BaseAssetSingleton& asset);
    /// "GameSettings" -> "settings/game_settings".
    static std::string ContentPath(const std::string& typeName);
    static void WarnMissing(const std::string& typeName);
};

template <class T>
class AssetSingleton : public BaseAssetSingleton {
public:
    static T& Instance() {
        Ref<T>& cached = World::Current().Singleton<Cache>().instance;
        if (T* resolved = cached.Get()) return *resolved;
        const TypeInfo& type = TypeOf<T>();
        T* found = dynamic_cast<T*>(AssetSingletonResolver::FromRegistry(type));
        if (!found) found = dynamic_cast<T*>(AssetSingletonResolver::FromContent(type));
        if (!found) {
            AssetSingletonResolver::WarnMissing(FileName());
            found = &World::Current().Assets().Create<T>(FileName());
        }
        cached = found;
        AssetSingletonResolver::Adopt(*found);
        return *found;
    }

private:
    struct Cache {
        Ref<T> instance;
    };

    static std::string FileName() { return TypeOf<T>().Name(); }
};
