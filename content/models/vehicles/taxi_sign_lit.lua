-- The taxi's roof sign, lit: a glowing box a little larger than the sign of the taxi's body, drawn over it while
-- the sign is on.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model { parts.box { size = { 0.8, 0.32, 0.32 }, bevel = 0.06, color = palette.lamp, finish = "glow" } }
