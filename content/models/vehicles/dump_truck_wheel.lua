-- The dump truck's wheel: a knobbly tyre on a yellow rim.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/dump_truck_wheel")())
