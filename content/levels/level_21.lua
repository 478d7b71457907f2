-- Level 21, the car carrier: a carrier stands in the main street facing north with a car already on its upper deck.
-- Its ramps come out as the level starts; drive the car up the main street, straight up the ramps and onto the green
-- bay on the lower deck. Once the car is on, the ramps go back in.
local fleet = require "fleet"
local level = require "level"
local town = require "town"

local dims = require("vehicle_dimensions")
local pin, fifthWheel = dims.carCarrier.kingPin, dims.euroTruck.fifthWheel
local trailerZ = 2
local truck, truckSkin = fleet.euroTruck { position = { 1, 0.05, trailerZ + pin[3] - fifthWheel[3] } }
local carried = { fleet.car { name = "CarriedCar" } }
local carrier, carrierSkin = fleet.carCarrier { position = { 1, 0.05, trailerZ }, truck = truckSkin, upper = carried }
level.coupled(truckSkin, carrierSkin)
local car, carSkin = fleet.car { position = { 1, 0.05, -30 } }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level21", seconds = 50,
  place = { town.place {} },
  vehicles = { car, truck, carrier },
  steps = {
    level.carTransfer { vehicle = carSkin, carrier = carrierSkin, job = "load", slot = "lower", finish = true },
  },
}
