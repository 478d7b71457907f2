-- The fire truck's light bar, its blue lamp lit: a glowing dome over the dim lens of fire_truck, round, so that it
-- looks the same whichever way the truck faces as its flash emits it.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model { parts.lathe { profile = { { 0.2, -0.08 }, { 0.2, 0.04 }, { 0.14, 0.13 }, { 0, 0.15 } },
                                   segments = 14, color = palette.blue, finish = "glow" } }
