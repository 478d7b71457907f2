-- The light bar's red lamp, lit: a glowing dome over the dim lens of police_car, round, so that it looks the same
-- whichever way the car faces as its flash emits it.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model { parts.lathe { profile = { { 0.2, -0.09 }, { 0.2, 0.05 }, { 0.14, 0.16 }, { 0, 0.19 } },
                                   segments = 14, color = palette.red, finish = "glow" } }
