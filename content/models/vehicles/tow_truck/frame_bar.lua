-- One of the jaw frame's cross bars, front or rear, along x.
local parts = require "vehicle_parts"
local tow = require "vehicle_bodies/tow_truck"

return parts.model(tow.frame.bar(require("vehicle_dimensions").towTruck.frame.size[1] + 0.9))
