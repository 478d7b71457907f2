-- A broken-down car waiting for a tow: the hatchback in faded plum, its bonnet propped open. Its wheels are car_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/broken_car")())
