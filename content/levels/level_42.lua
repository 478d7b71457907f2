-- Level 42, the school run: four children wait at the first shelter and two more at the second, past the
-- crossing's south side; the school bus takes them all up the main street and lets them off at the stop by the
-- bookshop. The bus's one door is just behind its windscreen, so it stops with the cab, not the middle, at each sign.
local fleet = require "fleet"
local level = require "level"
local stops = require "stops"
local town = require "town"

local children = { "Childe_1", "Childe_2" }
local bus, busSkin = fleet.schoolBus { position = { 2.0, 0.05, -44 } }
local first, firstChildren = stops.busStop { at = { 5.9, 0.2, -28 }, waiting = 4, kinds = children }
local second, secondChildren = stops.busStop { name = "BusStop2", at = { 5.9, 0.2, 4 }, waiting = 2,
                                               kinds = children }
local school, schoolGate = stops.busStop { name = "SchoolStop", at = { 5.9, 0.2, 38 } }

return level.scene {
  name = "Level42", seconds = 100,
  place = { town.place {}, first, second, school },
  vehicles = { bus },
  steps = {
    level.bus { vehicle = busSkin, position = { 2.0, 0, -30.3 }, stop = firstChildren, board = 4 },
    level.bus { vehicle = busSkin, position = { 2.0, 0, 1.7 }, stop = secondChildren, board = 2 },
    level.bus { vehicle = busSkin, position = { 2.0, 0, 35.7 }, stop = schoolGate, leave = 6,
                task = "DeliverPassengers" },
  },
}
