-- Level 12, sorting the wood: pine and birch logs lie mixed in the yard's yellow zone behind the truck; lift each
-- into the bin of its wood, the pine on the truck's left and the birch on its right. Only the bin for the log in the
-- grapple lights up, and the footprint turns red over the other.
local cargo = require "cargo"
local fleet = require "fleet"
local level = require "level"
local yard = require "log_yard"

local at = { 0, 0.05, 0 }
local truck, truckSkin = fleet.logTruck { position = at }

local mixed = {}
for i, wood in ipairs { "pine", "birch", "birch", "pine" } do
  mixed[i] = cargo.item { load = wood, at = { at[1] + (i - 2.5) * 0.72, 0, at[3] - 8.2 }, yaw = 90 }
end
local pile = cargo.zone { name = "Pile", role = "source", at = { at[1], 0, at[3] - 8.2 }, yaw = 90,
                          size = { 5.0, 3.6 }, items = mixed }
local function bin(name, wood, x)
  return cargo.zone { name = name, sorts = wood, at = { at[1] + x, 0, at[3] - 3.5 }, yaw = 90, size = { 5.0, 2.6 },
                      drop = "OnNearestPoint", points = { { 0, -0.7 }, { 0, 0 }, { 0, 0.7 } } }
end
local pines, birches = bin("PineBin", "SpruceLog", -6.2), bin("BirchBin", "BirchLog", 6.2)

local place = { yard.place {}, pile, pines, birches }
for _, log in ipairs(mixed) do place[#place + 1] = log end
-- The hook works 5 m up all over the apron.
place[#place + 1] = cargo.heightSurface { at = { at[1], 5, at[3] }, size = { 30, 30 } }

return level.scene {
  name = "Level12", seconds = 150,
  place = place,
  vehicles = { truck },
  steps = {
    level.sort { vehicle = truckSkin, from = { pile }, into = { pines, birches }, count = 4, task = "SortGoods" },
  },
}
