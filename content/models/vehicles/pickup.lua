-- A pickup: a teal cab with white stripes on its bonnet, an open bed with a roll bar, lamps on the roof rack and
-- knobbly tyres (pickup_wheel).
local parts = require "vehicle_parts"

return parts.model(require("vehicle_bodies/pickup")())
