-- A capsule's reward: the cockpit decoration of "shop/decor/sticker_gear".
return (require "capsule_loot").decoration {
  name = "decor_sticker_gear", id = 23, shopItem = "shop/decor/sticker_gear",
}
