-- The semi-trailer: a white box van with red rails and posts, yellow and orange stripes down its sides, a sun on its
-- roof and rear doors. Its king pin sits under the front; the landing stand's legs slide in the sleeves here (the
-- moving part is semi_trailer_landing_stand). Its wheels are truck_wheel.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").semiTrailer

local paint, accent = palette.white, palette.red
local half = 3.06  -- half the box's length
local pin, stand = dims.kingPin, dims.landingStand.position
local back = -half - 0.03

local function sun()
  local group = {
    parts.face { points = parts.rect(1.1, 1.1, 0.55), segments = 5, center = { 0, 3.05, 0 }, facing = "up",
                 color = palette.yellow },
  }
  for i = 0, 9 do
    local a = i * math.pi / 5
    local function at(reach, side)
      return { reach * math.cos(a) - side * math.sin(a), reach * math.sin(a) + side * math.cos(a) }
    end
    group[#group + 1] = parts.face { points = { at(0.63, -0.12), at(0.63, 0.12), at(0.9, 0) },
                                     center = { 0, 3.05, 0 }, facing = "up", color = palette.orange }
  end
  return group
end

return parts.model {
  parts.shadow { width = 2.0, length = 5.8, opacity = 0.4 },
  parts.box { center = { 0, 2.14, 0 }, size = { 2.4, 1.79, 2 * half }, bevel = 0.12, color = paint, finish = "gloss" },
  parts.box { center = { 0, 1.27, 0 }, size = { 2.48, 0.2, 2 * half + 0.06 }, bevel = 0.05, color = accent,
              finish = "gloss" },
  parts.box { center = { 0, 1.03, -1.17 }, size = { 1.25, 0.45, 3.6 }, color = palette.ink },
  -- Rails round the roof, posts at the corners and stripes along the sides.
  placing.both(function()
    local group = {
      parts.box { center = { 1.15, 3.0, 0 }, size = { 0.17, 0.14, 2 * half }, bevel = 0.05, color = accent,
                  finish = "gloss" },
      parts.box { center = { 1.2, 1.54, 0 }, size = { 0.03, 0.18, 2 * half - 0.3 }, color = palette.yellow },
      parts.box { center = { 1.2, 1.73, 0 }, size = { 0.03, 0.125, 2 * half - 0.3 }, color = palette.orange },
      parts.box { center = { 1.13, 0.85, 0.09 }, size = { 0.08, 0.36, 1.35 }, bevel = 0.03, color = palette.steel,
                  finish = "gloss" },
      parts.box { center = { 0.95, 0.49, -2.75 }, size = { 0.6, 0.62, 0.05 }, color = palette.ink },
      -- Rear doors: a pair, each with a lock bar, hinges and stripes; lamps below them.
      parts.box { center = { 0.55, 2.14, back }, size = { 1.02, 1.48, 0.06 }, bevel = 0.02, color = paint,
                  finish = "gloss" },
      parts.tube { path = { { 0.24, 1.38, back - 0.05 }, { 0.24, 2.9, back - 0.05 } }, radius = 0.035,
                   color = palette.steel },
      parts.box { center = { 0.55, 1.54, back - 0.02 }, size = { 1.02, 0.18, 0.03 }, color = palette.yellow },
      parts.box { center = { 0.55, 1.73, back - 0.02 }, size = { 1.02, 0.125, 0.03 }, color = palette.orange },
      parts.box { center = { 0.98, 2.05, back - 0.03 }, size = { 0.26, 0.08, 0.05 }, color = palette.steel },
      parts.box { center = { 0.98, 2.63, back - 0.03 }, size = { 0.26, 0.08, 0.05 }, color = palette.steel },
      parts.lamp_block { center = { 0.9, 0.96, back - 0.05 }, size = { 0.42, 0.22, 0.1 }, bevel = 0.04 },
      parts.lamp_block { center = { 0.55, 0.96, back - 0.05 }, size = { 0.2, 0.22, 0.1 }, bevel = 0.04,
                         color = parts.amber },
      -- The landing stand's sleeves and its brace; the crank on the right.
      parts.box { center = { 0.72, 1.0, stand[3] }, size = { 0.16, 0.44, 0.16 }, color = palette.slate },
      parts.box { center = { 0.72, 1.13, stand[3] - 0.18 }, size = { 0.06, 0.12, 0.5 }, color = palette.slate },
    }
    for _, z in ipairs({ half - 0.05, -half + 0.05 }) do
      group[#group + 1] = parts.box { center = { 1.15, 2.14, z }, size = { 0.17, 1.79, 0.17 }, bevel = 0.05,
                                      color = accent, finish = "gloss" }
    end
    return group
  end),
  parts.tube { path = { { 0.72, 0.92, stand[3] }, { -0.72, 0.92, stand[3] } }, radius = 0.04, color = palette.slate },
  parts.tube { path = { { 0.8, 1.0, stand[3] }, { 0.95, 1.0, stand[3] }, { 0.95, 0.75, stand[3] + 0.05 } },
               radius = 0.03, color = palette.steel },
  parts.box { center = { 0, 3.0, half - 0.05 }, size = { 2.4, 0.14, 0.17 }, bevel = 0.05, color = accent,
              finish = "gloss" },
  parts.box { center = { 0, 3.0, -half + 0.05 }, size = { 2.4, 0.14, 0.17 }, bevel = 0.05, color = accent,
              finish = "gloss" },
  (function()
    local ribs = {}
    for _, z in ipairs({ 2.52, 2.07, 1.62, -1.62, -2.07, -2.52 }) do
      ribs[#ribs + 1] = parts.box { center = { 0, 3.04, z }, size = { 2.2, 0.05, 0.13 }, bevel = 0.02,
                                    color = parts.shade(paint, 0.93), finish = "gloss" }
    end
    return ribs
  end)(),
  sun(),
  -- Rear bumper, underrun bar and plate.
  parts.box { center = { 0, 0.96, -half + 0.08 }, size = { 2.4, 0.32, 0.2 }, bevel = 0.04, color = palette.slate },
  parts.box { center = { 0, 0.59, back }, size = { 2.2, 0.14, 0.14 }, bevel = 0.04, color = palette.chrome,
              finish = "gloss" },
  parts.box { center = { 0, 0.96, back - 0.05 }, size = { 0.5, 0.2, 0.03 }, color = palette.white },
  -- The coupler plate under the front and the king pin in it.
  parts.box { center = { 0, pin[2] + 0.06, pin[3] - 0.1 }, size = { 1.3, 0.1, 1.2 }, color = palette.slate },
  parts.lathe { profile = { { 0.06, 0 }, { 0.06, 0.05 }, { 0.09, 0.05 }, { 0.09, 0.07 } }, segments = 8,
                color = palette.steel, position = { pin[1], pin[2] - 0.06, pin[3] } },
}
