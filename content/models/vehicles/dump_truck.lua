-- The dump truck: an orange cab over the front axle with a white roof and a beacon, a dark frame with two rear axles,
-- and fuel tanks at its sides. The yellow tipping body is dump_truck_body, hinged at the rear of the frame; the wheels
-- are dump_truck_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/dump_truck")())
