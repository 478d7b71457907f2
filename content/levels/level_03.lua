-- Level 3, the car: along the west cross street past the garage, beyond the free space between the parked cars, then
-- shift into reverse and back in between them.
local fleet = require "fleet"
local level = require "level"
local town = require "town"

local car, carSkin = fleet.car { position = { -6, 0.05, 19 }, rotation = { 0, -90, 0 } }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level03", seconds = 60,
  place = { town.place {} },
  vehicles = { car },
  -- Past the free space, where the car must back in: the lesson on the lever.
  tutorialZones = { level.tutorialZone { type = "Shifting", at = { -45.5, 0, 19 }, size = { 3, 8 } } },
  -- The camera looks west along the street from behind the car, turned 10° off its axis like every street camera.
  steps = {
    level.park { vehicle = carSkin, position = { -37, 0, 23 }, yaw = -90, extra = { 0.8, 0, 2.4 }, cameraAngle = -100 },
  },
}
