// The vocabulary of items and prices: what an item is, what kind of price it has, and how it was opened (which
// analytics hears).
#pragma once

#include <cstdint>

#include "engine/content/named_enum.h"

namespace ShopSystem {

NAMED_ENUM(ItemType, None = 0, Coins = 1, Currency = 2, Gears = 5, DashboardDecoration = 11, VehicleDecoration = 12,
           VehicleSkin = 13);

NAMED_ENUM(CostType, None = 0, Currency = 1, RewardedVideo = 2, LevelCompleted = 4);

NAMED_ENUM(OpenItemMethodType, None = 0, Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4, LevelCompleted = 6);

}  // namespace ShopSystem
