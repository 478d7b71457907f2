-- The school bus: a long yellow box behind a short bonnet, with a white roof, black rub rails down both sides and a
-- band of small windows between black pillars. Warning lamps stand at the roof's four corners, the board over the
-- windscreen and the back read "SCHOOL BUS", and a red stop arm lies folded under the driver's window. Its one door
-- opening is on the right, behind the windscreen; the leaves that close it are city_bus_door, moved by the vehicle.
-- Its wheels are city_bus_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").schoolBus

local paint, rail = palette.yellow, palette.ink
local front, rear, r = dims.wheelbase / 2, -dims.wheelbase / 2, dims.tyreRadius
local nose, tail, cab, top, half = dims.nose, dims.tail, dims.cab, dims.height, dims.width / 2
local bonnet, belt, sill, head = 1.55, 1.3, 1.5, 2.45
local door = dims.doors[1]

-- The side windows between `from` and `to`, `count` panes with black pillars between, on the right side.
local function windows(from, to, count)
  local group, span = {}, (to - from) / count
  group[1] = parts.box { center = { half + 0.004, (sill + head) / 2, (from + to) / 2 },
                         size = { 0.02, head - sill + 0.12, to - from + 0.1 }, color = rail }
  for i = 0, count - 1 do
    local z = from + (i + 0.5) * span
    group[#group + 1] = parts.box {
      center = { half + 0.012, (sill + head) / 2 + 0.02, z }, size = { 0.02, head - sill - 0.1, span - 0.14 },
      bevel = 0.01, color = palette.glass, finish = "glass",
    }
  end
  return group
end

-- A black rub rail at height `y` from `from` to the tail, both sides.
local function rubRail(y, from)
  return placing.both(function()
    return { parts.box { center = { half + 0.015, y, (from + tail) / 2 }, size = { 0.04, 0.07, from - tail - 0.1 },
                         bevel = 0.015, color = rail, finish = "gloss" } }
  end)
end

-- The red octagon of the stop arm, folded flat against the left side.
local function stopArm()
  local points = {}
  for i = 0, 7 do
    local a = math.pi / 8 + i * math.pi / 4
    points[#points + 1] = { 0.24 * math.cos(a), 0.24 * math.sin(a) }
  end
  return {
    parts.face { points = points, center = { -half - 0.035, 1.55, cab - 0.55 }, facing = "left",
                 color = palette.red, finish = "gloss" },
    parts.box { center = { -half - 0.02, 1.55, cab - 0.55 }, size = { 0.03, 0.06, 0.56 }, color = palette.slate },
  }
end

-- A warning lamp pair, amber outside and red inside, on the roof's edge at `z`, facing `facing`.
local function warningLamps(z)
  return placing.both(function()
    return {
      parts.lamp_block { center = { half - 0.32, top - 0.12, z }, size = { 0.2, 0.2, 0.08 }, color = parts.amber },
      parts.lamp_block { center = { half - 0.62, top - 0.12, z }, size = { 0.2, 0.2, 0.08 } },
    }
  end)
end

return function()
  local shapes = {
    parts.shadow { width = 2.3, length = 9.6 },
    -- The body and bonnet in one side profile.
    parts.body {
      points = { { tail, 0.4, 0 }, { tail, top, 0.3 }, { cab, top, 0.25 }, { cab + 0.25, bonnet, 0.18 },
                 { nose, bonnet - 0.12, 0.3 }, { nose, 0.4, 0 } },
      arches = { { z = front, radius = 0.62 }, { z = rear, radius = 0.62 } }, axleHeight = r,
      width = dims.width, bevel = 0.12, color = paint,
    },
    parts.chassis { center = { 0, 0.55, 0 }, size = { 2.0, 0.45, 9.2 } },
    -- The white roof cap, a little proud of the body.
    parts.box { center = { 0, top - 0.02, (cab + tail) / 2 }, size = { dims.width - 0.1, 0.08, cab - tail - 0.35 },
                bevel = 0.04, color = palette.white, finish = "gloss" },
    -- The windscreen and the board above it, the rear window and the emergency door's frame.
    parts.slab { points = parts.rect(2.1, 0.95, 0.12), center = { 0, 2.05, cab + 0.02 }, depth = 0.03,
                 color = palette.glass, finish = "glass", cornerSegments = 2 },
    parts.slab { points = parts.rect(1.6, 0.32, 0.06), center = { 0, 2.74, cab + 0.02 }, depth = 0.03,
                 color = rail, cornerSegments = 2 },
    parts.slab { points = parts.rect(1.0, 0.7, 0.08), center = { 0, 2.15, tail - 0.01 }, depth = 0.03,
                 color = palette.glass, finish = "glass", cornerSegments = 2 },
    parts.slab { points = parts.rect(1.15, 2.0, 0.08), center = { 0, 1.55, tail - 0.005 }, depth = 0.02,
                 color = rail, cornerSegments = 2 },
    parts.slab { points = parts.rect(1.6, 0.3, 0.06), center = { 0, 2.74, tail - 0.02 }, depth = 0.03,
                 color = rail, cornerSegments = 2 },
    -- The bonnet: a chrome grille, its badge-free lid crease and the headlamps either side.
    parts.grille { center = { 0, 0.95, nose + 0.02 }, width = 1.1, height = 0.55, bars = 4, frame = palette.chrome },
    parts.box { center = { 0, bonnet - 0.06, (cab + nose) / 2 + 0.1 }, size = { 0.08, 0.03, nose - cab - 0.6 },
                color = parts.shade(paint, 0.8) },
    parts.fender { z = front, axleHeight = r, inner = 0.6, thickness = 0.08, x = half - 0.1, width = 0.26,
                   color = rail, finish = "matte" },
    parts.fender { z = rear, axleHeight = r, inner = 0.6, thickness = 0.08, x = half - 0.1, width = 0.26,
                   color = rail, finish = "matte" },
    parts.bumper { z = nose + 0.06, y = 0.5, width = dims.width + 0.06, height = 0.28, depth = 0.26, color = rail,
                   plateY = 0.5 },
    parts.bumper { z = tail - 0.06, y = 0.5, width = dims.width + 0.06, height = 0.28, depth = 0.26, color = rail,
                   plateY = 0.82 },
    parts.mirrors { position = { half + 0.32, 2.1, cab + 0.35 }, height = 0.42, color = rail, reach = 0.32 },
    rubRail(belt, cab - 0.05),
    rubRail(0.85, cab - 0.05),
    rubRail(head + 0.16, cab - 0.1),
    warningLamps(cab + 0.03),
    warningLamps(tail - 0.03),
    stopArm(),
  }
  -- The left side: windows all along, the driver's a little taller.
  local left = windows(tail + 0.45, cab - 0.3, 8)
  placing.mirror(left)
  shapes[#shapes + 1] = left
  -- The right side: windows behind the door, and the opening, dark with a step below.
  shapes[#shapes + 1] = windows(tail + 0.45, door.z - door.width / 2 - 0.12, 7)
  shapes[#shapes + 1] = parts.box { center = { half - 0.08, 1.45, door.z }, size = { 0.1, 2.2, door.width + 0.1 },
                                    color = palette.slate }
  shapes[#shapes + 1] = parts.box { center = { half - 0.12, 0.3, door.z }, size = { 0.3, 0.08, door.width },
                                    color = palette.steel }
  shapes[#shapes + 1] = placing.both(function()
    return {
      parts.lamp { position = { 0.78, 1.25, nose - 0.02 }, radius = 0.14 },
      parts.lamp_block { center = { 0.9, 1.0, tail - 0.02 }, size = { 0.24, 0.3, 0.08 } },
      parts.lamp_block { center = { half - 0.02, 1.0, nose - 0.3 }, size = { 0.06, 0.1, 0.18 }, color = parts.amber },
    }
  end)
  return shapes
end
