-- Level 27, the combine harvester on the farm: a field of ripe corn, 20 m across and 40 m long, stands north of the
-- track. The harvester waits on the track at its south edge, header up; drive it over the field in four passes, the
-- header cutting a 5 m swath each time, until nine tenths of the corn is down and the tank heaped with grain.
local farm = require "farm"
local fleet = require "fleet"
local level = require "level"
local people = require "people"

local harvester, skin = fleet.harvester { position = { -2.4, 0.05, -31 }, logic = "heap" }
-- The farm's people south of the track, west of where the harvester waits and clear of its way into the field: two
-- planting out the garden, the old farmer watching, and a child glad of the harvest.
local folk = {
  people.standing { look = "Male_2", idle = "Planting", at = { -9.5, 0, -35 }, yaw = 10 },
  people.standing { look = "Women_1", idle = "Planting", at = { -11.4, 0, -36.2 }, yaw = -20 },
  people.standing { look = "Male_3", idle = "OldMan", at = { -14, 0, -33.8 }, yaw = 60 },
  people.standing { look = "Childe_2", idle = "Happy", at = { -12.6, 0, -33.2 }, yaw = 20 },
}
local place, field = farm.place { field = { size = { 20, 40 } }, extra = folk }

return level.scene {
  name = "Level27", seconds = 180,
  place = { place },
  vehicles = { harvester },
  cameraZones = farm.headlandCameras { size = { 20, 40 } },
  steps = {
    level.harvest { vehicle = skin, field = field, position = { 0, 0, 0 } },
  },
}
