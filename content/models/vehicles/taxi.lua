-- The taxi: a yellow saloon with a chequered band and a roof sign. Its wheels are car_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/taxi")())
