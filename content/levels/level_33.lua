-- Level 33, a round of three stops: two board at the first shelter, one gets off and two more board at the
-- second, before the crossing, and everyone left gets off at the stop by the bookshop.
local fleet = require "fleet"
local level = require "level"
local stops = require "stops"
local town = require "town"

local bus, busSkin = fleet.cityBus { position = { 2.0, 0.05, -44 } }
local first, firstPeople = stops.busStop { at = { 5.9, 0.2, -26 }, waiting = 2 }
local second, secondPeople = stops.busStop { name = "BusStop2", at = { 5.9, 0.2, 6 }, waiting = 2 }
local third, thirdPeople = stops.busStop { name = "BusStop3", at = { 5.9, 0.2, 38 } }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level33", seconds = 95,
  place = { town.place {}, first, second, third },
  vehicles = { bus },
  steps = {
    level.bus { vehicle = busSkin, position = { 2.0, 0, -28.5 }, stop = firstPeople, board = 2 },
    level.bus { vehicle = busSkin, position = { 2.0, 0, 3.5 }, stop = secondPeople, leave = 1, board = 2 },
    level.bus { vehicle = busSkin, position = { 2.0, 0, 35.5 }, stop = thirdPeople, leave = 3,
                task = "DeliverPassengers" },
  },
}
