// A zone that takes one kind of cargo only; the cranes refuse to drop any other kind into it.
#pragma once

#include "vehicles/cargo/cargo_container.h"

namespace Game::CargoSystem {

class SortingCargoContainer final : public CargoContainer {
public:
    static void Describe(Fields<SortingCargoContainer>& fields);

    CargoType availableType = CargoType::None;

    CargoType AvailableType() const { return availableType; }
};

}  // namespace Game::CargoSystem
