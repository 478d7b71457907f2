-- The light bar's blue lamp, lit: as police_car_lamp_red.
local parts = require "vehicle_parts"

return parts.model { parts.lathe { profile = { { 0.2, -0.09 }, { 0.2, 0.05 }, { 0.14, 0.16 }, { 0, 0.19 } },
                                   segments = 14, color = "4FA3FF", finish = "glow" } }
