-- A capsule's reward: 1500 money.
return (require "capsule_loot").currency {
  name = "Money1500", id = 4, type = "Default", count = 1500, effect = "Huge",
  model = "models/interface/cash", rotation = { 0, 0, 0 }, outline = "1F7A3A",
}
