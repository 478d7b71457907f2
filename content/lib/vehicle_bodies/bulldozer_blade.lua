-- The bulldozer's blade on its arms, in the body's space: a curved moldboard across the front with its steel cutting
-- edge, end bits turned forward at both ends so that what it pushes stays in front of it, ribs on its back, the two
-- push arms back to the track frames and the lift cylinders down from the hood.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").bulldozer

local paint = palette.yellow
local b = dims.blade

return function()
  local z, y0, h, w = b.z, b.lift, b.height, b.width
  -- The moldboard's side outline, rear bottom round over the top to the front bottom: a curve that rolls what it
  -- pushes forward.
  local board = {
    { z - 0.18, y0 + 0.06, 0 }, { z - 0.3, y0 + h * 0.45, 0.25 }, { z - 0.2, y0 + h, 0.04 },
    { z - 0.06, y0 + h + 0.02, 0.02 }, { z - 0.1, y0 + h * 0.55, 0.3 }, { z + 0.02, y0 + 0.12, 0.02 },
  }
  local g = {
    parts.profile { points = board, width = w, bevel = 0.03, color = paint, finish = "gloss" },
    parts.box { center = { 0, y0 + 0.05, z - 0.04 }, size = { w - 0.04, 0.1, 0.1 }, color = palette.steel,
                finish = "gloss" },
  }
  for _, side in ipairs { -1, 1 } do
    -- End bits, turned in from the blade's ends.
    g[#g + 1] = placing.place({ position = { side * (w / 2 - 0.05), y0 + h * 0.45, z + 0.08 },
                                rotation = { 0, side * 14, 0 } },
                              { parts.box { size = { 0.06, h * 0.8, 0.42 }, color = paint } })
    -- The push arm back to the frame, and the lift cylinder down from the hood: a dark barrel over a chrome rod.
    local p = b.armPivot
    g[#g + 1] = parts.tube { path = { { side * p[1], p[2], p[3] }, { side * 1.0, y0 + 0.35, z - 0.3 } }, radius = 0.1,
                             sides = 8, color = parts.shade(paint, 0.85) }
    g[#g + 1] = parts.tube { path = { { side * 0.82, 1.55, 0.95 }, { side * 0.86, 1.2, 1.6 } }, radius = 0.08,
                             sides = 8, color = palette.ink }
    g[#g + 1] = parts.tube { path = { { side * 0.86, 1.2, 1.6 }, { side * 0.88, y0 + h * 0.6, z - 0.3 } },
                             radius = 0.045, sides = 8, color = palette.chrome, finish = "gloss" }
  end
  for _, rx in ipairs { -1.1, -0.4, 0.4, 1.1 } do
    g[#g + 1] = parts.box { center = { rx, y0 + h * 0.45, z - 0.33 }, size = { 0.06, h * 0.7, 0.14 },
                            color = parts.shade(paint, 0.85) }
  end
  return g
end
