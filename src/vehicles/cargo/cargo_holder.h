// An optional grip on a cargo item: the point by which a truck crane's hook holds it.
#pragma once

#include "engine/scene/component.h"

namespace Game::CargoSystem {

/// The point by which a truck crane's hook holds an item.
class CargoHolder final : public Component {
public:
    static void Describe(Fields<CargoHolder>& fields);

    Ref<SceneObject> holderPoint;

    SceneObject* Holder() const { return holderPoint.Get(); }
    /// Takes the grip out of sight once the load has been set down.
    void Hide();
};

}  // namespace Game::CargoSystem
