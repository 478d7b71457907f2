-- The pickup's wheel: a wide knobbly tyre on a steel rim.
local palette = require "palette"
local parts = require "vehicle_parts"
local dims = require("vehicle_dimensions").pickup

return parts.model(parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, rim = palette.steel,
                                 hub = palette.chrome, knobs = 12 })
