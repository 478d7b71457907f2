-- The picture of the tow truck on the interface: its body and wheels, and its boom at rest as it stands in the game,
-- facing the bed with the jaw frame hanging over it.
local crane = require "vehicle_bodies/log_crane"
local parts = require "vehicle_parts"
local dimensions = require "vehicle_dimensions"
local placing = require "placing"
local tow = require "vehicle_bodies/tow_truck"

local function group(...)
  local out = {}
  for _, list in ipairs { ... } do
    for _, shape in ipairs(list) do out[#out + 1] = shape end
  end
  return out
end

-- The frame: its spine, a cross bar at each end and a jaw on its ram under each end of a bar.
local frame = dimensions.towTruck.frame
local bars = {}
for _, z in ipairs { frame.size[2] / 2, -frame.size[2] / 2 } do
  bars[#bars + 1] = placing.place({ position = { 0, -0.12, z } }, tow.frame.bar(frame.size[1] + 0.9))
  for _, side in ipairs { -1, 1 } do
    local jaw = tow.frame.jaw()
    if side < 0 then placing.mirror(jaw) end
    bars[#bars + 1] = placing.place({ position = { side * frame.size[1] / 2, -0.32, z } },
                                    group(tow.frame.slider(), placing.place({ position = { 0, -0.5, 0 } }, jaw)))
  end
end
local carriage = group(tow.frame.spine(frame.size[2] + 0.3), table.unpack(bars))
local head = group(crane.grapple_head(), placing.place({ position = { 0, -frame.drop, 0 } }, carriage))
local hanging = group(crane.rope(), placing.place({ position = { 0, -1, 0 } }, head))
local finish = group(crane.end_piece(), placing.place({ position = { 0, -0.45, 0 } }, hanging))
local tip = group(crane.boom_tip(), placing.place({ position = { 0, 0, 0.5 } }, finish))
local second = group(crane.boom_outer(), placing.place({ position = { 0, 0, 1.6 } }, crane.telescope()),
                     placing.place({ position = { 0, 0, 2.6 } }, tip))
local first = group(crane.boom_main(), placing.place({ position = { 0, 3, 0 }, rotation = { -20, 0, 0 } }, second))
local arm = group(crane.turntable(),
                  placing.place({ position = dimensions.logTruck.arm.firstBone, rotation = { 20, 0, 0 } }, first))

local resting = { position = dimensions.logTruck.crane, rotation = { 0, 180, 0 } }
local shapes = { tow.truck(), placing.place(resting, arm) }
for _, at in ipairs(dimensions.towTruck.wheels) do
  local wheel = require("vehicle_bodies/truck_wheel")()
  if at.mirrored then placing.mirror(wheel) end
  shapes[#shapes + 1] = placing.place({ position = at.position }, wheel)
end
return parts.model(shapes)
