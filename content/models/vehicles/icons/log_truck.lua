-- The picture of the log truck on the interface: its body and wheels, and its loader crane at rest as it stands in
-- the game, facing the bed with the grapple hanging over the bunks.
local crane = require "vehicle_bodies/log_crane"
local parts = require "vehicle_parts"
local dimensions = require "vehicle_dimensions"
local placing = require "placing"

local function group(...)
  local out = {}
  for _, list in ipairs { ... } do
    for _, shape in ipairs(list) do out[#out + 1] = shape end
  end
  return out
end

local head = group(crane.grapple_head(), placing.place({ position = dimensions.logTruck.arm.jawPivot }, crane.jaw()))
local hanging = group(crane.rope(), placing.place({ position = { 0, -1, 0 } }, head))
local finish = group(crane.end_piece(), placing.place({ position = { 0, -0.45, 0 } }, hanging))
local tip = group(crane.boom_tip(), placing.place({ position = { 0, 0, 0.5 } }, finish))
local second = group(crane.boom_outer(), placing.place({ position = { 0, 0, 1.6 } }, crane.telescope()),
                     placing.place({ position = { 0, 0, 2.6 } }, tip))
local first = group(crane.boom_main(), placing.place({ position = { 0, 3, 0 }, rotation = { -20, 0, 0 } }, second))
local arm = group(crane.turntable(),
                  placing.place({ position = dimensions.logTruck.arm.firstBone, rotation = { 20, 0, 0 } }, first))

local resting = { position = dimensions.logTruck.crane, rotation = { 0, 180, 0 } }
local shapes = { require("vehicle_bodies/log_truck")(), placing.place(resting, arm) }
for _, at in ipairs(dimensions.logTruck.wheels) do
  local wheel = require("vehicle_bodies/truck_wheel")()
  if at.mirrored then placing.mirror(wheel) end
  shapes[#shapes + 1] = placing.place({ position = at.position }, wheel)
end
return parts.model(shapes)
