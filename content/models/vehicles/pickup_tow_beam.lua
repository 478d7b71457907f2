-- The tow bar's beam: a square steel tube one metre long from its hitch end (the origin) along +z, striped in the
-- bar's yellow and ink, which the bar stretches along z to reach its clamp; a hydraulic ram rides along its top.
local palette = require "palette"
local parts = require "vehicle_parts"

local shapes = {
  parts.box { center = { 0, 0, 0.5 }, size = { 0.12, 0.12, 1 }, bevel = 0.02, color = palette.yellow,
              finish = "gloss" },
  parts.box { center = { 0, 0.075, 0.5 }, size = { 0.05, 0.04, 0.92 }, color = palette.chrome, finish = "gloss" },
}
for i = 0, 3 do
  shapes[#shapes + 1] = parts.box { center = { 0, 0, 0.14 + i * 0.24 }, size = { 0.125, 0.125, 0.08 },
                                    color = palette.ink }
end
return parts.model(shapes)
