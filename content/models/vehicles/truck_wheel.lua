-- A truck's wheel, for the tractor unit and the semi-trailer: a wide tyre on a chrome rim.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/truck_wheel")())
