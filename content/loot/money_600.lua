-- A capsule's reward: 600 money.
return (require "capsule_loot").currency {
  name = "Money600", id = 3, type = "Default", count = 600, effect = "Big",
  model = "models/interface/cash", rotation = { 0, 0, 0 }, outline = "1F7A3A",
}
