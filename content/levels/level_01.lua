-- Level 1, the car: straight ahead into a bay. Holding the wheel without turning it wins.
local fleet = require "fleet"
local level = require "level"

local car, carSkin = fleet.car { position = { 0, 0.05, 0 } }

return level.scene {
  name = "Level01", timer = 40,
  place = {
    object { name = "Yard", components = {
      MeshRenderer { model = "models/yard_ground" },
      BoxCollider { center = { 0, -0.25, 0 }, size = { 120, 0.5, 120 } },
    } },
  },
  vehicles = { car },
  steps = { level.park { vehicle = carSkin, position = { 0, 0, 32 } } },
}
