// The currencies of the wallet. Saved records name them by member name; remote records by value.
#pragma once

#include <cstdint>

#include "engine/content/named_enum.h"

namespace CurrencySystem {

NAMED_ENUM(CurrencyType, None = 0,
           Default = 1,  // soft money: shop prices and level rewards
           Gears = 2,    // pays for the capsule machine
           Energy = 3, XP = 4);

}  // namespace CurrencySystem
