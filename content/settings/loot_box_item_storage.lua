-- Every reward a capsule can hold, found by its id.
return LootBoxItemStorage {
  _templates = { "loot/money_100", "loot/money_250", "loot/money_600", "loot/money_1500", "loot/gears_5",
                 "loot/gears_12",
                 "loot/decor_knob_rose", "loot/decor_item_cactus", "loot/decor_charm_duck", "loot/decor_sticker_gear",
                 "loot/decor_wheel_leopard", "loot/decor_item_bobble_dog" },
}
