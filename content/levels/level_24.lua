-- Level 24, the fire truck: fire has spread along the lawn by the main street: a shed, a car at the kerb and a
-- second shed by the fence are all alight. Drive to the bay, then put out one after another with the water gun.
local fire = require "fire"
local fleet = require "fleet"
local level = require "level"
local streets = require "streets"
local town = require "town"
local pickups = require "pickups"

local y = streets.kerbHeight
local truck, truckSkin = fleet.fireTruck { position = { 1.8, 0.05, -46 } }
-- Seen from the bay none stands behind another, and all lie within the gun's reach either side of their middle.
local shed, shedFire = fire.shed { at = { 13, y, -10 }, yaw = -110, putOut = 2.5 }
local hut, hutFire = fire.shed { name = "BurningHut", at = { 10.5, y, -17 }, yaw = -80, putOut = 2 }
local car, carFire = fire.car { at = { -2.1, 0, -8 }, putOut = 2 }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 1.8, -43.6 }, { 1.8, -40.9 }, { 1.8, -38.1 }, { 1.8, -35.4 }, { 1.8, -32.6 }, { 1.8, -29.9 }, { 1.8, -27.1 },
  { 1.8, -24.4 },
} }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level24", seconds = 120,
  place = { gears, town.place {}, shed, hut, car },
  vehicles = { truck },
  steps = {
    level.park { vehicle = truckSkin, position = { 1.8, 0, -22 }, extra = { 0.8, 0, 1.6 }, task = "ReachFire",
                 camera = "EuroTruck1" },
    -- The camera follows a point nearer the truck than the fires' middle, so that the truck and its gun stand above the
    -- dashboard with all three fires beyond them.
    level.fire { vehicle = truckSkin, fires = { shedFire, hutFire, carFire }, at = { 4, 1, -17 }, cameraAngle = 8,
                 camera = "FireTruck2" },
  },
}
