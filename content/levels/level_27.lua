-- Level 27, the combine harvester on the farm: a field of ripe corn, 20 m across and 40 m long, stands north of the
-- track. The harvester waits on the track at its south edge, header up; drive it over the field in four passes, the
-- header cutting a 5 m swath each time, until nine tenths of the corn is down and the tank heaped with grain.
local farm = require "farm"
local fleet = require "fleet"
local level = require "level"

local harvester, skin = fleet.harvester { position = { -2.4, 0.05, -31 }, logic = "heap" }
local place, field = farm.place { field = { size = { 20, 40 } } }

return level.scene {
  name = "Level27", seconds = 180,
  place = { place },
  vehicles = { harvester },
  cameraZones = farm.headlandCameras { size = { 20, 40 } },
  steps = {
    level.harvest { vehicle = skin, field = field, position = { 0, 0, 0 } },
  },
}
