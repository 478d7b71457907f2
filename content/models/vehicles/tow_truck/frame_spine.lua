-- The jaw frame's spine, along z under the boom's rotator.
local parts = require "vehicle_parts"
local tow = require "vehicle_bodies/tow_truck"

return parts.model(tow.frame.spine(require("vehicle_dimensions").towTruck.frame.size[2] + 0.3))
