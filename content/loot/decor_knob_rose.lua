-- A capsule's reward: the cockpit decoration of "shop/decor/knob_rose".
return (require "capsule_loot").decoration {
  name = "decor_knob_rose", id = 20, shopItem = "shop/decor/knob_rose",
}
