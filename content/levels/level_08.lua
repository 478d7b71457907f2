-- Level 8, two vehicles: a pickup stands in front of the third dock; drive it out of the way into the free space
-- among the staff's cars, then back the truck and its trailer straight up to the dock.
local fleet = require "fleet"
local level = require "level"
local port = require "port"
local pickups = require "pickups"

local pickup, pickupSkin = fleet.pickup { position = { -5.2, 0.05, 79 }, rotation = { 0, 180, 0 } }
local truck, truckSkin = fleet.euroTruck { position = { -5.2, 0.05, 48 }, rotation = { 0, 180, 0 } }
local trailer, trailerSkin = fleet.semiTrailer { position = { -5.2, 0.05, 52.45 }, rotation = { 0, 180, 0 } }
level.coupled(truckSkin, trailerSkin)

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { -5.2, 73 }, { -2.6, 64 }, { 4.5, 58.3 }, { 7.2, 56 }, { -0.9, 50.8 }, { -5.2, 52.4 }, { -5.2, 61.9 },
  { -5.2, 71.5 },
} }

return level.scene {
  name = "Level08", seconds = 90,
  place = { gears, port.place {} },
  vehicles = { pickup, truck, trailer },
  steps = {
    level.park { vehicle = pickupSkin, position = { 10.3, 0, 58 }, yaw = 90, extra = { 0.6, 0, 1.0 },
                 task = "MoveObstacle", cameraAngle = 90 },
    -- From the truck's nose to the trailer's tail the pair reaches 10.5 m; its middle stands 2.3 m behind the truck.
    -- The bay is turned to face the way the pair backs in, so that its "P" reads for the camera behind the truck's
    -- nose, which looks the way the trailer goes.
    level.park { vehicle = truckSkin, position = { -5.2, 0, 78.8 }, extra = { 1.0, 0, 6.5 }, camera = "EuroTruck2",
                 task = "DeliverGoods" },
  },
}
