-- The tractor unit: a red truck with a long bonnet, white stripes over its roof fairing, a sleeper cab, twin chrome
-- stacks and two rear axles under the fifth wheel that the semi-trailer couples to. Its wheels are truck_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local skinning = require "skin_details"
local dims = require("vehicle_dimensions").euroTruck

local paint, accent  -- the look's colours, set by each call
local front, r = dims.wheelbase / 2, dims.tyreRadius
local nose = front + 0.85
local cabBack, cabFront = -0.6, 1.35  -- the cab's box, behind the bonnet
local coupling = dims.fifthWheel

return function(look)
  look = look or {}
  paint, accent = look.paint or palette.red, look.accent or palette.white
  return skinning.dress({
    parts.shadow { width = 2.0, length = 5.6 },
    -- The bonnet, its stripes, its vents and the big fenders over the front wheels.
    parts.profile { points = { { front - 0.63, 0.71, 0 }, { front - 0.63, 1.79, 0 }, { front + 0.83, 1.66, 0.25 },
                               { nose, 0.71, 0 } },
                    width = 1.62, bevel = 0.15, color = paint, finish = "gloss" },
    placing.both(function()
      return parts.box { center = { 0.2, 0, 0 }, size = { 0.2, 0.02, 1.3 }, position = { 0, 1.74, front + 0.05 },
                         rotation = { 4.9, 0, 0 }, color = accent, finish = "gloss" }
    end),
    parts.fender { z = front, axleHeight = r, inner = 0.57, thickness = 0.14, x = 0.98, width = 0.62, drop = 0.05,
                   color = paint },
    parts.grille { center = { 0, 1.18, nose - 0.01 }, width = 1.1, height = 0.82, bars = 4 },
    parts.bumper { z = nose + 0.02, y = 0.55, width = 2.5, height = 0.32, depth = 0.36, bevel = 0.11,
                   color = palette.chrome, plateColor = palette.yellow },
    placing.both(function()
      local group = {
        parts.lamp { position = { 1.0, 0.96, front + 0.6 }, radius = 0.16 },
        parts.lamp_block { center = { 1.0, 1.25, front + 0.13 }, size = { 0.14, 0.09, 0.18 }, color = parts.amber },
        parts.box { center = { 1.14, 1.3, 0.44 }, size = { 0.04, 0.06, 0.22 }, color = palette.chrome,
                    finish = "gloss" },
        parts.box { center = { 1.15, 0.54, 0.81 }, size = { 0.36, 0.11, 0.75 }, bevel = 0.04, color = palette.steel,
                    finish = "gloss" },
      }
      for i = 0, 2 do
        group[#group + 1] = parts.box { center = { 0.81, 1.43, front - 0.33 + i * 0.14 }, size = { 0.02, 0.23, 0.05 },
                                        color = parts.shade(paint, 0.55) }
      end
      return group
    end),
    -- The cab: a sleeper with one side pane, a white belt stripe, a sun visor and a roof fairing striped white.
    parts.profile { points = { { cabBack, 0.64, 0 }, { cabBack, 1.83, 0 }, { cabFront, 1.83, 0 },
                               { cabFront, 0.64, 0 } },
                    width = 2.26, bevel = 0.12, color = paint, finish = "gloss" },
    parts.cabin {
      rearBottom = cabBack, rearTop = cabBack + 0.05, frontTop = 1.02, frontBottom = 1.33, belt = 1.79, roof = 2.68,
      width = 2.24, taper = 0.1, color = paint, windows = 1, rearSolid = 0.75, backPane = false,
    },
    parts.box { center = { 0, 1.54, 0.37 }, size = { 2.28, 0.15, 1.75 }, color = accent, finish = "gloss" },
    parts.box { center = { 0, 0, 0 }, size = { 2.04, 0.07, 0.4 }, position = { 0, 2.62, 1.02 }, rotation = { 14, 0, 0 },
                bevel = 0.03, color = palette.chrome, finish = "gloss" },
    parts.profile { points = { { -0.48, 2.59, 0 }, { -0.48, 3.23, 0.14 }, { 0.23, 3.21, 0.4 }, { 0.77, 2.59, 0 } },
                    width = 1.96, bevel = 0.16, taper = 0.14, color = paint, finish = "gloss" },
    placing.both(function()
      return parts.profile { points = { { -0.49, 3.04, 0 }, { -0.49, 3.245, 0.14 }, { 0.235, 3.226, 0.4 },
                                        { 0.74, 2.64, 0 } },
                             width = 0.2, offset = 0.2, color = accent, finish = "gloss" }
    end),
    (function()
      local lamps = {}
      for i = 0, 4 do
        lamps[#lamps + 1] = parts.lamp_block { center = { -0.62 + i * 0.31, 2.7, 0.92 }, size = { 0.12, 0.08, 0.14 },
                                               color = parts.amber }
      end
      return lamps
    end)(),
    parts.mirrors { position = { 1.45, 2.1, 1.19 }, height = 0.45, color = palette.chrome },
    -- The frame, the stacks, the tanks, the mudguards over the rear axles and the fifth wheel.
    parts.chassis { center = { 0, 0.71, -0.35 }, size = { 1.2, 0.36, 4.7 }, bevel = 0.05 },
    placing.both(function()
      return {
        parts.tube { path = { { 1.2, 0.89, -0.6 }, { 1.2, 3.21, -0.6 }, { 1.22, 3.44, -0.64 }, { 1.27, 3.57, -0.8 } },
                     radius = 0.095, sides = 8, color = palette.chrome, finish = "gloss" },
        parts.tube { path = { { 1.2, 1.34, -0.6 }, { 1.2, 2.41, -0.6 } }, radius = 0.15, sides = 8,
                     color = palette.chrome, finish = "gloss" },
        parts.tube { path = { { 1.0, 0.61, -0.73 }, { 1.0, 0.61, 0.4 } }, radius = 0.29, sides = 12,
                     color = palette.chrome, finish = "gloss" },
        parts.profile { points = { { -2.78, 0.63, 0 }, { -2.68, 1.2, 0.27 }, { -0.84, 1.2, 0.27 }, { -0.74, 0.8, 0 },
                                   { -0.82, 0.8, 0 }, { -0.9, 1.08, 0.18 }, { -2.6, 1.08, 0.18 }, { -2.68, 0.63, 0 } },
                        width = 0.68, offset = 0.94, bevel = 0.04, color = paint, finish = "gloss" },
        parts.lamp_block { center = { 0.94, 0.76, -2.78 }, size = { 0.4, 0.14, 0.06 } },
      }
    end),
    parts.lathe { profile = { { 0.5, 0 }, { 0.5, 0.23 }, { 0, 0.23 } }, segments = 12, color = palette.slate,
                  position = { coupling[1], coupling[2] - 0.23, coupling[3] } },
    parts.box { center = { 0, coupling[2] - 0.005, coupling[3] - 0.3 }, size = { 0.2, 0.012, 0.5 },
                color = palette.ink },
  }, look)
end
