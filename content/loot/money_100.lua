-- A capsule's reward: 100 money.
return (require "capsule_loot").currency {
  name = "Money100", id = 1, type = "Default", count = 100, effect = "Small",
  model = "models/interface/cash", rotation = { 0, 0, 0 }, outline = "1F7A3A",
}
