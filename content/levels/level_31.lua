-- Level 31, three fares up the main street: pick up the man at the first rank; at the second he gets out and two
-- more get in; take them on over both crossings to the rank by the bookshop.
local fleet = require "fleet"
local level = require "level"
local stops = require "stops"
local town = require "town"

local taxi, taxiSkin = fleet.taxi { position = { 2.2, 0.05, -46 } }
local first, firstPeople = stops.taxiRank { at = { 5.9, 0.2, -28 }, waiting = 1, kinds = { "Male_1" } }
local second, secondPeople = stops.taxiRank { name = "TaxiRank2", at = { 5.9, 0.2, -4 }, waiting = 2,
                                              kinds = { "Women_3", "Childe_2" } }
local last, lastPeople = stops.taxiRank { name = "DropOff", at = { 5.9, 0.2, 38 } }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level31", seconds = 80,
  place = { town.place {}, first, second, last },
  vehicles = { taxi },
  steps = {
    level.taxi { vehicle = taxiSkin, position = { 2.2, 0, -28 }, stop = firstPeople, board = 1 },
    level.taxi { vehicle = taxiSkin, position = { 2.2, 0, -4 }, stop = secondPeople, leave = 1, board = 2,
                 task = "DeliverPassenger" },
    level.taxi { vehicle = taxiSkin, position = { 2.2, 0, 38 }, stop = lastPeople, leave = 2,
                 task = "DeliverPassengers" },
  },
}
