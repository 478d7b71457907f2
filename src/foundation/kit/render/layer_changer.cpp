/*
 * Puts objects on a given layer, either those in a list or a whole hierarchy.
 */
#include "foundation/kit/render/layer_changer.h"

#include "engine/content/fields.h"

void LayerChanger::Describe(Fields<LayerChanger>& fields) {
    fields.Inherit<Component>();
}

void CollectionLayerChanger::Describe(Fields<CollectionLayerChanger>& fields) {
    fields.Inherit<LayerChanger>();
    fields.Optional("changedObjects", &CollectionLayerChanger::changedObjects);
}

void CollectionLayerChanger::SetLayer(int layer) {
    // Only the listed objects themselves are passed on; empty or destroyed entries are skipped.
    for (const Ref<SceneObject>& object : changedObjects)
        if (SceneObject* changed = object.Get()) changed->SetLayer(layer);
}

void RecursiveLayerChanger::Describe(Fields<RecursiveLayerChanger>& fields) {
    fields.Inherit<LayerChanger>();
    fields.Optional("root", &RecursiveLayerChanger::root);
}

// An unset or destroyed root falls back to the component's own object, so the call always has a
// hierarchy to move.
void RecursiveLayerChanger::SetLayer(int layer) {
    (root ? *root : Host()).SetLayerRecursively(layer);
}
