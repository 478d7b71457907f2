// A link to an asset below content/ by its path, loaded on first use and cached until it is unloaded or the world
// releases the asset. T is an asset type, or a component type: then the file holds a template and the link's asset
// is that component on the template's root, as a screen template carries its screen.
//
// Loading reads the file on the spot, so an asynchronous load completes, and calls back, within the call. A path
// with no file, or a file that holds no T, gives none without a message: the caller says what was missing.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/reactive/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "foundation/kit/extensions/template_extensions.h"

template <class T>
class Fields;

namespace Bralkit::AssetSystem {

namespace ResourceAssetDetail {
/// The asset at the path if it is one of `type`; for a component type, the component on a template's root.
Object* Load(const std::string& path, const TypeInfo& type, bool component);
/// The path of a loaded asset, or of the template whose root carries a component; empty for others.
std::string PathOf(const Object& asset);
/// The scene object that copies of the asset are made from.
const SceneObject& Original(const Object& asset);
}  // namespace ResourceAssetDetail

template <class T>
class ResourceAsset {
    static constexpr bool IsComponent = std::is_base_of_v<Component, T>;
    static constexpr bool CanCopy = IsComponent || std::is_same_v<T, Template>;
    /// What a copy gives: the copy's T for a component, the copied object for a template.
    using Copy = std::conditional_t<IsComponent, T, SceneObject>;

public:
    static void Describe(Fields<ResourceAsset>& fields) { fields.Optional("path", &ResourceAsset::path); }

    ResourceAsset() = default;
    explicit ResourceAsset(std::string path) : path(std::move(path)) {}
    /// A link to an asset that is loaded already.
    explicit ResourceAsset(const T& asset) : path(ResourceAssetDetail::PathOf(asset)) {}

    T* LoadTemplate() {
        if (!_loadedTemplate && !path.empty()) {
            _loadedTemplate = static_cast<T*>(ResourceAssetDetail::Load(path, TypeOf<T>(), IsComponent));
        }
        return _loadedTemplate.Get();
    }
    /// Calls back with the asset or none, once it has loaded: within this call.
    void LoadTemplateAsync(const Delegate<T*>& loaded) { loaded(LoadTemplate()); }
    /// Forgets the cached asset; the world keeps it as long as anything else uses it.
    void UnloadTemplate() { _loadedTemplate = nullptr; }

    // Copies of the asset; none when it does not load.
    Copy* Instantiate() requires CanCopy { return Made(Original(), nullptr, false); }
    Copy* Instantiate(SceneObject* parent) requires CanCopy { return Made(Original(), parent, false); }
    Copy* Instantiate(SceneObject* parent, bool instantiateInWorldSpace) requires CanCopy {
        return Made(Original(), parent, instantiateInWorldSpace);
    }
    Copy* Instantiate(const Vec3& position, const Quat& rotation) requires CanCopy {
        return Instantiate(position, rotation, nullptr);
    }
    Copy* Instantiate(const Vec3& position, const Quat& rotation, SceneObject* parent) requires CanCopy {
        const SceneObject* original = Original();
        if (!original) return nullptr;
        return Typed(Extensions::TemplateExtensions::Instantiate(*original, position, rotation, parent));
    }

    /// Below content/, without ".lua".
    std::string path;

private:
    const SceneObject* Original() {
        T* loaded = LoadTemplate();
        return loaded ? &ResourceAssetDetail::Original(*loaded) : nullptr;
    }
    Copy* Made(const SceneObject* original, SceneObject* parent, bool instantiateInWorldSpace) {
        if (!original) return nullptr;
        return Typed(Extensions::TemplateExtensions::Instantiate(*original, parent, instantiateInWorldSpace));
    }
    static Copy* Typed(SceneObject& copy) {
        if constexpr (IsComponent) {
            return copy.Find<T>();
        } else {
            return &copy;
        }
    }

    Ref<T> _loadedTemplate;
};

}  // namespace Bralkit::AssetSystem
