-- The dump truck's wheel: a knobbly tyre on a yellow rim.
local palette = require "palette"
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").dumpTruck

return parts.model(parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, rim = palette.yellow,
                                 hub = palette.chrome, knobs = 12 })
