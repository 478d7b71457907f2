-- The bulldozer's blade with its end bits, push arms and lift cylinders, in the body's space.
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/bulldozer_blade")())
