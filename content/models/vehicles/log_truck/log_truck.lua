-- The log truck's body: a forest-green cab with a cream roof, the crane's platform behind it and a bed of log stakes
-- over two rear axles. Its wheels are truck_wheel; the crane's parts are the other models here.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/log_truck")())
