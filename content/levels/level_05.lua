-- Level 5, the dump truck: through the site's gate, up the ramp and along the track by the pit's edge, down again
-- and into the tipping area. A truck that goes over the edge falls into the pit, or tips over.
local fleet = require "fleet"
local level = require "level"
local site = require "building_site"

local truck, truckSkin = fleet.dumpTruck { position = { 0, 0.05, -30 } }
local pit = site.pitArea

return level.scene {
  name = "Level05", seconds = 70,
  place = { site.place { extra = {
    object { name = "PitFloor",
             position = { (pit.from[1] + pit.to[1]) / 2, 1 - pit.depth, (pit.from[2] + pit.to[2]) / 2 },
             components = {
               BoxCollider { trigger = true, size = { pit.to[1] - pit.from[1], 2, pit.to[2] - pit.from[2] } },
               FailTrigger { delay = 0.5 },
             } },
  } } },
  vehicles = { truck },
  steps = {
    level.park { vehicle = truckSkin, position = { 0, 0, 88 }, extra = { 1, 0, 1.5 }, camera = "EuroTruck1",
                 task = "ReachGreenArea" },
  },
}
