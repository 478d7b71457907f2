-- The forklift's small rear wheel, which steers: a solid tyre on a yellow rim.
-- A builder: each call gives a fresh wheel.
local palette = require "palette"
local parts = require "vehicle_parts"
local rear = require("vehicle_dimensions").forklift.wheels[4]

return function()
  return parts.wheel { radius = rear.radius, width = rear.width, rim = palette.yellow, hub = palette.ink,
                       rimShare = 0.6, spokes = 4 }
end
