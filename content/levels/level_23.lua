-- Level 23, the fire truck: flames are leaping from an upstairs window on the main street. Race up the street to the
-- bay short of it, then lift the water gun with the stick onto the window and hold it there until they are out.
local fire = require "fire"
local fleet = require "fleet"
local level = require "level"
local town = require "town"

local truck, truckSkin = fleet.fireTruck { position = { 1.8, 0.05, -44 } }
-- On the front of the shops along the street's west side, above the gun's height: the water starts below it.
local window, burning = fire.window { at = { -7.35, 4.4, -4 }, yaw = 90, putOut = 2.5 }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level23", seconds = 90,
  place = { town.place {}, window },
  vehicles = { truck },
  steps = {
    level.park { vehicle = truckSkin, position = { 1.8, 0, -16 }, extra = { 0.8, 0, 1.6 }, task = "ReachFire",
                 camera = "EuroTruck1" },
    -- Short of the window, so that the camera behind the truck sees the truck, its stream and the flames.
    level.fire { vehicle = truckSkin, fires = { burning }, at = { -2.5, 1.5, -10 }, cameraAngle = -28 },
  },
}
