-- The picture of the combine harvester on the interface: the body on its wheels, the header lowered before it with
-- its reel, and the tube folded along its side.
local harvester = require "vehicle_bodies/harvester"
local dims = require("vehicle_dimensions").harvester
local parts = require "vehicle_parts"
local placing = require "placing"

local group = { harvester.body() }
for _, at in ipairs(dims.wheels) do
  local wheel = harvester.wheel()
  if at.mirrored then placing.mirror(wheel) end
  group[#group + 1] = placing.place({ position = at.position }, wheel)
end
local h = dims.header
group[#group + 1] = placing.place({ position = h.pivot, rotation = { h.lowered, 0, 0 } }, {
  harvester.header(), placing.place({ position = h.reel }, harvester.reel()),
})
group[#group + 1] = placing.place({ position = dims.tube }, harvester.tube())
group[#group + 1] = placing.place({ position = dims.door }, harvester.door())
return parts.model(group)
