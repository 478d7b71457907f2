// Moves a set of scene objects to another layer in one call, colliders included, so that cargo, towed cars and
// pallets can leave the casts of the machines that carry them. `CollectionLayerChanger` moves the objects it lists,
// `RecursiveLayerChanger` a root and everything below it, inactive parts too.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class LayerChanger : public Component {
public:
    static void Describe(Fields<LayerChanger>& fields);

    virtual void SetLayer(int layer) = 0;
};

class CollectionLayerChanger final : public LayerChanger {
public:
    static void Describe(Fields<CollectionLayerChanger>& fields);

    std::vector<Ref<SceneObject>> changedObjects;

    void SetLayer(int layer) override;
};

class RecursiveLayerChanger final : public LayerChanger {
public:
    static void Describe(Fields<RecursiveLayerChanger>& fields);

    /// Its own object when not set.
    Ref<SceneObject> root;

    void SetLayer(int layer) override;
};
