-- The tow bar's mount under the pickup's rear bumper: a receiver box bolted to the chassis, with a pin through it.
local palette = require "palette"
local parts = require "vehicle_parts"

return parts.model {
  parts.box { center = { 0, 0, 0.15 }, size = { 0.34, 0.2, 0.36 }, bevel = 0.03, color = palette.ink },
  parts.box { center = { 0, 0, -0.02 }, size = { 0.2, 0.16, 0.08 }, bevel = 0.02, color = palette.slate },
  parts.lathe { profile = { { 0.035, -0.13 }, { 0.035, 0.13 } }, segments = 8, rotation = { 0, 0, 90 },
                position = { 0, 0, 0.15 }, color = palette.chrome, finish = "gloss" },
}
