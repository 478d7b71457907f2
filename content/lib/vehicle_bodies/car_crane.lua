-- The truck crane, in the pieces that move apart: a teal carrier with a short cab and a long deck over three axles,
-- the outriggers' beam housings across its frame; a yellow turntable with the operator's cabin and a counterweight;
-- a boom of four yellow sections, each in its own space (its origin at its back end, running along +z) so that it can
-- be stretched; the rope, hanging along -y from its origin; the hook block; an outrigger's beam (from its outer end
-- inwards along +x) and its leg (from its foot pad upwards). Builders: each call gives a fresh group of shapes.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").carCrane

local paint, boomPaint, trim = palette.teal, palette.yellow, palette.slate
local front, r = dims.wheelbase / 2, dims.tyreRadius
local cabBack, nose = front - 0.65, front + 1.25
local deckTop, tail = dims.turntable[2], -3.75
local rig = dims.outriggers

local crane = {}

-- A red and white band, as warning paint on the ends of what swings out.
local function stripes(center, size, count, axis)
  local group = {}
  for i = 0, count - 1 do
    local c, s = { center[1], center[2], center[3] }, { size[1], size[2], size[3] }
    local k = axis or 1
    s[k] = size[k] / count
    c[k] = center[k] - size[k] / 2 + s[k] * (i + 0.5)
    group[#group + 1] = parts.box { center = c, size = s, color = i % 2 == 0 and palette.red or palette.white }
  end
  return group
end

function crane.carrier()
  return {
    parts.shadow { width = 2.3, length = 7.6 },
    -- The cab over the front axle, a white roof, the grille, the lamps and the bumper.
    parts.body {
      points = { { cabBack, 0.5, 0 }, { cabBack, 1.6, 0 }, { nose - 0.03, 1.6, 0 }, { nose, 0.5, 0 } },
      arches = { { z = front, radius = 0.585 } }, axleHeight = r, width = 2.44, bevel = 0.14, color = paint,
    },
    parts.cabin {
      rearBottom = cabBack, rearTop = cabBack + 0.04, frontTop = front + 0.92, frontBottom = nose - 0.03, belt = 1.56,
      roof = 2.45, width = 2.42, taper = 0.08, color = paint, windows = 1,
    },
    parts.plate { points = parts.rect(1.9, 1.35, 0.25), center = { 0, 2.47, front + 0.33 }, height = 0.08,
                  bevel = 0.03, color = palette.white, finish = "gloss" },
    parts.beacon { position = { 0.7, 2.51, front + 0.2 } },
    parts.beacon { position = { -0.7, 2.51, front + 0.2 } },
    parts.fender { z = front, axleHeight = r, inner = 0.57, thickness = 0.1, x = 1.17, width = 0.26,
                   color = trim, finish = "matte" },
    parts.grille { center = { 0, 1.12, nose }, width = 1.3, height = 0.56, bars = 3 },
    parts.bumper { z = nose, y = 0.6, width = 2.54, height = 0.33, depth = 0.38, bevel = 0.11, color = trim },
    placing.both(function()
      return {
        parts.lamp { position = { 0.9, 1.0, nose }, radius = 0.15 },
        parts.lamp_block { center = { 0.9, 1.31, nose }, size = { 0.3, 0.1, 0.06 }, color = parts.amber },
        parts.box { center = { 1.23, 1.35, front - 0.1 }, size = { 0.04, 0.06, 0.24 }, color = palette.chrome,
                    finish = "gloss" },
        -- Tool lockers along the deck, the mudguards over both rear axles and the rear lamps.
        parts.box { center = { 1.08, 0.98, -0.25 }, size = { 0.34, 0.52, 1.9 }, bevel = 0.05, color = paint,
                    finish = "gloss" },
        parts.box { center = { 1.26, 1.0, -0.25 }, size = { 0.02, 0.06, 1.7 }, color = palette.chrome,
                    finish = "gloss" },
        parts.profile { points = { { -3.5, 0.74, 0 }, { -3.42, 1.18, 0.2 }, { -0.92, 1.18, 0.2 }, { -0.84, 0.9, 0 },
                                   { -0.94, 0.9, 0 }, { -1.02, 1.08, 0.15 }, { -3.32, 1.08, 0.15 }, { -3.4, 0.74, 0 } },
                        width = 0.6, offset = 1.0, bevel = 0.03, color = trim },
        parts.lamp_block { center = { 0.95, 0.92, tail - 0.02 }, size = { 0.36, 0.14, 0.06 } },
      }
    end),
    parts.mirrors { position = { 1.52, 1.95, front + 0.75 }, height = 0.45, color = trim },
    -- The frame and its deck, the ring the turntable stands on and the rear bumper.
    parts.chassis { center = { 0, 0.82, -0.6 }, size = { 1.3, 0.42, 6.2 }, bevel = 0.05 },
    parts.box { center = { 0, deckTop - 0.09, (cabBack + tail) / 2 - 0.05 }, size = { 2.3, 0.18, cabBack - tail - 0.1 },
                bevel = 0.05, color = paint, finish = "gloss" },
    parts.box { center = { 0, deckTop - 0.2, (cabBack + tail) / 2 - 0.05 }, size = { 2.34, 0.06, cabBack - tail - 0.1 },
                color = trim },
    parts.lathe { profile = { { 1.05, 0 }, { 1.05, 0.08 }, { 0, 0.08 } }, segments = 24, color = trim,
                  position = dims.turntable },
    parts.box { center = { 0, 0.62, tail }, size = { 2.4, 0.2, 0.18 }, bevel = 0.05, color = trim },
    parts.box { center = { 0, 0.62, tail - 0.1 }, size = { 2.3, 0.08, 0.02 }, color = palette.yellow },
    -- The outriggers' housings, with their ends striped.
    (function()
      local group = {}
      for _, z in ipairs(rig.z) do
        group[#group + 1] = parts.box { center = { 0, rig.y, z }, size = { 2.2, 0.34, 0.42 }, bevel = 0.04,
                                        color = trim }
      end
      return group
    end)(),
  }
end

-- The turntable: a slewing ring, a deck plate, the operator's cabin on the left, the counterweight behind and the two
-- cheeks that carry the boom's pivot.
function crane.turntable()
  local p = dims.pivot
  return {
    parts.lathe { profile = { { 0.95, 0 }, { 0.95, 0.18 }, { 0.85, 0.22 }, { 0, 0.22 } }, segments = 24,
                  color = palette.steel, finish = "gloss" },
    parts.box { center = { 0, 0.36, -0.2 }, size = { 2.1, 0.26, 2.3 }, bevel = 0.06, color = boomPaint,
                finish = "gloss" },
    parts.box { center = { 0, 0.62, -1.3 }, size = { 2.0, 0.6, 0.55 }, bevel = 0.12, color = trim, finish = "gloss" },
    stripes({ 0, 0.62, -1.585 }, { 1.9, 0.14, 0.02 }, 6),
    -- The operator's cabin: a glazed box with a white roof, on the left of the boom.
    parts.box { center = { -0.7, 0.98, 0.15 }, size = { 0.66, 1.0, 1.1 }, bevel = 0.08, color = boomPaint,
                finish = "gloss" },
    parts.box { center = { -0.7, 1.07, 0.7 }, size = { 0.54, 0.6, 0.02 }, color = palette.glass, finish = "glass" },
    parts.box { center = { -1.035, 1.07, 0.2 }, size = { 0.02, 0.52, 0.8 }, color = palette.glass, finish = "glass" },
    parts.box { center = { -0.7, 1.5, 0.15 }, size = { 0.7, 0.06, 1.14 }, bevel = 0.02, color = palette.white,
                finish = "gloss" },
    -- The cheeks and the pivot pin.
    placing.both(function()
      return parts.profile {
        points = { { -1.0, 0.45, 0 }, { p[3] - 0.45, p[2] + 0.3, 0.2 }, { p[3] + 0.45, p[2] + 0.3, 0.2 },
                   { 0.55, 0.45, 0 } },
        width = 0.12, offset = 0.38, bevel = 0.03, color = boomPaint, finish = "gloss",
      }
    end),
    parts.tube { path = { { -0.5, p[2], p[3] }, { 0.5, p[2], p[3] } }, radius = 0.13, sides = 10, color = palette.steel,
                 finish = "gloss" },
    -- The luffing ram's housing, leaning up towards the boom.
    parts.tube { path = { { 0, 0.5, 0.55 }, { 0, 1.25, 0.95 } }, radius = 0.15, sides = 10, color = palette.chrome,
                 finish = "gloss" },
  }
end

-- One boom section `length` long and `width` by `height` across, its back end at z = 0: a box with a darker band
-- round its front end and a line of paint along each side.
local function section(length, width, height, color)
  return {
    parts.box { center = { 0, 0, length / 2 }, size = { width, height, length }, bevel = 0.04, color = color,
                finish = "gloss" },
    parts.box { center = { 0, 0, length - 0.06 }, size = { width + 0.03, height + 0.03, 0.12 }, bevel = 0.02,
                color = trim },
  }
end

function crane.boomBase()
  local b = dims.boom.base
  local length = b.to - b.from
  return placing.place({ position = { 0, 0, b.from } }, {
    section(length, 0.64, 0.62, boomPaint),
    -- The pivot's knuckle and the ram's lug under the boom.
    parts.tube { path = { { -0.36, 0, -b.from }, { 0.36, 0, -b.from } }, radius = 0.3, sides = 12, color = boomPaint,
                 finish = "gloss" },
    parts.box { center = { 0, -0.38, 1.9 - b.from }, size = { 0.3, 0.2, 0.5 }, bevel = 0.04, color = trim },
    placing.both(function()
      return parts.box { center = { 0.33, 0.14, length / 2 }, size = { 0.02, 0.08, length - 0.5 },
                         color = palette.red }
    end),
  })
end

function crane.boomSecond() return section(dims.boom.second.length, 0.52, 0.5, boomPaint) end

function crane.boomThird() return section(dims.boom.third.length, 0.42, 0.4, boomPaint) end

-- The tip section with its sheave head at the front.
function crane.boomTip()
  local length, head = dims.boom.tip.length, dims.boom.head
  return {
    section(length, 0.32, 0.3, boomPaint),
    parts.box { center = { 0, -0.05, length + head / 2 }, size = { 0.3, 0.42, head + 0.1 }, bevel = 0.06,
                color = trim },
    parts.tube { path = { { -0.12, -0.1, length + head }, { 0.12, -0.1, length + head } }, radius = 0.16, sides = 12,
                 color = palette.steel, finish = "gloss" },
    stripes({ 0, 0.17, length + head / 2 }, { 0.3, 0.02, head + 0.1 }, 3, 3),
  }
end

-- The rope: a thin dark cable from its origin down to `length` below.
function crane.rope()
  return parts.tube { path = { { 0, 0, 0 }, { 0, -dims.boom.rope, 0 } }, radius = 0.03, sides = 6, color = palette.ink }
end

-- The hook block, hanging from its origin: a yellow and black block round a pulley, and a red hook below.
function crane.hook()
  return {
    parts.box { center = { 0, -0.2, 0 }, size = { 0.34, 0.4, 0.2 }, bevel = 0.06, color = boomPaint,
                finish = "gloss" },
    stripes({ 0, -0.2, 0.105 }, { 0.34, 0.12, 0.01 }, 4),
    parts.tube { path = { { 0, -0.4, 0 }, { 0, -0.5, 0 } }, radius = 0.05, sides = 8, color = palette.steel },
    parts.tube { path = { { 0, -0.5, 0 }, { 0, -0.62, 0 }, { 0.04, -0.7, 0 }, { 0.13, -0.68, 0 }, { 0.15, -0.6, 0 } },
                 radius = 0.04, sides = 8, color = palette.red, finish = "gloss" },
  }
end

-- An outrigger's beam, from its outer end (x = 0) inwards, with the leg's sleeve at that end.
function crane.outriggerBeam()
  return {
    parts.box { center = { rig.reach / 2, 0, 0 }, size = { rig.reach, 0.22, 0.28 }, bevel = 0.03, color = boomPaint,
                finish = "gloss" },
    parts.box { center = { -0.04, 0.02, 0 }, size = { 0.26, 0.62, 0.3 }, bevel = 0.05, color = boomPaint,
                finish = "gloss" },
    stripes({ -0.04, 0.02, -0.152 }, { 0.26, 0.5, 0.005 }, 4, 2),
    stripes({ -0.04, 0.02, 0.152 }, { 0.26, 0.5, 0.005 }, 4, 2),
  }
end

-- An outrigger's leg, up from its round foot pad.
function crane.outriggerLeg()
  return {
    parts.lathe { profile = { { 0.24, 0 }, { 0.24, 0.05 }, { 0.1, 0.1 }, { 0, 0.1 } }, segments = 14, color = trim },
    parts.tube { path = { { 0, 0.08, 0 }, { 0, 0.85, 0 } }, radius = 0.07, sides = 10, color = palette.chrome,
                 finish = "gloss" },
  }
end

return crane
