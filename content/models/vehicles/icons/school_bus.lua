-- The picture of the school bus on the interface, wheels and door all.
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").schoolBus

local group = { require("vehicle_bodies/school_bus")() }
for _, at in ipairs(dims.wheels) do
  local wheel = require("vehicle_bodies/city_bus_wheel")()
  if at.mirrored then placing.mirror(wheel) end
  group[#group + 1] = placing.place({ position = at.position }, wheel)
end
for _, door in ipairs(dims.doors) do
  for side = -1, 1, 2 do
    group[#group + 1] = placing.place({ position = { dims.width / 2 + 0.005, 1.4, door.z + side * door.width / 4 } },
                                      require("vehicle_bodies/city_bus_door")(door.width / 2))
  end
end
return parts.model(group)
