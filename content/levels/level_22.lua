-- Level 22, the car carrier: the carrier stands in the main street facing north with a car on each deck. Its ramps
-- come out as the level starts; back the car on the lower deck down the ramps and into the green bay by the west
-- side of the street, then take the car waiting behind it up the ramps onto the empty lower deck, after which the
-- ramps go back in.
local fleet = require "fleet"
local level = require "level"
local town = require "town"

local dims = require("vehicle_dimensions")
local pickups = require "pickups"
local pin, fifthWheel = dims.carCarrier.kingPin, dims.euroTruck.fifthWheel
local trailerZ = 2
local truck, truckSkin = fleet.euroTruck { position = { 1, 0.05, trailerZ + pin[3] - fifthWheel[3] } }
local lower = { fleet.car { name = "Car" } }
local upper = { fleet.car { name = "CarriedCar" } }
local carrier, carrierSkin = fleet.carCarrier { position = { 1, 0.05, trailerZ }, truck = truckSkin, lower = lower,
                                                upper = upper }
level.coupled(truckSkin, carrierSkin)
local next, nextSkin = fleet.car { name = "NextCar", position = { 1, 0.05, -34 } }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 1, -4.4 }, { -1.8, -12.6 }, { -1.1, -21.2 }, { 0.3, -29.8 }, { 1, -29.6 }, { 1, -20.8 }, { 1, -12.1 },
  { 1, -3.4 },
} }

return level.scene {
  name = "Level22", seconds = 75,
  place = { gears, town.place {} },
  vehicles = { truck, carrier, next },
  steps = {
    level.carTransfer { vehicle = lower[2], carrier = carrierSkin, job = "unload", slot = "lower",
                        position = { -2, 0, -16 }, yaw = 180, cameraAngle = 170 },
    level.carTransfer { vehicle = nextSkin, carrier = carrierSkin, job = "load", slot = "lower", finish = true },
  },
}
