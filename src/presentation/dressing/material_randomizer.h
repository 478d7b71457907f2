// Gives its object's renderer one of `materials`, picked at random when the object is made, so that a row of the
// same house or car comes in several colours. The material is shared, never copied.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class MaterialAsset;

namespace Game {

class MaterialRandomizer final : public Component {
public:
    static void Describe(Fields<MaterialRandomizer>& fields);

    std::vector<Ref<MaterialAsset>> materials;

protected:
    void OnCreate() override;
};

}  // namespace Game
