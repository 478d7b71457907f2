// Which skin the player has equipped on each kind of vehicle, as a vehicle asks when it is made.
#pragma once

#include "foundation/services/provided.h"

enum class VehicleType;
enum class VehicleVariantType;

namespace Game::Services {

class EquippedSkins {
public:
    /// None when the game keeps no skins.
    static EquippedSkins* Current() { return Provided<EquippedSkins>::Find(); }

    /// The equipped skin's variant; Default when none is equipped.
    virtual VehicleVariantType GetCurrentVehicleVariantType(VehicleType vehicle) const = 0;

protected:
    ~EquippedSkins() = default;
};

}  // namespace Game::Services
