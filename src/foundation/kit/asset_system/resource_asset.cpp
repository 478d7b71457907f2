/*
 * Does the untyped work behind the link template: loads a path as an asset or root component, and
 * traces either back to its path or its original object. A component stands for the template whose
 * root hosts it.
 */
#include "foundation/kit/asset_system/resource_asset.h"

#include "engine/content/content_reader.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"

namespace Bralkit::AssetSystem {

Object* ResourceAssetDetail::Load(const std::string& path, const TypeInfo& type, bool component) {
    AssetLibrary& assets = World::Current().Assets();
    if (!assets.Reader().Exists(path)) return nullptr;
    Asset* asset = assets.Load(path, TypeOf<Asset>());
    if (!asset) return nullptr;
    // The link casts the result to T unchecked, so a wrong type has to end as null here.
    if (!component) return asset->Type().IsA(type) ? asset : nullptr;
    const auto* made = dynamic_cast<Template*>(asset);
    if (!made) return nullptr;
    for (Component* candidate : made->Root().Components()) {
        if (candidate->Type().IsA(type)) return candidate;
    }
    return nullptr;
}

std::string ResourceAssetDetail::PathOf(const Object& asset) {
    if (const auto* loaded = dynamic_cast<const Asset*>(&asset)) return loaded->Path();
    const auto* component = dynamic_cast<const Component*>(&asset);
    if (!component) return {};
    for (Asset* loaded : World::Current().Assets().LoadedOfType(TypeOf<Template>())) {
        // Hosts are compared by address, so a component on a copy or on a child object matches no
        // template.
        if (&static_cast<Template*>(loaded)->Root() == &component->Host()) return loaded->Path();
    }
    return {};
}

const SceneObject& ResourceAssetDetail::Original(const Object& asset) {
    if (const auto* made = dynamic_cast<const Template*>(&asset)) return made->Root();
    // The reference cast throws std::bad_cast for an object that is neither a template nor a
    // component.
    return dynamic_cast<const Component&>(asset).Host();
}

}  // namespace Bralkit::AssetSystem
