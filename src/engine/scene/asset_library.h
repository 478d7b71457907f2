// The world's assets, by path. A path names a designer file below content/ without ".lua"; the file is read on first
// use, and later uses share the asset. Assets written inside another file get a path of their own ("file#n").
//
// Which assets are released with a scene: those that only that scene's loads used, unless they are kept for the
// run, as settings assets and everything they reach are. Taking an asset again counts as a use of everything it
// reaches, so that what outlives a scene keeps its parts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/type_info.h"
#include "engine/core/ref.h"
#include "engine/scene/deferred_asset.h"

class Asset;
class ContentReader;
class Scene;
class World;

class AssetLibrary final : public DeferredLoader {
public:
    explicit AssetLibrary(World& world);
    ~AssetLibrary() override;

    ContentReader& Reader() { return *_reader; }

    /// Loaded on first use; null, with one error logged, when there is no such file or it holds no `expected`.
    Asset* Load(std::string_view path, const TypeInfo& expected);
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, TypeOf<T>()));
    }
    /// Loaded outside any scene, as at launch, so that no scene's release takes it.
    Asset* LoadDeferred(std::string_view path, const TypeInfo& expected) override;
    /// Already loaded, or null.
    Asset* FindLoaded(std::string_view path) const;
    /// Every loaded asset of a type, in the order they were loaded.
    std::vector<Asset*> LoadedOfType(const TypeInfo& type) const;

    /// An asset made at run time, with its defaults; the library owns it, and it has no path.
    template <class T>
    T& Create(std::string name) {
        auto* asset = new T();
        TakeIn(*asset, TypeOf<T>(), std::move(name));
        return *asset;
    }

    /// Keeps an asset, and every asset it refers to, for the whole run.
    void KeepForRun(Asset& asset);
    void ReleaseSceneAssets(int sceneId);
    /// Assets loaded from now on count as the given scene's (0: none).
    void SetLoadingScene(int sceneId) { _loadingScene = sceneId; }

    /// For the builder: an asset written inside another file.
    void AdoptEmbedded(Asset& asset, std::string path);

private:
    friend class ObjectBuilder;

    void TakeIn(Asset& asset, const TypeInfo& type, std::string name);
    void Remember(Asset& asset, std::string path);
    void NoteUse(Asset& asset);
    /// Notes the use of the asset and of all it reaches, as its first load did.
    void NoteUseOfAllReached(Asset& asset);
    bool IsNotedForLoadingScene(const Asset& asset) const;

    World& _world;
    std::unique_ptr<ContentReader> _reader;
    std::map<std::string, Ref<Asset>, std::less<>> _byPath;
    std::vector<Ref<Asset>> _inLoadOrder;
    int _loadingScene = 0;
    int _depth = 0;
};
