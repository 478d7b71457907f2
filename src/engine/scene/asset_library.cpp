/*
 * Loads assets by path, keeps track of who uses them and destroys those whose last scene has gone.
 * A load first looks among the loaded assets and reads content only if that fails. Each use is
 * noted on the asset itself, either under the scene being loaded or as outside any scene, where
 * `_loadingScene` is 0. Those notes and the kept-for-run mark decide what ReleaseSceneAssets may
 * destroy, so a use that goes unnoted can cost an asset its life.
 */
#include "engine/scene/asset_library.h"

#include <utility>

#include "engine/content/content_reader.h"
#include "engine/content/object_builder.h"
#include "engine/content/type_registry.h"
#include "engine/core/log.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

void Asset::Describe(Fields<Asset>&) {}

AssetLibrary::AssetLibrary(World& world)
    : _world(world), _reader(std::make_unique<ContentReader>(world.Options().contentFolder, world.Types())) {}

AssetLibrary::~AssetLibrary() = default;

Asset* AssetLibrary::FindLoaded(std::string_view path) const {
    const auto found = _byPath.find(path);
    return found == _byPath.end() ? nullptr : found->second.Get();
}

// Works from the load-order list, which unlike `_byPath` also holds the assets from TakeIn.
// Entries whose asset is gone are skipped.
std::vector<Asset*> AssetLibrary::LoadedOfType(const TypeInfo& type) const {
    std::vector<Asset*> found;
    for (const Ref<Asset>& asset : _inLoadOrder) {
        if (Asset* live = asset.Get(); live && live->Type().IsA(type)) found.push_back(live);
    }
    return found;
}

Asset* AssetLibrary::Load(std::string_view path, const TypeInfo& expected) {
    if (Asset* loaded = FindLoaded(path)) {
        // Noted before the type check, so a request for the wrong type still counts as a use.
        NoteUseOfAllReached(*loaded);
        if (loaded->Type().IsA(expected)) return loaded;
        Log::Error("content/{}.lua holds a {}, not a {}", path, loaded->Type().Name(), expected.Name());
        return nullptr;
    }
    // Counts loads nested inside BuildAsset, not repeated paths: 17 may be open at once, and the
    // next one fails.
    if (_depth > 16) {
        Log::Error("content/{}.lua: assets refer to each other in a circle", path);
        return nullptr;
    }
    const std::optional<Value> value = _reader->Read(path);
    if (!value) return nullptr;
    ++_depth;
    ObjectBuilder builder(_world, std::string(path));
    Asset* asset = builder.BuildAsset(*value, expected);
    --_depth;
    return asset;
}

// Notes the load as outside any scene even while one is loading, so the asset outlives that scene.
// The previous scene id is put back for the rest of its load.
Asset* AssetLibrary::LoadDeferred(std::string_view path, const TypeInfo& expected) {
    const int loadingScene = std::exchange(_loadingScene, 0);
    Asset* asset = Load(path, expected);
    _loadingScene = loadingScene;
    return asset;
}

void AssetLibrary::Remember(Asset& asset, std::string path) {
    asset._path = path;
    // "props/lamp" is named "lamp"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    asset.SetName(path.substr(path.find_last_of('/') + 1));
    NoteUse(asset);
    _byPath[std::move(path)] = &asset;
    // Releasing a scene leaves empty references in this list; they are cleared here, before the
    // next asset is added.
    std::erase_if(_inLoadOrder, [](const Ref<Asset>& kept) { return kept.IsEmpty(); });
    _inLoadOrder.emplace_back(&asset);
}

// Sets no path, so FindLoaded cannot find the asset and ReleaseSceneAssets, which goes through
// `_byPath`, passes it over.
void AssetLibrary::TakeIn(Asset& asset, const TypeInfo& type, std::string name) {
    _world.TakeOwnership(asset, type, std::move(name));
    NoteUse(asset);
    _inLoadOrder.emplace_back(&asset);
}

void AssetLibrary::AdoptEmbedded(Asset& asset, std::string path) {
    Remember(asset, std::move(path));
}

void AssetLibrary::NoteUse(Asset& asset) {
    if (_loadingScene == 0) {
        asset._usedOutsideScenes = true;
    } else if (std::find(asset._scenes.begin(), asset._scenes.end(), _loadingScene) == asset._scenes.end()) {
        asset._scenes.push_back(_loadingScene);
    }
}

namespace {

// `record` must be the start of the whole object that `type` describes, hence the dynamic_cast to
// void pointer at the calls. Null references and objects that are not assets are left out.
void VisitReferences(const TypeInfo& type, const void* record, std::vector<Asset*>& reached) {
    for (const auto& field : type.Fields()) {
        field->VisitReferences(record, [&](Object* object) {
            if (auto* asset = dynamic_cast<Asset*>(object)) reached.push_back(asset);
        });
    }
}

/// Calls `enter` on the asset and on everything it reaches, through its fields and a template's components, going on
/// from each asset for which `enter` says so.
template <class Enter>
void WalkReached(Asset& root, Enter enter) {
    // An asset can be queued several times and references may form circles, so `enter` has to
    // return false for one it has already seen, or the walk would not end.
    std::vector<Asset*> pending{&root};
    while (!pending.empty()) {
        Asset* asset = pending.back();
        pending.pop_back();
        if (!enter(*asset)) continue;
        VisitReferences(asset->Type(), dynamic_cast<const void*>(asset), pending);
        if (auto* made = dynamic_cast<Template*>(asset)) {
            std::vector<const SceneObject*> objects{&made->Root()};
            while (!objects.empty()) {
                const SceneObject* object = objects.back();
                objects.pop_back();
                for (const Component* component : object->Components()) {
                    VisitReferences(component->Type(), dynamic_cast<const void*>(component), pending);
                }
                objects.insert(objects.end(), object->Children().begin(), object->Children().end());
            }
        }
    }
}

}  // namespace

bool AssetLibrary::IsNotedForLoadingScene(const Asset& asset) const {
    // Kept assets are never released with a scene, so a further note would change nothing.
    if (asset._keptForRun) return true;
    if (_loadingScene == 0) return asset._usedOutsideScenes;
    return std::find(asset._scenes.begin(), asset._scenes.end(), _loadingScene) != asset._scenes.end();
}

void AssetLibrary::NoteUseOfAllReached(Asset& root) {
    // What the asset reaches is used with it: a template taken again from outside the scene that first loaded it
    // must not lose its models when that scene goes.
    WalkReached(root, [this](Asset& asset) {
        // Stopping here relies on whatever a noted asset reaches having been noted along with it.
        if (IsNotedForLoadingScene(asset)) return false;
        NoteUse(asset);
        return true;
    });
}

void AssetLibrary::KeepForRun(Asset& root) {
    // The exchange returns the old mark, so the walk goes on from each asset only the first time.
    WalkReached(root, [](Asset& asset) { return !std::exchange(asset._keptForRun, true); });
}

void AssetLibrary::ReleaseSceneAssets(int sceneId) {
    for (auto entry = _byPath.begin(); entry != _byPath.end();) {
        Asset* asset = entry->second.Get();
        if (asset && !asset->_keptForRun) std::erase(asset->_scenes, sceneId);
        // An asset noted for scenes 2 and 5 survives the release of 2 and goes with 5. Entries
        // whose asset no longer exists are dropped as well.
        const bool release = !asset || (!asset->_keptForRun && !asset->_usedOutsideScenes && asset->_scenes.empty());
        if (asset && release) {
            // The template's object tree is reached through the template, so it goes first.
            if (auto* made = dynamic_cast<Template*>(asset)) _world.Destroy(&made->Root());
            _world.Destroy(asset);
        }
        entry = release ? _byPath.erase(entry) : std::next(entry);
    }
}
