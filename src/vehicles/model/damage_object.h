// A marker: contact with this object, or with anything below it, counts as a crash once the speed and angle rule
// holds.
#pragma once

#include "engine/scene/component.h"

namespace Game::Vehicle {

class DamageObject final : public Component {
public:
    static void Describe(Fields<DamageObject>& fields);
};

}  // namespace Game::Vehicle
