-- The semi-trailer's landing stand: two legs on feet, joined by a brace, that slide in the trailer's sleeves. The
-- origin is where the feet stand on the ground when the stand is down; coupled, it rises out of the way.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"

return parts.model {
  placing.both(function()
    return {
      parts.box { center = { 0.72, 0.52, 0 }, size = { 0.1, 0.9, 0.1 }, color = palette.steel, finish = "gloss" },
      parts.box { center = { 0.72, 0.04, 0 }, size = { 0.3, 0.08, 0.32 }, bevel = 0.02, color = palette.slate },
    }
  end),
  parts.tube { path = { { 0.7, 0.3, 0 }, { -0.7, 0.62, 0 } }, radius = 0.03, color = palette.slate },
  parts.tube { path = { { -0.7, 0.3, 0 }, { 0.7, 0.62, 0 } }, radius = 0.03, color = palette.slate },
}
