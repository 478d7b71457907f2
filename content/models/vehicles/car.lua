-- The player's first car: a round little hatchback, coral with a white roof. Its wheels are car_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/car")())
