-- A capsule's reward: 250 money.
return (require "capsule_loot").currency {
  name = "Money250", id = 2, type = "Default", count = 250, effect = "Medium",
  model = "models/interface/cash", rotation = { 0, 0, 0 }, outline = "1F7A3A",
}
