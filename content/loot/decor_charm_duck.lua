-- A capsule's reward: the cockpit decoration of "shop/decor/charm_duck".
return (require "capsule_loot").decoration {
  name = "decor_charm_duck", id = 22, shopItem = "shop/decor/charm_duck",
}
