-- A capsule's reward: the cockpit decoration of "shop/decor/item_cactus".
return (require "capsule_loot").decoration {
  name = "decor_item_cactus", id = 21, shopItem = "shop/decor/item_cactus",
}
