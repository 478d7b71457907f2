/*
 * Registers the crash marker, which adds no content fields of its own.
 */
#include "vehicles/model/damage_object.h"

#include "engine/content/fields.h"

namespace Game::Vehicle {

void DamageObject::Describe(Fields<DamageObject>& fields) {
    fields.Inherit<Component>();
}

}  // namespace Game::Vehicle
