-- Level 32, the bus's first run: three people wait in the shelter on the main street's east pavement. Stop with the
-- front door at the shelter and they get on; drive north over the crossing to the stop by the bookshop, where they
-- get off by the rear door.
local fleet = require "fleet"
local level = require "level"
local pickups = require "pickups"
local stops = require "stops"
local town = require "town"

local bus, busSkin = fleet.cityBus { position = { 2.0, 0.05, -42 } }
local first, firstPeople = stops.busStop { at = { 5.9, 0.2, -18 }, waiting = 3 }
local second, secondPeople = stops.busStop { name = "BusStop2", at = { 5.9, 0.2, 38 }, waiting = 0 }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 2, -39.0 }, { 2, -36.3 }, { 2, -33.6 }, { 2, -30.9 }, { 2, -28.2 }, { 2, -25.5 }, { 2, -22.8 },
} }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level32", seconds = 70,
  place = { gears, town.place {}, first, second },
  vehicles = { bus },
  steps = {
    level.bus { vehicle = busSkin, position = { 2.0, 0, -20.5 }, stop = firstPeople, board = 3 },
    level.bus { vehicle = busSkin, position = { 2.0, 0, 35.5 }, stop = secondPeople, leave = 3,
                task = "DeliverPassengers" },
  },
}
