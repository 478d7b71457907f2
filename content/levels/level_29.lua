-- Level 29, the harvester baling straw: a field whose north-west corner is cut off by the meadow, about 20 m by
-- 40 m. Each quarter of the field cut packs a round bale, which the harvester pushes out of its rear door into the
-- stubble behind it, and the last of the corn gives one more.
local farm = require "farm"
local fleet = require "fleet"
local level = require "level"

local harvester, skin = fleet.harvester { position = { -2.4, 0.05, -31 }, logic = "pack", bales = 4 }
local place, field = farm.place { field = {
  size = { 20, 40 }, shape = { { -10, -20 }, { 10, -20 }, { 10, 20 }, { -4, 20 }, { -10, 12 } },
} }

return level.scene {
  name = "Level29", seconds = 180,
  place = { place },
  vehicles = { harvester },
  cameraZones = farm.headlandCameras { size = { 20, 40 } },
  steps = {
    level.harvest { vehicle = skin, field = field, position = { 0, 0, 0 } },
  },
}
