-- A capsule's reward: 12 Gears.
return (require "capsule_loot").currency {
  name = "Gears12", id = 6, type = "Gears", count = 12, effect = "Small",
  model = "models/interface/gear", rotation = { 0, 90, 0 }, outline = "A35A12",
}
