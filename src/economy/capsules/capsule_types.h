// The vocabulary of the capsule machine and its loot: how an opening offers its capsules, what each capsule's claim
// button asks, the tiers a reward belongs to, the two kinds of loot and the kinds of saved open counter. Remote
// records name them by value, designer data by member name.
#pragma once

#include "engine/content/named_enum.h"

namespace GachaSystem {

NAMED_ENUM(GachaOpenType, None = 0, Default = 1, AllOpen = 2, AllClose = 3, OpenAfterBuy = 4, OpenAfterBuyWithShow = 5);

/// `None` and any value outside the members play as `Default`.
GachaOpenType PlayedOpenType(GachaOpenType type);

}  // namespace GachaSystem

NAMED_ENUM(GachaCapsuleButtonType, None = 0, Free = 1, RewardVideo = 2, RewardAfterFree = 3);

namespace LootBoxSystem {

NAMED_ENUM(LootBoxItemTier, None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4, MoneyCommon = 10, MoneyRare = 11,
           MoneyEpic = 12, MoneyLegendary = 13, Vehicle = 14, Halloween = 15);
NAMED_ENUM(LootBoxItemType, None = 0, Currency = 1, Dashboard = 2);
NAMED_ENUM(LootBoxType, None = 0, FinishLevel = 1, Gachapon = 2);

}  // namespace LootBoxSystem
