-- Level 9, the log truck's loader: three pine logs lie in the yard's yellow zone beside the truck; swing the
-- grapple over each, take it and lay it on the truck's own bed, side by side across the bunks.
local cargo = require "cargo"
local fleet = require "fleet"
local level = require "level"
local yard = require "log_yard"

local at = { 0, 0.05, 0 }
local truck, truckSkin = fleet.logTruck { position = at }
local dims = require("vehicle_dimensions").logTruck

-- The bed's zone rides on the truck: its width runs along the truck, and its three places lie across the bunks.
local bed = cargo.zone { name = "Bed", role = "target", at = { 0, dims.deck, -2.7 }, yaw = 90, size = { 5.0, 2.2 },
                         drop = "OnNearestPoint", points = { { 0, -0.66 }, { 0, 0 }, { 0, 0.66 } },
                         kerbLayer = "Vehicle" }
truckSkin.children[#truckSkin.children + 1] = bed

local logs = cargo.row { load = "pine", count = 3, at = { at[1] + 6.2, 0, at[3] - 2.2 }, yaw = 90, across = true }
local pile = cargo.zone { name = "Pile", role = "source", at = { at[1] + 6.2, 0, at[3] - 2.2 }, yaw = 90,
                          size = { 5.2, 2.8 }, items = logs }

local place = { yard.place {} }
place[#place + 1] = pile
for _, log in ipairs(logs) do place[#place + 1] = log end
-- The hook works 5 m up all over the apron.
place[#place + 1] = cargo.heightSurface { at = { at[1], 5, at[3] }, size = { 30, 30 } }

return level.scene {
  name = "Level09", seconds = 120,
  place = place,
  vehicles = { truck },
  steps = {
    level.transfer { vehicle = truckSkin, from = pile, into = bed, count = 3, task = "LoadTruck" },
  },
}
