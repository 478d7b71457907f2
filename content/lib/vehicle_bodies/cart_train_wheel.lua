-- The cart train's wheel: a small tyre on a red rim with a cream hub, the tractor's a little larger.
-- A builder: `radius` and `width` say which; each call gives a fresh wheel.
local palette = require "palette"
local parts = require "vehicle_parts"

return function(radius, width)
  return parts.wheel { radius = radius, width = width, rim = palette.red, hub = palette.cream, rimShare = 0.62,
                       spokes = 6 }
end
