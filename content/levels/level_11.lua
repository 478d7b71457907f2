-- Level 11, sorting at the port: crates of carrots and of tomatoes have come off the ship onto the apron behind the
-- log truck; lift each into the bin of its crop, the carrots' orange bin on the truck's left and the tomatoes' red
-- one on its right.
local cargo = require "cargo"
local fleet = require "fleet"
local level = require "level"
local port = require "port"

local at = { -14, 0.05, 71 }
local truck, truckSkin = fleet.logTruck { position = at }

local crates = {}
for i, crop in ipairs { "carrots", "tomatoes", "tomatoes", "carrots" } do
  local x, z = (i % 2 == 0) and 0.75 or -0.75, i <= 2 and -0.55 or 0.55
  crates[i] = cargo.item { load = crop, at = { at[1] + x, 0, at[3] - 8.4 + z } }
end
local pile = cargo.zone { name = "Pallet", role = "source", at = { at[1], 0, at[3] - 8.4 }, size = { 3.6, 3.0 },
                          items = crates }
local function bin(name, crop, x)
  return cargo.zone { name = name, sorts = crop, at = { at[1] + x, 0, at[3] - 3.2 }, size = { 2.8, 2.8 },
                      drop = "OnNearestPoint", points = { { -0.7, -0.6 }, { 0.7, -0.6 }, { -0.7, 0.6 }, { 0.7, 0.6 } } }
end
local carrots, tomatoes = bin("CarrotBin", "BoxWithCarrot", -6), bin("TomatoBin", "BoxWithTomato", 6)

local place = { port.place {}, pile, carrots, tomatoes }
for _, crate in ipairs(crates) do place[#place + 1] = crate end
-- The hook works 5 m up all over the apron.
place[#place + 1] = cargo.heightSurface { at = { at[1], 5, at[3] }, size = { 30, 30 } }

return level.scene {
  name = "Level11", seconds = 150,
  place = place,
  vehicles = { truck },
  steps = {
    level.sort { vehicle = truckSkin, from = { pile }, into = { carrots, tomatoes }, count = 4, task = "SortGoods",
                 camera = "LogTruck2" },
  },
}
