/*
 * Enters the kit's types in the registry it is given, each under a plain string name and as one of
 * four kinds: asset, record, component or enum. The tween types come in through their own
 * function, called midway with the same registry. Nothing is stored here; the registry holds the
 * result.
 */
#include "foundation/kit/kit_types.h"

#include "engine/content/type_registry.h"
#include "foundation/kit/asset_singleton_registry.h"
#include "foundation/kit/asset_system/level_link.h"
#include "foundation/kit/pool/pool_manager.h"
#include "foundation/kit/pool/pool_object.h"
#include "foundation/kit/render/custom_outline.h"
#include "foundation/kit/render/easy_outline.h"
#include "foundation/kit/render/layer_changer.h"
#include "foundation/kit/render/outline.h"
#include "foundation/kit/render/outline_manager.h"
#include "foundation/kit/scene_utilities/scene_helpers.h"
#include "foundation/kit/scene_utilities/tween_starters.h"
#include "foundation/kit/storage/object_storage.h"
#include "foundation/kit/ui_system/view.h"
#include "foundation/kit/ui_system/view_animation.h"
#include "foundation/kit/values/min_max.h"
#include "foundation/kit/veltweens/veltween_types.h"

// The names carry no namespace, so types from different namespaces share one flat set of names
// here. A new entry needs a name that none of the others uses, those added by the tween
// registration included.
void RegisterKitTypes(TypeRegistry& types) {
    types.AddAsset<AssetSingletonRegistry>("AssetSingletonRegistry");
    types.AddAsset<Managers::ObjectStorage>("ObjectStorage");
    types.AddRecord<Bralkit::AssetSystem::LevelLink>("LevelLink");

    // The record is the type of the `settings` field of a pool and of `defaultSettings` of the
    // manager. `IPoolObject` has no entry, being a plain interface and not a component.
    types.AddRecord<ZunkPoolManager::PoolSettings>("PoolSettings");
    types.AddComponent<ZunkPoolManager::TemplatePool>("TemplatePool");
    types.AddComponent<ZunkPoolManager::PoolObject>("PoolObject");
    types.AddComponent<ZunkPoolManager::PoolManager>("PoolManager");

    types.AddRecord<MinMaxFloat>("MinMaxFloat");
    types.AddRecord<MinMaxInt>("MinMaxInt");
    types.AddRecord<MinMaxVector2>("MinMaxVector2");
    types.AddRecord<MinMaxVector2Int>("MinMaxVector2Int");
    types.AddRecord<MinMaxVector3>("MinMaxVector3");
    types.AddRecord<Color32>("Color32");
    types.AddRecord<MinMaxColor32>("MinMaxColor32");
    types.AddRecord<MinMaxColor>("MinMaxColor");
    types.AddRecord<MinMaxIntCurveValue>("MinMaxIntCurveValue");
    types.AddRecord<MinMaxFloatCurveValue>("MinMaxFloatCurveValue");

    Veltweens::RegisterVeltweenTypes(types);

    // The one entry in this group whose name differs from its type: `Mode` alone would say little
    // once its namespace is dropped. Both `ListedOutline` and `Outline` have a field of this enum.
    types.AddEnum<OutlineSystem::Mode>("OutlineMode");
    types.AddAsset<OutlineSystem::OutlineManager>("OutlineManager");
    types.AddComponent<OutlineSystem::ListedOutline>("ListedOutline");
    types.AddComponent<OutlineSystem::CustomOutline>("CustomOutline");
    types.AddComponent<OutlineSystem::EasyOutline>("EasyOutline");
    // The element type of `bakeValues` in `Outline`: a list of lists is described as a list of
    // records that each hold one list.
    types.AddRecord<ListVector3>("ListVector3");
    types.AddComponent<Outline>("Outline");

    types.AddComponent<Bralkit::UiSystem::ViewAnimation>("ViewAnimation");
    types.AddComponent<Bralkit::UiSystem::SingleTweenAnimation>("SingleTweenAnimation");
    types.AddComponent<Bralkit::UiSystem::DoubleTweenAnimation>("DoubleTweenAnimation");
    types.AddComponent<Bralkit::UiSystem::View>("View");

    // The base has a pure virtual `SetLayer`, so an object can only carry one of the two derived
    // changers; fields may still refer to the base.
    types.AddComponent<LayerChanger>("LayerChanger");
    types.AddComponent<CollectionLayerChanger>("CollectionLayerChanger");
    types.AddComponent<RecursiveLayerChanger>("RecursiveLayerChanger");

    types.AddComponent<Utils::LoopTween>("LoopTween");
    types.AddComponent<Utils::PlayTweenOnEnable>("PlayTweenOnEnable");
    types.AddComponent<Utils::StaticBatcher>("StaticBatcher");
    types.AddComponent<Utils::TriggerEnterHandler>("TriggerEnterHandler");
    types.AddComponent<Utils::SetGlobalScale>("SetGlobalScale");
    types.AddComponent<Utils::Destroyer>("Destroyer");
}
