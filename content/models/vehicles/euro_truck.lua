-- The tractor unit: a red truck with a long bonnet, white stripes over its roof fairing, a sleeper cab, twin chrome
-- stacks and two rear axles under the fifth wheel that the semi-trailer couples to. Its wheels are truck_wheel.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/euro_truck")())
