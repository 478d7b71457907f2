-- A plain shell just over the semi-trailer's box, for the coupling flash to draw on; it is drawn clear otherwise.
local dims = require("vehicle_dimensions").semiTrailer
local pin = dims.kingPin

return Model { shapes = { Box { center = { 0, 2.15, pin[3] - 2.6 }, size = { 2.5, 1.85, 6.2 }, bevel = 0.12,
                                color = "FFFFFF" } } }
