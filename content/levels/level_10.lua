-- Level 10, unloading: the log truck comes into the yard with three birch logs on its bed; lift them off one by one
-- and lay them in the white zone by the sawmill's stacks, on the truck's left.
local cargo = require "cargo"
local fleet = require "fleet"
local level = require "level"
local yard = require "log_yard"
local dims = require("vehicle_dimensions").logTruck

local at = { 0, 0.05, 0 }
local truck, truckSkin = fleet.logTruck { position = at }

-- The logs ride on the bed, across the bunks; the bed's zone holds them and they lie in the scene beside it.
local bedAt = { at[1], at[2] + dims.deck + 0.02, at[3] - 2.7 }
local logs = cargo.row { load = "birch", count = 3, at = bedAt, yaw = 90, across = true, gap = 0.16 }
local bed = cargo.zone { name = "Bed", role = "source", at = { 0, dims.deck, -2.7 }, yaw = 90, size = { 5.0, 2.2 },
                         items = logs, kerbLayer = "Vehicle" }
truckSkin.children[#truckSkin.children + 1] = bed

local stack = cargo.zone { name = "Stack", role = "target", at = { at[1] - 6.4, 0, at[3] - 1.0 }, yaw = 90,
                           size = { 5.2, 3.0 }, drop = "OnNearestPoint",
                           points = { { 0, -0.85 }, { 0, 0 }, { 0, 0.85 } } }

local place = { yard.place {}, stack }
for _, log in ipairs(logs) do place[#place + 1] = log end
-- The hook works 5 m up all over the apron.
place[#place + 1] = cargo.heightSurface { at = { at[1], 5, at[3] }, size = { 30, 30 } }

return level.scene {
  name = "Level10", seconds = 120,
  place = place,
  vehicles = { truck },
  steps = {
    level.transfer { vehicle = truckSkin, from = bed, into = stack, count = 3, task = "UnloadTruck" },
  },
}
