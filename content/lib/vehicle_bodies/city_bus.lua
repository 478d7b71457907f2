-- The city bus: a long box with rounded ends, teal below the belt and white above, a band of windows along both
-- sides with pillars between, a deep windscreen under a destination board, and a ventilation pod on the roof. Its
-- two door openings are on the right; the leaves that close them are city_bus_door, moved by the vehicle. Its wheels
-- are city_bus_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").cityBus

local lower, upper, stripe = palette.teal, palette.white, palette.pine
local front, rear, r = dims.wheelbase / 2, -dims.wheelbase / 2, dims.tyreRadius
local nose, tail, top, half = dims.nose, dims.tail, dims.height, dims.width / 2
local belt, sill, head = 1.25, 1.42, 2.55

-- Whether z falls in one of the door openings.
local function inDoor(z, margin)
  for _, door in ipairs(dims.doors) do
    if math.abs(z - door.z) < door.width / 2 + (margin or 0) then return true end
  end
  return false
end

-- The side windows between `from` and `to`, `count` panes with pillars between, on the right side.
local function windows(from, to, count)
  local group, span = {}, (to - from) / count
  for i = 0, count - 1 do
    local z = from + (i + 0.5) * span
    group[#group + 1] = parts.box {
      center = { half + 0.005, (sill + head) / 2, z }, size = { 0.03, head - sill, span - 0.16 }, bevel = 0.012,
      color = palette.glass, finish = "glass",
    }
  end
  return group
end

return function()
  local shapes = {
    parts.shadow { width = 2.3, length = 9.0 },
    parts.body {
      points = { { tail, 0.36, 0 }, { tail, belt, 0.12 }, { nose, belt, 0.12 }, { nose, 0.36, 0 } },
      arches = { { z = front, radius = 0.6 }, { z = rear, radius = 0.6 } }, axleHeight = r,
      width = dims.width, bevel = 0.14, color = lower,
    },
    parts.body {
      points = { { tail, belt - 0.05, 0 }, { tail, top, 0.32 }, { nose, top, 0.32 }, { nose, belt - 0.05, 0 } },
      width = dims.width, bevel = 0.14, color = upper,
    },
    parts.chassis { center = { 0, 0.55, 0 }, size = { 2.0, 0.45, 8.6 } },
    -- A darker stripe at the belt, front to back.
    parts.box { center = { 0, belt, (nose + tail) / 2 }, size = { dims.width + 0.03, 0.1, nose - tail - 0.3 },
                color = stripe, finish = "gloss" },
    -- The windscreen, the destination board above it and the rear window.
    parts.slab { points = parts.rect(2.2, 1.25, 0.14), center = { 0, 1.95, nose + 0.01 }, depth = 0.03,
                 color = palette.glass, finish = "glass", cornerSegments = 2 },
    parts.slab { points = parts.rect(1.5, 0.3, 0.06), center = { 0, 2.76, nose + 0.01 }, depth = 0.03,
                 color = palette.ink, cornerSegments = 2 },
    parts.slab { points = parts.rect(1.9, 0.8, 0.12), center = { 0, 2.1, tail - 0.01 }, depth = 0.03,
                 color = palette.glass, finish = "glass", cornerSegments = 2 },
    parts.fender { z = front, axleHeight = r, inner = 0.58, thickness = 0.08, x = half - 0.1, width = 0.24,
                   color = palette.slate, finish = "matte" },
    parts.fender { z = rear, axleHeight = r, inner = 0.58, thickness = 0.08, x = half - 0.1, width = 0.24,
                   color = palette.slate, finish = "matte" },
    parts.bumper { z = nose + 0.04, y = 0.48, width = dims.width + 0.04, height = 0.26, depth = 0.24,
                   color = palette.slate, plateY = 0.75 },
    parts.bumper { z = tail - 0.04, y = 0.48, width = dims.width + 0.04, height = 0.26, depth = 0.24,
                   color = palette.slate, plateY = 0.75 },
    parts.grille { center = { 0, 0.88, nose + 0.02 }, width = 1.0, height = 0.28, bars = 2, frame = palette.chrome },
    -- The ventilation pod, with slats, and a hatch behind it.
    parts.box { center = { 0, top + 0.14, 1.3 }, size = { 1.5, 0.28, 2.2 }, bevel = 0.12, color = lower,
                finish = "gloss" },
    parts.box { center = { 0, top + 0.05, -2.6 }, size = { 0.9, 0.1, 0.9 }, bevel = 0.04, color = palette.steel },
    parts.mirrors { position = { half + 0.3, 2.2, nose - 0.1 }, height = 0.4, color = palette.slate, reach = 0.3 },
  }
  for i = 0, 4 do
    shapes[#shapes + 1] = parts.box { center = { 0, top + 0.29, 0.6 + i * 0.35 }, size = { 1.2, 0.02, 0.12 },
                                      color = parts.shade(lower, 0.75) }
  end
  -- The left side: windows all along, lamps at both ends.
  local left = windows(tail + 0.35, nose - 0.5, 7)
  placing.mirror(left)
  shapes[#shapes + 1] = left
  -- The right side: windows between the doors, and the openings, dark with a step below.
  shapes[#shapes + 1] = windows(tail + 0.35, dims.doors[2].z - dims.doors[2].width / 2 - 0.1, 3)
  shapes[#shapes + 1] = windows(dims.doors[2].z + dims.doors[2].width / 2 + 0.1,
                                dims.doors[1].z - dims.doors[1].width / 2 - 0.1, 3)
  for _, door in ipairs(dims.doors) do
    shapes[#shapes + 1] = parts.box { center = { half - 0.08, 1.55, door.z }, size = { 0.1, 2.35, door.width + 0.1 },
                                      color = palette.slate }
    shapes[#shapes + 1] = parts.box { center = { half - 0.12, 0.28, door.z }, size = { 0.3, 0.08, door.width },
                                      color = palette.steel }
  end
  shapes[#shapes + 1] = placing.both(function()
    return {
      parts.lamp { position = { 0.85, 0.8, nose + 0.02 }, radius = 0.15 },
      parts.lamp_block { center = { 0.95, 0.95, tail - 0.02 }, size = { 0.3, 0.36, 0.08 } },
      parts.lamp_block { center = { half - 0.05, top - 0.12, nose - 0.1 }, size = { 0.1, 0.1, 0.1 },
                         color = palette.orange },
    }
  end)
  assert(not inDoor(front) and not inDoor(rear), "a door over a wheel")
  return shapes
end
