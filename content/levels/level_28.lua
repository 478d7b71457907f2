-- Level 28, the harvester and the grain tractor: the same farm with a field 20 m across and 36 m long. A tractor
-- with an open trailer drives beside the harvester on its left, and once the corn starts coming in the harvester
-- swings its tube over the trailer and pours; cut nine tenths of the field to fill it.
local farm = require "farm"
local fleet = require "fleet"
local level = require "level"
local pickups = require "pickups"

local tractor, trailer = fleet.grainTractor { position = { -8.2, 0, -28 }, offset = { -5.8, 0, 3 } }
local harvester, skin = fleet.harvester { position = { -2.4, 0.05, -29 }, logic = "drop", trailer = trailer }
tractor.components[1].leader = skin.object
local place, field = farm.place { field = { size = { 20, 36 }, at = { 0, 0, 0 } } }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { -2.4, -23 }, { -2.4, 11.9 }, { 7.6, 18.7 }, { 7.6, -16.2 }, { -7.4, -22.2 }, { -7.4, 12.7 }, { 2.6, 17.9 },
  { 2.6, -17 },
} }

return level.scene {
  name = "Level28", seconds = 180,
  place = { gears, place, tractor },
  vehicles = { harvester },
  cameraZones = farm.headlandCameras { size = { 20, 36 } },
  steps = {
    level.harvest { vehicle = skin, field = field, position = { 0, 0, 0 } },
  },
}
