-- The picture of the forklift on the interface: its body, its fork carriage down on the mast and its four wheels,
-- the small rear ones where the rig puts them.
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").forklift

local shapes = { require("vehicle_bodies/forklift")(),
                 placing.place({ position = dims.carriage }, require("vehicle_bodies/forklift_carriage")()) }
for _, at in ipairs(dims.wheels) do
  local wheel = require("vehicle_bodies/" .. (at.model or "forklift_wheel"))()
  if at.mirrored then placing.mirror(wheel) end
  shapes[#shapes + 1] = placing.place({ position = at.position }, wheel)
end
return parts.model(shapes)
