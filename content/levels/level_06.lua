-- Level 6, the truck: up the port's main lane past a trailer that waits by the trailer yard, pull in ahead of it,
-- back under it, couple it and deliver it to the apron before the warehouse.
local fleet = require "fleet"
local level = require "level"
local port = require "port"
local pickups = require "pickups"

local truck, truckSkin = fleet.euroTruck { position = { -2, 0.05, -36 } }
-- On the lane's right half, facing up it; its king pin 2.6 m ahead of its middle.
local trailer, trailerSkin = fleet.semiTrailer { position = { 2, 0.05, -20 } }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { -2, -30 }, { -2, -11.3 }, { 2, 5.2 }, { 2, -13.5 }, { 2, 1.3 }, { 2, 20 }, { 2, 38.8 }, { 0.4, 57.3 },
} }

return level.scene {
  name = "Level06", seconds = 90,
  place = { gears, port.place {} },
  vehicles = { truck, trailer },
  steps = {
    level.couple { vehicle = truckSkin, trailer = trailerSkin, hitch = { 2, 0, -17.4 } },
    -- The pair is 10.5 m from the truck's nose to the trailer's tail; the bay holds it with room to spare.
    level.park { vehicle = truckSkin, position = { 0, 0, 60 }, extra = { 1.2, 0, 6.5 }, camera = "EuroTruck2",
                 task = "DeliverGoods" },
  },
}
