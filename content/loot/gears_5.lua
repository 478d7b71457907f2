-- A capsule's reward: 5 Gears.
return (require "capsule_loot").currency {
  name = "Gears5", id = 5, type = "Gears", count = 5, effect = "Small",
  model = "models/interface/gear", rotation = { 0, 90, 0 }, outline = "A35A12",
}
