-- The picture of the truck crane on the interface: the carrier on its wheels, the turntable, and the boom laid
-- forward over the cab with its hook, as it drives.
local crane = require "vehicle_bodies/car_crane"
local dims = require("vehicle_dimensions").carCrane
local parts = require "vehicle_parts"
local placing = require "placing"

local group = { crane.carrier() }
for _, at in ipairs(dims.wheels) do
  local wheel = require("vehicle_bodies/truck_wheel")()
  if at.mirrored then placing.mirror(wheel) end
  group[#group + 1] = placing.place({ position = at.position }, wheel)
end
local t, p, boom = dims.turntable, dims.pivot, dims.boom
local pivot = { t[1] + p[1], t[2] + p[2], t[3] + p[3] }
local tipEnd = boom.tip.length + boom.head
group[#group + 1] = placing.place({ position = t }, crane.turntable())
group[#group + 1] = placing.place({ position = pivot, rotation = { boom.restPitch, 0, 0 } }, {
  crane.boomBase(),
  placing.place({ position = { 0, 0, boom.second.z } }, crane.boomSecond()),
  placing.place({ position = { 0, 0, boom.third.z } }, crane.boomThird()),
  placing.place({ position = { 0, 0, boom.tip.z } }, {
    crane.boomTip(),
    placing.place({ position = { 0, -boom.hookDrop, tipEnd } }, {
      crane.rope(), placing.place({ position = { 0, -boom.rope, 0 } }, crane.hook()),
    }),
  }),
})
for _, z in ipairs(dims.outriggers.z) do
  for _, side in ipairs({ -1, 1 }) do
    local out = dims.outriggers
    group[#group + 1] = placing.place(
      { position = { side * out.halfWidth, out.y, z }, rotation = { 0, side > 0 and 180 or 0, 0 } },
      { crane.outriggerBeam(), placing.place({ position = { -0.04, -out.footDrop, 0 } }, crane.outriggerLeg()) })
  end
end
return parts.model(group)
