-- A wheel of the grain tractor and its trailer, scaled by fleet.grainTractor to each axle: a knobbly tyre on a
-- white rim.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model(parts.wheel { radius = 0.5, width = 0.4, rim = palette.white, knobs = 12 })
