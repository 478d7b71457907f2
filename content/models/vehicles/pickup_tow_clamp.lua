-- The tow bar's clamp, which grips a car under its front bumper: a crossbar with two padded jaws that curl back round
-- the bumper (towards -z), and a socket at the front (+z) where the beam meets it. Its origin is the grip point.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"

return parts.model {
  parts.box { center = { 0, 0, 0.06 }, size = { 1.3, 0.1, 0.12 }, bevel = 0.02, color = palette.yellow,
              finish = "gloss" },
  parts.box { center = { 0, 0, 0.17 }, size = { 0.18, 0.16, 0.16 }, bevel = 0.03, color = palette.slate },
  parts.box { center = { 0, 0.09, 0.17 }, size = { 0.08, 0.04, 0.08 }, color = palette.orange, finish = "glow" },
  placing.both(function()
    return {
      parts.box { center = { 0.6, 0.08, 0.02 }, size = { 0.1, 0.24, 0.1 }, color = palette.yellow, finish = "gloss" },
      parts.box { center = { 0.6, 0.2, -0.08 }, size = { 0.12, 0.06, 0.28 }, bevel = 0.02, color = palette.ink },
      parts.box { center = { 0.6, -0.04, -0.1 }, size = { 0.12, 0.05, 0.3 }, bevel = 0.02, color = palette.ink },
      parts.box { center = { 0.3, 0, 0.06 }, size = { 0.1, 0.105, 0.125 }, color = palette.ink },
    }
  end),
}
