-- Level 30, the taxi's first fare: two people wait at the taxi rank on the main street's east pavement. Pull in
-- beside the rank and they get in; drive north over the crossing and drop them off at the rank by the bookshop.
local fleet = require "fleet"
local level = require "level"
local pickups = require "pickups"
local stops = require "stops"
local town = require "town"

local taxi, taxiSkin = fleet.taxi { position = { 2.2, 0.05, -40 } }
local rank, waiting = stops.taxiRank { at = { 5.9, 0.2, -10 }, waiting = 2, kinds = { "Women_1", "Male_2" } }
local dropOff, arrivals = stops.taxiRank { name = "DropOff", at = { 5.9, 0.2, 38 } }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 2.2, -37.0 }, { 2.2, -34.3 }, { 2.2, -31.6 }, { 2.2, -28.9 }, { 2.2, -26.2 }, { 2.2, -23.5 }, { 2.2, -20.8 },
} }

return level.scene {
  -- The town's traffic down the main street's west half.
  traffic = require("town_traffic").mainStreet(),
  name = "Level30", seconds = 60,
  place = { gears, town.place {}, rank, dropOff },
  vehicles = { taxi },
  steps = {
    level.taxi { vehicle = taxiSkin, position = { 2.2, 0, -10 }, stop = waiting, board = 2 },
    level.taxi { vehicle = taxiSkin, position = { 2.2, 0, 38 }, stop = arrivals, leave = 2,
                 task = "DeliverPassenger" },
  },
}
