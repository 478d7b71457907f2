-- The fire truck: a red cab over the front axle with a white roof and a light bar, and a red body behind it with
-- three shuttered lockers a side, a white band along them, a pump panel behind the rear wheels and a ladder on the
-- left of its roof. The water gun on the roof is fire_truck_turret (its yaw pivot) and fire_truck_barrel (its pitch
-- pivot); the bar's lamps are fire_truck_lamp_red and _blue, which glow over the dim lenses here. Its wheels are
-- truck_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local skinning = require "skin_details"
local dims = require("vehicle_dimensions").fireTruck

local paint, roof, band  -- the look's colours, set by each call
local front, rear, r = dims.wheelbase / 2, -dims.wheelbase / 2, dims.tyreRadius
local cabBack, nose, tail = front - 0.95, front + 1.2, -3.35
local deck = 2.5

-- The roller shutter of a locker on the right side: a frame and slats, `from` to `to` along z.
local function locker(from, to, bottom, top)
  local shapes = {
    parts.box { center = { 1.2, (bottom + top) / 2, (from + to) / 2 }, size = { 0.04, top - bottom, to - from },
                bevel = 0.02, color = parts.shade(paint, 0.8) },
  }
  local slats = math.floor((top - bottom) / 0.12)
  for i = 0, slats - 1 do
    local y = bottom + 0.06 + i * (top - bottom - 0.06) / slats
    shapes[#shapes + 1] = parts.box { center = { 1.225, y, (from + to) / 2 }, size = { 0.02, 0.05, to - from - 0.08 },
                                      color = palette.chrome, finish = "gloss" }
  end
  shapes[#shapes + 1] = parts.box { center = { 1.24, bottom + 0.12, (from + to) / 2 }, size = { 0.03, 0.05, 0.22 },
                                    color = palette.slate }
  return shapes
end

return function(look)
  look = look or {}
  paint, roof, band = look.paint or palette.red, look.roof or palette.white, look.accent or palette.white
  local shapes = {
    parts.shadow { width = 2.1, length = 6.8 },
    -- The cab: a short bonnet, a tall cabin with two panes a side, a white roof with the light bar.
    parts.body {
      points = { { cabBack, 0.5, 0 }, { cabBack, 1.6, 0 }, { nose - 0.04, 1.6, 0.1 }, { nose, 0.5, 0 } },
      arches = { { z = front, radius = 0.6 } }, axleHeight = r, width = 2.4, bevel = 0.14, color = paint,
    },
    parts.cabin {
      rearBottom = cabBack, rearTop = cabBack + 0.04, frontTop = front + 0.9, frontBottom = nose - 0.04, belt = 1.56,
      roof = 2.5, width = 2.38, taper = 0.08, color = paint, windows = 2, backPane = false,
    },
    parts.plate { points = parts.rect(2.1, 1.6, 0.25), center = { 0, 2.52, front + 0.35 }, height = 0.08,
                  bevel = 0.03, color = roof, finish = "gloss" },
    parts.box { center = { 0, 2.6, 2.5 }, size = { 1.4, 0.08, 0.3 }, bevel = 0.03, color = palette.chrome,
                finish = "gloss" },
    parts.box { center = { -0.42, 2.66, 2.5 }, size = { 0.44, 0.16, 0.26 }, bevel = 0.06,
                color = parts.shade(palette.red, 0.55), finish = "gloss" },
    parts.box { center = { 0.42, 2.66, 2.5 }, size = { 0.44, 0.16, 0.26 }, bevel = 0.06,
                color = parts.shade(palette.blue, 0.55), finish = "gloss" },
    parts.box { center = { 0, 2.67, 2.5 }, size = { 0.3, 0.12, 0.2 }, bevel = 0.03, color = palette.white },
    parts.fender { z = front, axleHeight = r, inner = 0.57, thickness = 0.1, x = 1.15, width = 0.26,
                   color = palette.chrome, finish = "gloss" },
    parts.grille { center = { 0, 1.1, nose }, width = 1.2, height = 0.62, bars = 4 },
    parts.bumper { z = nose, y = 0.6, width = 2.5, height = 0.34, depth = 0.4, bevel = 0.11, color = palette.chrome },
    parts.mirrors { position = { 1.5, 2.0, front + 0.85 }, height = 0.45, color = palette.slate },

    -- The body: one red box from the cab back to the tail, its wheel arch cut out over the rear axle.
    parts.body {
      points = { { tail, 0.55, 0 }, { tail, deck, 0.08 }, { cabBack - 0.06, deck, 0.08 }, { cabBack - 0.06, 0.55, 0 } },
      arches = { { z = rear, radius = 0.62 } }, axleHeight = r, width = 2.4, bevel = 0.08, color = paint,
    },
    parts.fender { z = rear, axleHeight = r, inner = 0.58, thickness = 0.1, x = 1.16, width = 0.26,
                   color = palette.chrome, finish = "gloss" },
    -- The roof deck, a rail round it, the ladder on the left and the hose reel at the back.
    parts.box { center = { 0, deck + 0.03, (tail + cabBack) / 2 }, size = { 2.3, 0.06, cabBack - tail - 0.1 },
                color = palette.steel },
    parts.chassis { center = { 0, 0.62, -0.6 }, size = { 1.3, 0.4, 5.2 }, bevel = 0.05 },
    parts.box { center = { 0, 0.62, tail - 0.02 }, size = { 2.3, 0.2, 0.16 }, bevel = 0.05, color = palette.chrome,
                finish = "gloss" },
    parts.lathe { profile = { { 0, -0.2 }, { 0.34, -0.2 }, { 0.34, 0.2 }, { 0, 0.2 } }, segments = 16,
                  position = { 0.45, deck + 0.4, -2.9 }, rotation = { 0, 0, 90 }, color = palette.yellow },
  }
  -- The ladder: two rails and rungs, on brackets over the roof.
  local ladderX, ladderY = -0.48, deck + 0.32
  for _, x in ipairs({ ladderX - 0.28, ladderX + 0.28 }) do
    shapes[#shapes + 1] = parts.box { center = { x, ladderY, -1.2 }, size = { 0.06, 0.1, 4.3 },
                                      color = palette.chrome, finish = "gloss" }
  end
  for i = 0, 13 do
    shapes[#shapes + 1] = parts.box { center = { ladderX, ladderY, -3.25 + i * 0.31 }, size = { 0.56, 0.04, 0.05 },
                                      color = palette.chrome, finish = "gloss" }
  end
  for _, z in ipairs({ -3.0, 0.6 }) do
    shapes[#shapes + 1] = parts.box { center = { ladderX, deck + 0.15, z }, size = { 0.7, 0.24, 0.08 },
                                      color = palette.slate }
  end
  shapes[#shapes + 1] = placing.both(function()
    return {
      -- The white band, the three lockers and the pump panel with its gauges behind the rear wheel.
      parts.box { center = { 1.205, 1.55, (tail + cabBack) / 2 }, size = { 0.02, 0.12, cabBack - tail - 0.1 },
                  color = band, finish = "gloss" },
      parts.box { center = { 1.205, 1.45, front - 0.2 }, size = { 0.02, 0.1, 1.0 }, color = band, finish = "gloss" },
      locker(-1.2, 0.85, 1.62, 2.4), locker(-2.55, -1.3, 1.62, 2.4), locker(-0.9, 0.85, 0.62, 1.45),
      parts.box { center = { 1.21, 1.0, -2.85 }, size = { 0.03, 0.75, 0.8 }, bevel = 0.02, color = palette.steel },
      parts.lathe { profile = { { 0.08, 0 }, { 0.08, 0.03 }, { 0, 0.04 } }, segments = 12,
                    position = { 1.22, 1.15, -2.65 }, rotation = { 0, 0, -90 }, color = palette.white },
      parts.lathe { profile = { { 0.08, 0 }, { 0.08, 0.03 }, { 0, 0.04 } }, segments = 12,
                    position = { 1.22, 1.15, -3.05 }, rotation = { 0, 0, -90 }, color = palette.white },
      parts.lamp { position = { 0.87, 1.0, nose }, radius = 0.15 },
      parts.lamp_block { center = { 0.87, 1.34, nose }, size = { 0.3, 0.1, 0.06 }, color = parts.amber },
      parts.lamp_block { center = { 0.9, 0.95, tail }, size = { 0.34, 0.16, 0.06 } },
      parts.lamp_block { center = { 0.9, 2.35, tail }, size = { 0.2, 0.1, 0.06 }, color = parts.amber },
      -- The rear steps.
      parts.box { center = { 0.7, 0.45, tail - 0.15 }, size = { 0.6, 0.05, 0.3 }, color = palette.steel },
    }
  end)
  return skinning.dress(shapes, look)
end
