-- A car's wheel, for the car, the police car and other small vehicles: chrome rim, oversize tyre.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/car_wheel")())
