-- Level 5, the dump truck: through the site's gate, up the ramp and along the track by the pit's edge, down again
-- and into the tipping area. A truck that goes over the edge falls into the pit, or tips over.
local fleet = require "fleet"
local level = require "level"
local people = require "people"
local scenery = require "scenery"
local site = require "building_site"

local truck, truckSkin = fleet.dumpTruck { position = { 0, 0.05, -30 } }
local pit = site.pitArea

-- The site's people at work and on their break, off the haul road: a digger by the pallets along the track, a drink
-- by the site cabin, a rest on a chair by the office, a visitor looking round inside the gate.
local crew = {
  people.standing { look = "Worker_1", idle = "Digging", at = { -8.6, 0, 41.5 }, yaw = 100 },
  people.standing { look = "Worker_1", idle = "Drinking", at = { 9.6, 0, -19.2 }, yaw = -150 },
  people.chair { at = { -13.6, 0, -27.6 }, yaw = 30, color = "FF8A24" },
  people.standing { look = "Worker_1", idle = "SitOnChair", at = { -13.6, 0, -27.6 }, yaw = 30 },
  people.standing { look = "Male_3", idle = "LookingAround", at = { -8.2, 0, -30.5 }, yaw = 70 },
}

return level.scene {
  name = "Level05", seconds = 70,
  place = { site.place { extra = scenery.join(crew, {
    object { name = "PitFloor",
             position = { (pit.from[1] + pit.to[1]) / 2, 1 - pit.depth, (pit.from[2] + pit.to[2]) / 2 },
             components = {
               BoxCollider { trigger = true, size = { pit.to[1] - pit.from[1], 2, pit.to[2] - pit.from[2] } },
               FailTrigger { delay = 0.5 },
             } },
  }) } },
  vehicles = { truck },
  steps = {
    level.park { vehicle = truckSkin, position = { 0, 0, 88 }, extra = { 1, 0, 1.5 }, camera = "EuroTruck1",
                 task = "ReachGreenArea" },
  },
}
