-- The tilting rear part of the car carrier's upper deck: a plate with its wheel tracks and blue side beams. Its origin
-- is the hinge at its front end, on its top face; it runs back along -z.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").carCarrier

local l = dims.upper.hinge - dims.upper.back
return parts.model {
  parts.box { center = { 0, -0.05, -l / 2 }, size = { dims.deck.width - 0.06, 0.1, l },
              color = parts.shade(palette.steel, 0.85) },
  placing.both(function()
    return {
      parts.box { center = { 0.8, 0.004, -l / 2 }, size = { 0.62, 0.01, l - 0.1 },
                  color = parts.shade(palette.slate, 1.15) },
      parts.box { center = { 1.22, -0.02, -l / 2 }, size = { 0.1, 0.22, l }, bevel = 0.03, color = palette.blue,
                  finish = "gloss" },
      parts.box { center = { 1.275, -0.02, -l / 2 }, size = { 0.01, 0.06, l - 0.2 }, color = palette.yellow },
    }
  end),
}
