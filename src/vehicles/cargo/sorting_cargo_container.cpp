/*
 * Binds the accepted cargo type to its content field, on top of the fields every cargo zone has.
 */
#include "vehicles/cargo/sorting_cargo_container.h"

#include "engine/content/fields.h"

namespace Game::CargoSystem {

void SortingCargoContainer::Describe(Fields<SortingCargoContainer>& fields) {
    fields.Inherit<CargoContainer>();
    fields.Optional("availableType", &SortingCargoContainer::availableType);
}

}  // namespace Game::CargoSystem
