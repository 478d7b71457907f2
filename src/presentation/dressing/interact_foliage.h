// Foliage that bends away as the vehicle passes: every frame the position of `thePlayer` (the playing level's vehicle
// when none is set) goes into `thePosition` and, as "_position", into every one of `materials`, whose
// INTERACT_FOLIAGE keyword pushes the leaves near it aside.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class MaterialAsset;

namespace Game {

class InteractFoliage final : public Component {
public:
    static void Describe(Fields<InteractFoliage>& fields);

    static constexpr const char* PositionProperty = "_position";

    std::vector<Ref<MaterialAsset>> materials;
    Ref<SceneObject> thePlayer;
    Vec3 thePosition{0};

protected:
    void OnStart() override;

private:
    SceneObject* Player() const;
    void Follow();

    Subscription _follow;
};

}  // namespace Game
