-- A capsule's reward: the cockpit decoration of "shop/decor/item_bobble_dog".
return (require "capsule_loot").decoration {
  name = "decor_item_bobble_dog", id = 25, shopItem = "shop/decor/item_bobble_dog",
}
