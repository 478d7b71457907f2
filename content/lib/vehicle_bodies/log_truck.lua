-- The log truck: a forest-green cab over the front axle with a cream roof and a beacon, the crane's platform behind
-- it (tread plate, the operator's levers, an oil tank and folded stabiliser legs), and a long flat bed on a dark frame
-- over two rear axles, with three pairs of log stakes on green bunks. The crane stands on the platform at
-- `logTruck.crane` (its parts are log_crane); the wheels are truck_wheel.
-- A builder: each call gives a fresh group of shapes, so that a picture may place its own copy.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dims = require("vehicle_dimensions").logTruck
local log = require "vehicle_bodies/log_bunks"

local front, r = dims.wheelbase / 2, dims.tyreRadius
local cabBack, nose = front - 0.8, front + 1.18
local crane, deck = dims.crane, dims.deck
local bedFront, bedBack = crane[3] - 0.63, dims.bunks[3] - 0.3
local rear = dims.wheels[3].position[3]   -- the first rear axle
local rear2 = dims.wheels[5].position[3]  -- the second

-- The cab and its fittings: the dump truck's build, in `paint` with a `roof` colour.
local function cab(paint, roof)
  return {
    parts.body {
      points = { { cabBack, 0.48, 0 }, { cabBack, 1.57, 0 }, { nose - 0.03, 1.57, 0 }, { nose, 0.48, 0 } },
      arches = { { z = front, radius = 0.585 } }, axleHeight = r, width = 2.4, bevel = 0.14, color = paint,
    },
    parts.cabin {
      rearBottom = cabBack, rearTop = cabBack + 0.04, frontTop = front + 0.88, frontBottom = nose - 0.03, belt = 1.53,
      roof = 2.5, width = 2.38, taper = 0.08, color = paint, windows = 1,
    },
    parts.plate { points = parts.rect(2.04, 1.62, 0.25), center = { 0, 2.52, front + 0.02 }, height = 0.1,
                  bevel = 0.04, cornerSegments = 2, color = roof, finish = "gloss" },
    parts.box { center = { 0, 2.58, front + 0.82 }, size = { 1.9, 0.04, 0.16 }, color = roof, finish = "gloss" },
    parts.beacon { position = { -0.62, 2.57, front + 0.45 } },
    parts.fender { z = front, axleHeight = r, inner = 0.57, thickness = 0.1, x = 1.15, width = 0.26, steps = 6,
                   color = palette.slate, finish = "matte" },
    parts.grille { center = { 0, 1.13, nose }, width = 1.2, height = 0.58, bars = 3 },
    parts.bumper { z = nose, y = 0.6, width = 2.5, height = 0.33, depth = 0.38, bevel = 0.11, color = palette.slate,
                   plateColor = palette.yellow },
    -- A cream stripe along the doors, under the windows.
    parts.box { center = { 0, 1.3, (cabBack + nose) / 2 - 0.1 }, size = { 2.42, 0.1, nose - cabBack - 0.7 },
                color = roof, finish = "gloss" },
    placing.both(function()
      return {
        parts.lamp { position = { 0.87, 1.01, nose }, radius = 0.15, segments = 8 },
        parts.lamp_block { center = { 0.87, 1.32, nose }, size = { 0.3, 0.1, 0.06 }, color = parts.amber },
        parts.box { center = { 1.2, 1.1, front - 0.45 }, size = { 0.04, 0.06, 0.24 }, color = palette.chrome,
                    finish = "gloss" },
        -- Steps up to the door and a grab rail beside it.
        parts.box { center = { 1.22, 0.62, front - 0.5 }, size = { 0.32, 0.1, 0.5 },
                    color = palette.steel, finish = "gloss" },
        parts.rail { path = { { 1.23, 1.0, cabBack + 0.1 }, { 1.23, 2.0, cabBack + 0.1 } }, radius = 0.03 },
      }
    end),
    parts.mirrors { position = { 1.5, 1.96, front + 0.85 }, height = 0.45, color = palette.slate },
    parts.box { center = { 0, 0.8, front - 0.05 }, size = { 1.7, 0.7, 1.9 }, color = palette.ink },
  }
end

-- The crane's platform: a box on the frame behind the cab, topped with tread plate round the turntable's seat,
-- the operator's levers on the right, an oil tank on the left and a stabiliser leg folded up at each side.
local function platform(paint)
  local z0, z1 = bedFront - 0.02, cabBack - 0.02
  local mid, length = (z0 + z1) / 2, z1 - z0
  local group = {
    parts.box { center = { 0, (crane[2] + 1.0) / 2, mid }, size = { 1.5, crane[2] - 1.0, length },
                color = palette.slate },
    parts.box { center = { 0, crane[2] - 0.04, mid }, size = { 2.36, 0.08, length },
                color = palette.steel, finish = "gloss" },
    parts.lathe { profile = { { 0.62, -0.02 }, { 0.62, 0.005 }, { 0, 0.005 } }, segments = 12, color = palette.ink,
                  position = crane },
    -- The oil tank and its filler cap.
    parts.box { center = { -0.78, crane[2] + 0.28, z0 + 0.3 }, size = { 0.52, 0.5, 0.46 },
                color = paint, finish = "gloss" },
    parts.lathe { profile = { { 0.07, 0 }, { 0.07, 0.06 }, { 0, 0.07 } }, segments = 6, color = palette.ink,
                  position = { -0.78, crane[2] + 0.53, z0 + 0.3 } },
    -- The control valves: a block with a row of levers and a grab rail before the operator.
    parts.box { center = { 0.86, crane[2] + 0.35, z1 - 0.22 }, size = { 0.42, 0.22, 0.26 },
                color = palette.slate },
    parts.rail { path = { { 0.62, crane[2], z0 + 0.1 }, { 0.62, crane[2] + 0.85, z0 + 0.1 },
                          { 1.1, crane[2] + 0.85, z0 + 0.1 }, { 1.1, crane[2], z0 + 0.1 } },
                 radius = 0.025, color = palette.yellow },
  }
  for i = 0, 2 do
    local x = 0.74 + i * 0.12
    group[#group + 1] = parts.tube { path = { { x, crane[2] + 0.46, z1 - 0.22 }, { x, crane[2] + 0.7, z1 - 0.3 } },
                                     radius = 0.014, sides = 4, color = palette.ink }
    group[#group + 1] = parts.box { center = { x, crane[2] + 0.72, z1 - 0.31 }, size = { 0.045, 0.045, 0.045 },
                                    color = i % 2 == 0 and palette.red or palette.yellow }
  end
  group[#group + 1] = placing.both(function()
    return {
      -- A stabiliser: its beam housing under the platform and its leg folded up, with a striped foot.
      parts.box { center = { 0.95, 1.08, mid }, size = { 0.5, 0.24, 0.28 }, color = palette.yellow, finish = "gloss" },
      parts.box { center = { 1.24, 1.0, mid }, size = { 0.16, 0.62, 0.18 }, color = palette.yellow,
                  finish = "gloss" },
      parts.box { center = { 1.24, 0.66, mid }, size = { 0.24, 0.08, 0.3 }, color = palette.slate },
      parts.box { center = { 1.33, 1.0, mid }, size = { 0.02, 0.2, 0.19 }, color = palette.red },
      -- Steps up to the platform.
      parts.box { center = { 1.18, 0.96, z0 + 0.16 }, size = { 0.06, 0.6, 0.06 }, color = palette.steel },
      parts.box { center = { 1.18, 0.96, z0 - 0.14 }, size = { 0.06, 0.6, 0.06 }, color = palette.steel },
    }
  end)
  for _, y in ipairs({ 0.78, 1.08 }) do
    group[#group + 1] = parts.box { center = { 1.18, y, z0 + 0.01 }, size = { 0.08, 0.04, 0.34 },
                                    color = palette.chrome, finish = "gloss" }
  end
  return group
end

-- The bed: a flat deck on the frame with green side rails, the bunks, mudguards over both rear axles, the lamps,
-- the underrun bar and the tow coupling.
local function bed()
  local group = {
    log.bed { deck = deck, front = bedFront, back = bedBack, bunks = dims.bunks, axles = { rear, rear2 } },
  }
  group[#group + 1] = placing.both(function()
    return {
      parts.lamp_block { center = { 0.92, 0.86, bedBack - 0.08 }, size = { 0.34, 0.14, 0.06 } },
      parts.lamp_block { center = { 0.62, 0.86, bedBack - 0.08 }, size = { 0.16, 0.14, 0.06 }, color = parts.amber },
      parts.lamp_block { center = { 1.2, deck - 0.12, -1.0 }, size = { 0.04, 0.06, 0.12 }, color = parts.amber },
      -- Fuel tank, behind the platform.
      parts.tube { path = { { 0.92, 0.66, bedFront - 1.3 }, { 0.92, 0.66, bedFront - 0.15 } }, radius = 0.24,
                   sides = 8, color = palette.chrome, finish = "gloss" },
    }
  end)
  local hitch = dims.hitch
  return {
    group,
    parts.chassis { center = { 0, 0.83, (front + 0.3 + bedBack + 0.1) / 2 }, size = { 1.3, 0.4, front + 0.2 - bedBack },
                    bevel = 0.05 },
    parts.box { center = { 0, 0.86, bedBack - 0.04 }, size = { 2.3, 0.24, 0.16 }, color = palette.slate },
    parts.box { center = { 0, 0.5, bedBack - 0.06 }, size = { 2.1, 0.13, 0.13 }, color = palette.chrome,
                finish = "gloss" },
    parts.box { center = { 0, 0.86, bedBack - 0.13 }, size = { 0.5, 0.15, 0.03 }, color = palette.yellow },
    -- The tow coupling: a jaw on a bracket under the rear crossmember.
    parts.box { center = { 0, hitch[2] + 0.06, hitch[3] + 0.2 }, size = { 0.36, 0.26, 0.4 },
                color = palette.ink },
    parts.lathe { profile = { { 0.11, -0.1 }, { 0.11, 0.1 }, { 0.06, 0.1 }, { 0.06, -0.1 } }, segments = 8,
                  color = palette.steel, position = hitch, rotation = { 90, 0, 0 } },
  }
end

-- `look` may give another `paint` and `roof` for the cab and the platform's tank, and a `bed` builder of its own
-- (the tow truck's).
return function(look)
  look = look or {}
  return {
    placing.place({ position = { 0, 0, (nose + bedBack) / 2 } },
                  { parts.shadow { width = 2.1, length = nose - bedBack + 0.2 } }),
    cab(look.paint or log.paint, look.roof or log.roof),
    platform(look.paint or log.paint),
    look.bed and look.bed { front = bedFront, back = bedBack, rear = rear, rear2 = rear2 } or bed(),
  }
end

