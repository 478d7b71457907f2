-- The combine harvester, in the pieces that move apart: a green body on big drive wheels with a glass cab at its
-- front, an open grain tank behind it and an engine deck at the tail; the yellow header on its feeder, which tips
-- down to cut, with its cutting bar, auger and crop dividers; the reel of bats that turns over the header; the
-- unloading tube on its pivot; the bale door at the tail. Each piece is in its own space (see vehicle_dimensions).
-- Builders: each call gives a fresh group of shapes.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").harvester

local paint, accent, trim = palette.leaf, palette.yellow, palette.slate
local front, rear, r = dims.wheelbase / 2, -dims.wheelbase / 2, dims.tyreRadius
local tail, nose, deck = -3.1, 1.25, 2.75

local harvester = {}

function harvester.body()
  local tank = dims.tank
  local tz, hx, hz, wall = tank.floor[3], tank.size[1] / 2, tank.size[2] / 2, tank.wall
  local top = deck + wall
  local group = {
    parts.shadow { width = 3.3, length = 7.4 },
    parts.body {
      points = { { tail, 0.8, 0 }, { tail, deck, 0.3 }, { 0.95, deck, 0.2 }, { nose, 2.0, 0.2 }, { nose, 0.8, 0 } },
      arches = {}, axleHeight = r, width = 2.0, bevel = 0.14, color = paint,
    },
    parts.chassis { center = { 0, 0.82, -0.9 }, size = { 1.6, 0.5, 4.6 }, bevel = 0.05 },
    -- The drive axle and the steering axle under the body.
    parts.tube { path = { { -1.3, r, front }, { 1.3, r, front } }, radius = 0.14, sides = 8, color = palette.ink },
    parts.tube { path = { { -1.3, r, rear }, { 1.3, r, rear } }, radius = 0.1, sides = 8, color = palette.ink },
    parts.cabin {
      rearBottom = 0.0, rearTop = 0.1, frontTop = 1.5, frontBottom = 1.78, belt = deck, roof = 4.0, width = 1.9,
      taper = 0.05, color = paint, windows = 1,
    },
    parts.plate { points = parts.rect(2.2, 2.0, 0.3), center = { 0, 4.02, 0.85 }, height = 0.12, bevel = 0.05,
                  color = palette.white, finish = "gloss" },
    parts.beacon { position = { 0.7, 4.08, 0.35 } },
    -- The grain tank: a bin of four walls, its yellow rim catching the eye from the camera above.
    parts.box { center = { 0, deck + 0.03, tz }, size = { hx * 2, 0.06, hz * 2 }, color = parts.shade(accent, 0.7) },
    parts.box { center = { 0, deck + wall / 2, tz + hz + 0.05 }, size = { hx * 2 + 0.2, wall, 0.1 }, bevel = 0.03,
                color = paint, finish = "gloss" },
    parts.box { center = { 0, deck + wall / 2, tz - hz - 0.05 }, size = { hx * 2 + 0.2, wall, 0.1 }, bevel = 0.03,
                color = paint, finish = "gloss" },
    parts.box { center = { 0, top + 0.04, tz + hz + 0.05 }, size = { hx * 2 + 0.26, 0.09, 0.16 }, bevel = 0.03,
                color = accent, finish = "gloss" },
    parts.box { center = { 0, top + 0.04, tz - hz - 0.05 }, size = { hx * 2 + 0.26, 0.09, 0.16 }, bevel = 0.03,
                color = accent, finish = "gloss" },
    -- The engine deck at the tail: a vented hood and the exhaust stack.
    parts.box { center = { 0, deck + 0.2, -2.88 }, size = { 1.7, 0.4, 0.38 }, bevel = 0.06, color = paint,
                finish = "gloss" },
    parts.grille { center = { 0, 2.35, tail }, width = 1.2, height = 0.5, bars = 4 },
    parts.tube { path = { { 0.72, deck, -2.8 }, { 0.72, 3.95, -2.8 } }, radius = 0.08, sides = 8,
                 color = palette.chrome, finish = "gloss" },
    parts.lathe { profile = { { 0.1, 3.95 }, { 0.11, 4.05 }, { 0.07, 4.08 } }, segments = 8, color = palette.ink,
                  position = { 0.72, 0, -2.8 } },
    parts.mirrors { position = { 1.1, 3.4, 1.55 }, height = 0.4, color = trim },
  }
  for _, item in ipairs(placing.both(function()
    return {
      -- Side rails round the tank, mudguards over the drive wheels and lamps front and back.
      parts.box { center = { hx + 0.05, deck + wall / 2, tz }, size = { 0.1, wall, hz * 2 + 0.2 }, bevel = 0.03,
                  color = paint, finish = "gloss" },
      parts.box { center = { hx + 0.05, top + 0.04, tz }, size = { 0.16, 0.09, hz * 2 + 0.26 }, bevel = 0.03,
                  color = accent, finish = "gloss" },
      parts.fender { z = front, axleHeight = r, inner = r + 0.1, thickness = 0.1, x = 1.32, width = 0.64,
                     color = paint },
      parts.box { center = { 1.02, 1.6, -1.0 }, size = { 0.04, 0.5, 2.4 }, color = parts.shade(paint, 0.75) },
      parts.box { center = { 1.02, 2.3, -1.8 }, size = { 0.04, 0.06, 2.2 }, color = accent },
      parts.lamp { position = { 0.7, 3.75, 1.6 }, radius = 0.12 },
      parts.lamp_block { center = { 0.8, 1.2, tail }, size = { 0.3, 0.14, 0.06 } },
      parts.rail { path = { { 0.98, deck + 0.05, -0.05 }, { 0.98, deck + 0.9, -0.05 } }, radius = 0.03 },
    }
  end)) do group[#group + 1] = item end
  -- The ladder up to the cab on the left.
  for i = 0, 4 do
    group[#group + 1] = parts.box { center = { -1.08, 0.9 + i * 0.38, 0.35 }, size = { 0.06, 0.05, 0.5 },
                                    color = palette.steel }
  end
  return group
end

-- The header in its pivot's space: the feeder running down and forward to the table, the table with its back wall,
-- floor, pointed dividers at both ends, the cutting bar with its knives along the front, and the auger.
function harvester.header()
  local w, bar = dims.header.width, dims.header.bar
  local half, floorY, frontZ = w / 2, bar[2], bar[3]
  local backZ = frontZ - 1.35
  local group = {
    parts.profile { points = { { -0.1, 0.2, 0.1 }, { backZ + 0.1, floorY + 1.0, 0.08 },
                               { backZ + 0.1, floorY + 0.1, 0 }, { -0.1, -0.7, 0.1 } },
                    width = 1.3, bevel = 0.06, color = accent, finish = "gloss" },
    parts.box { center = { 0, floorY + 0.55, backZ }, size = { w, 1.1, 0.14 }, bevel = 0.04, color = accent,
                finish = "gloss" },
    parts.box { center = { 0, floorY + 0.05, backZ + 0.67 }, size = { w, 0.1, 1.35 },
                color = parts.shade(accent, 0.8) },
    parts.box { center = { 0, floorY + 1.1, backZ - 0.02 }, size = { w + 0.1, 0.1, 0.2 }, bevel = 0.03, color = trim },
    parts.box { center = { 0, floorY + 0.02, frontZ }, size = { w, 0.08, 0.14 }, color = palette.ink },
    parts.tube { path = { { -half + 0.15, floorY + 0.35, backZ + 0.45 }, { half - 0.15, floorY + 0.35, backZ + 0.45 } },
                 radius = 0.26, sides = 10, color = accent, finish = "gloss" },
  }
  -- Auger flights on both halves, winding towards the middle.
  for i = 1, 9 do
    local x = half * (i / 10)
    for _, side in ipairs({ -1, 1 }) do
      group[#group + 1] = parts.lathe { profile = { { 0.34, -0.025 }, { 0.34, 0.025 } }, segments = 10,
                                        color = palette.steel, position = { side * x, floorY + 0.35, backZ + 0.45 },
                                        rotation = { 0, 0, 90 } }
    end
  end
  -- Knives along the bar.
  for i = 0, math.floor(w / 0.3) - 1 do
    local x = -half + 0.15 + i * 0.3
    group[#group + 1] = parts.face { points = { { -0.1, 0 }, { 0.1, 0 }, { 0, 0.22 } }, facing = "up",
                                     center = { x, floorY + 0.07, frontZ + 0.06 }, color = palette.chrome,
                                     finish = "gloss" }
  end
  for _, item in ipairs(placing.both(function()
    return {
      -- The crop divider at the end: a pointed snout and an end plate.
      parts.profile { points = { { backZ - 0.05, floorY, 0 }, { backZ - 0.05, floorY + 1.15, 0.1 },
                                 { frontZ - 0.5, floorY + 0.75, 0.1 }, { frontZ + 0.55, floorY + 0.05, 0 } },
                      width = 0.12, offset = half + 0.05, bevel = 0.03, color = accent, finish = "gloss" },
      parts.box { center = { half - 0.2, floorY + 1.15, backZ + 0.4 }, size = { 0.12, 0.12, 0.9 }, color = trim,
                  rotation = { -25, 0, 0 } },
      parts.lamp_block { center = { half + 0.12, floorY + 0.8, frontZ - 0.4 }, size = { 0.04, 0.12, 0.3 },
                         color = parts.amber },
    }
  end)) do group[#group + 1] = item end
  return group
end

-- The reel about its axle (along x): five bats with tines on spiders at both ends.
function harvester.reel()
  local half, radius = dims.header.width / 2 - 0.25, 0.6
  local group = {
    parts.tube { path = { { -half, 0, 0 }, { half, 0, 0 } }, radius = 0.07, sides = 8, color = trim },
  }
  for i = 0, 4 do
    local a = math.rad(i * 72)
    local y, z = radius * math.sin(a), radius * math.cos(a)
    group[#group + 1] = parts.tube { path = { { -half, y, z }, { half, y, z } }, radius = 0.05, sides = 6,
                                     color = palette.orange, finish = "gloss" }
    for _, x in ipairs({ -half + 0.05, half - 0.05, 0 }) do
      group[#group + 1] = parts.tube { path = { { x, 0, 0 }, { x, y, z } }, radius = 0.035, sides = 5, color = trim }
    end
    for k = 0, 9 do
      local x = -half + 0.2 + k * (2 * half - 0.4) / 9
      group[#group + 1] = parts.tube { path = { { x, y, z }, { x, y * 1.35 - 0.05, z * 1.35 - 0.12 } }, radius = 0.015,
                                       sides = 4, color = palette.chrome }
    end
  end
  return group
end

-- The unloading tube about its pivot: an upright elbow, then the long tube along +z ending in a yellow spout.
function harvester.tube()
  local length = 4.4
  return {
    parts.lathe { profile = { { 0.24, -0.15 }, { 0.24, 0.15 } }, segments = 10, color = trim },
    parts.tube { path = { { 0, 0, 0 }, { 0, 0.35, 0.1 }, { 0, 0.5, 0.5 }, { 0, 0.55, length } }, radius = 0.17,
                 sides = 10, color = paint, finish = "gloss" },
    parts.tube { path = { { 0, 0.55, length }, { 0, 0.5, length + 0.25 }, { 0, 0.2, length + 0.4 } }, radius = 0.19,
                 sides = 10, color = accent, finish = "gloss" },
    parts.box { center = { 0, 0.75, length * 0.5 }, size = { 0.06, 0.2, 2.8 }, color = trim },
  }
end

-- The bale door, hanging from its hinge at the top of the tail.
function harvester.door()
  return {
    parts.box { center = { 0, -0.7, -0.06 }, size = { 1.5, 1.4, 0.12 }, bevel = 0.05, color = paint, finish = "gloss" },
    parts.box { center = { 0, -1.3, -0.14 }, size = { 1.55, 0.14, 0.06 }, color = accent },
    parts.tube { path = { { -0.7, 0, -0.02 }, { 0.7, 0, -0.02 } }, radius = 0.06, sides = 8, color = trim },
  }
end

function harvester.wheel()
  return parts.wheel { radius = dims.tyreRadius, width = dims.tyreWidth, rim = palette.yellow, hub = palette.chrome,
                       knobs = 16, spokes = 6 }
end

return harvester
