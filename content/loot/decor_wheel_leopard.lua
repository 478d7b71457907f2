-- A capsule's reward: the cockpit decoration of "shop/decor/wheel_leopard".
return (require "capsule_loot").decoration {
  name = "decor_wheel_leopard", id = 24, shopItem = "shop/decor/wheel_leopard",
}
