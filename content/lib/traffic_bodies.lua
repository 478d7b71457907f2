-- The town's traffic, drawn lean: each road vehicle is about 900 triangles with its four wheels, so that thirty of
-- them cost less than one player truck. A body is a side profile with its arches cut in, a tapered cabin with panes
-- and pillars, lamps, bumpers and a decorated roof, since the street camera mostly sees roofs; its wheels are models
-- of their own, which the traffic vehicle turns as it drives. A tram and a train are long boxy cars on bogies.
--
-- Every vehicle stands in its own space with its front at z = 0 and its body behind, along -z: a traffic vehicle's
-- bodies hang behind their front follower point. `traffic_bodies.kinds` gives each road vehicle's measures, which
-- its template shares.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"

local bodies = {}

-- length, track, wheelbase, tyre radius and where the front axle stands behind the nose, per kind
bodies.kinds = {
  hatch = { length = 3.7, width = 1.76, height = 1.62, track = 1.56, front = 0.72, wheelbase = 2.3, radius = 0.34 },
  sedan = { length = 4.3, width = 1.8, height = 1.55, track = 1.58, front = 0.88, wheelbase = 2.6, radius = 0.35 },
  compact = { length = 3.2, width = 1.7, height = 1.65, track = 1.5, front = 0.62, wheelbase = 2.0, radius = 0.33 },
  van = { length = 4.8, width = 1.96, height = 2.3, track = 1.7, front = 0.8, wheelbase = 3.1, radius = 0.38 },
  truck = { length = 6.6, width = 2.3, height = 3.1, track = 1.9, front = 1.05, wheelbase = 4.0, radius = 0.48 },
}

-- A traffic wheel: fewer sides than the player's, the same chunky look.
function bodies.wheel(radius, width)
  local h = (width or 0.3) / 2
  return placing.place({ rotation = { 0, 0, -90 } }, {
    parts.lathe { profile = { { 0, -h }, { radius * 0.88, -h }, { radius, 0 }, { radius * 0.88, h },
                              { radius * 0.55, h } }, segments = 8, color = parts.tyre },
    parts.lathe { profile = { { radius * 0.55, h }, { 0, h + 0.03 } }, segments = 8, color = palette.chrome,
                  finish = "gloss" },
  })
end

-- A body's z-range from the nose at 0 back to the tail, and its axles.
local function frame(kind)
  local k = bodies.kinds[kind]
  return k, -k.front, -k.front - k.wheelbase, -k.length
end

-- Lamps front and back on both sides, a bumper at each end, and the dark underside.
local function fittings(k, nose, tail, paint, lampY, options)
  options = options or {}
  return {
    parts.chassis { center = { 0, 0.44, (nose + tail) / 2 }, size = { k.width - 0.5, 0.4, k.length - 0.5 } },
    parts.bumper { z = nose - 0.06, y = 0.38, width = k.width + 0.04, height = 0.2, depth = 0.22, bevel = 0.07 },
    parts.bumper { z = tail + 0.06, y = 0.38, width = k.width + 0.04, height = 0.2, depth = 0.22, bevel = 0.07 },
    placing.both(function()
      return {
        parts.lamp_block { center = { k.width / 2 - 0.3, lampY, nose - 0.01 }, size = { 0.32, 0.15, 0.06 },
                           color = palette.lamp, bevel = 0 },
        parts.lamp_block { center = { k.width / 2 - 0.26, lampY + (options.tailRaise or 0), tail + 0.01 },
                           size = { 0.24, 0.18, 0.06 }, bevel = 0 },
        parts.box { center = { k.width / 2 + 0.08, options.mirrorY or 1.0, nose - (options.mirrorBack or 1.0) },
                    size = { 0.12, 0.14, 0.2 }, bevel = 0, color = paint, finish = "gloss" },
      }
    end),
  }
end

-- A small rounded hatchback with a two-tone roof and a roof rack.
function bodies.hatch(paint, accent)
  local k, front, rear, tail = frame "hatch"
  local r = k.radius
  return {
    parts.shadow { width = k.width - 0.3, length = k.length - 0.4 },
    parts.body {
      points = { { tail, 0.26, 0 }, { tail, 0.9, 0.18 }, { -0.9, 0.94, 0.22 }, { 0, 0.8, 0.22 }, { 0, 0.26, 0 } },
      arches = { { z = front, radius = r + 0.06, steps = 4 }, { z = rear, radius = r + 0.06, steps = 4 } },
      axleHeight = r, width = k.width, bevel = 0.1, color = paint, cornerSegments = 2,
    },
    parts.cabin {
      rearBottom = tail + 0.12, rearTop = tail + 0.36, frontTop = -1.52, frontBottom = -0.95, belt = 0.92,
      roof = k.height - 0.04, width = k.width - 0.1, taper = 0.18, color = paint, windows = 2,
      cornerSegments = 2, paneSegments = 1,
    },
    parts.plate { points = parts.rect(1.2, 1.3, 0.22), center = { 0, k.height - 0.02, (tail - 1.52 + 0.36) / 2 },
                  height = 0.06, bevel = 0, cornerSegments = 1, color = accent, finish = "gloss" },
    fittings(k, 0, tail, paint, 0.66),
  }
end

-- A three-box saloon: long bonnet and boot, a low cabin with a chrome belt line and a roof stripe.
function bodies.sedan(paint, accent)
  local k, front, rear, tail = frame "sedan"
  local r = k.radius
  return {
    parts.shadow { width = k.width - 0.3, length = k.length - 0.4 },
    parts.body {
      points = { { tail, 0.26, 0 }, { tail, 0.82, 0.18 }, { -1.2, 0.86, 0.2 }, { 0, 0.76, 0.2 }, { 0, 0.26, 0 } },
      arches = { { z = front, radius = r + 0.06, steps = 4 }, { z = rear, radius = r + 0.06, steps = 4 } },
      axleHeight = r, width = k.width, bevel = 0.1, color = paint, cornerSegments = 2,
    },
    parts.cabin {
      rearBottom = tail + 0.75, rearTop = tail + 1.3, frontTop = -1.85, frontBottom = -1.25, belt = 0.86,
      roof = k.height - 0.03, width = k.width - 0.12, taper = 0.2, color = paint, windows = 2,
      cornerSegments = 2, paneSegments = 1,
    },
    parts.box { center = { 0, k.height + 0.005, (tail + 1.3 - 1.85) / 2 }, size = { 0.36, 0.03, 1.4 },
                color = accent, finish = "gloss" },
    placing.both(function()
      return { parts.box { center = { k.width / 2 + 0.005, 0.62, -2.0 }, size = { 0.02, 0.05, 2.6 },
                           color = palette.chrome, finish = "gloss" } }
    end),
    fittings(k, 0, tail, paint, 0.62),
  }
end

-- A bubble of a city car: short, tall and round, its roof one big pale panel.
function bodies.compact(paint, accent)
  local k, front, rear, tail = frame "compact"
  local r = k.radius
  return {
    parts.shadow { width = k.width - 0.3, length = k.length - 0.3 },
    parts.body {
      points = { { tail, 0.26, 0 }, { tail, 0.92, 0.26 }, { -0.7, 0.96, 0.26 }, { 0, 0.78, 0.26 }, { 0, 0.26, 0 } },
      arches = { { z = front, radius = r + 0.06, steps = 4 }, { z = rear, radius = r + 0.06, steps = 4 } },
      axleHeight = r, width = k.width, bevel = 0.12, color = paint, cornerSegments = 2,
    },
    parts.cabin {
      rearBottom = tail + 0.08, rearTop = tail + 0.28, frontTop = -1.2, frontBottom = -0.74, belt = 0.94,
      roof = k.height - 0.02, width = k.width - 0.1, taper = 0.16, color = paint, windows = 1,
      cornerSegments = 2, paneSegments = 1,
      roofRadius = 0.28,
    },
    parts.plate { points = parts.rect(1.24, 1.46, 0.3), center = { 0, k.height, (tail + 0.28 - 1.2) / 2 },
                  height = 0.06, bevel = 0, cornerSegments = 1, color = accent, finish = "gloss" },
    fittings(k, 0, tail, paint, 0.68, { mirrorBack = 0.8 }),
  }
end

-- A delivery van: a tall box behind a short sloping nose, a side stripe and roof ribs.
function bodies.van(paint, accent)
  local k, front, rear, tail = frame "van"
  local r = k.radius
  local group = {
    parts.shadow { width = k.width - 0.3, length = k.length - 0.4 },
    parts.body {
      points = { { tail, 0.3, 0 }, { tail, k.height, 0.16 }, { -1.25, k.height, 0.2 }, { -0.55, 1.15, 0.18 },
                 { 0, 0.95, 0.18 }, { 0, 0.3, 0 } },
      arches = { { z = front, radius = r + 0.06, steps = 4 }, { z = rear, radius = r + 0.06, steps = 4 } },
      axleHeight = r, width = k.width, bevel = 0.11, color = paint, cornerSegments = 2,
    },
    parts.pane { from = { -0.6, 1.17 }, to = { -1.2, k.height - 0.08 }, bottomWidth = k.width - 0.3,
                 topWidth = k.width - 0.4, bottomInset = 0.04, topInset = 0.08 },
    placing.both(function()
      return {
        parts.box { center = { k.width / 2 + 0.008, 1.6, -1.32 }, size = { 0.02, 0.5, 0.62 }, color = palette.glass,
                    finish = "glass" },
        parts.box { center = { k.width / 2 + 0.006, 1.05, (tail - 1.3) / 2 }, size = { 0.02, 0.22, -tail - 1.9 },
                    color = accent, finish = "gloss" },
      }
    end),
  }
  for i = 0, 2 do
    group[#group + 1] = parts.box { center = { 0, k.height + 0.03, -2.0 - i * 0.9 },
                                    size = { k.width - 0.3, 0.05, 0.1 }, color = parts.shade(paint, 0.8) }
  end
  group[#group + 1] = fittings(k, 0, tail, paint, 0.74, { tailRaise = 0.2, mirrorY = 1.3, mirrorBack = 0.85 })
  return group
end

-- A box lorry: a cab with a big windscreen and a visor, a tall cargo box with a coloured band, twin rear wheels.
function bodies.truck(paint, accent)
  local k, front, _, tail = frame "truck"
  local r = k.radius
  local cabBack = -1.9
  local group = {
    parts.shadow { width = k.width - 0.2, length = k.length - 0.3 },
    parts.chassis { center = { 0, 0.6, -3.2 }, size = { 1.2, 0.36, 6.0 } },
    parts.body {
      points = { { cabBack, 0.42, 0 }, { cabBack, 2.55, 0.18 }, { -0.3, 2.55, 0.22 }, { 0, 1.6, 0.16 },
                 { 0, 0.42, 0 } },
      arches = { { z = front, radius = r + 0.06, steps = 4 } }, axleHeight = r, width = k.width - 0.1, bevel = 0.12,
      color = paint,
    },
    parts.pane { from = { -0.04, 1.5 }, to = { -0.28, 2.4 }, bottomWidth = k.width - 0.45, topWidth = k.width - 0.5,
                 bottomInset = 0.04, topInset = 0.06 },
    parts.box { center = { 0, 2.52, -0.35 }, size = { k.width - 0.2, 0.08, 0.3 }, color = palette.slate },
    placing.both(function()
      return {
        parts.box { center = { k.width / 2 - 0.045, 1.95, -1.0 }, size = { 0.02, 0.7, 0.9 }, color = palette.glass,
                    finish = "glass" },
        parts.box { center = { k.width / 2 + 0.005, 1.1, tail / 2 - 1.0 }, size = { 0.02, 0.36, -tail - 2.2 },
                    color = accent, finish = "gloss" },
        parts.lamp_block { center = { k.width / 2 - 0.2, 2.65, cabBack - 0.1 }, size = { 0.14, 0.08, 0.08 },
                           color = palette.orange },
      }
    end),
    -- The cargo box, its roof lighter as the camera sees it.
    parts.box { center = { 0, 1.85, (cabBack - 0.1 + tail) / 2 }, size = { k.width, 2.5, -tail + cabBack - 0.1 },
                bevel = 0.1, color = palette.white, finish = "gloss" },
    parts.box { center = { 0, 3.11, (cabBack - 0.1 + tail) / 2 }, size = { k.width - 0.3, 0.03, -tail + cabBack - 0.5 },
                color = palette.chrome },
    parts.box { center = { 0, 0.95, 0.01 }, size = { 1.2, 0.5, 0.04 }, color = palette.ink },
    parts.box { center = { 0, 1.05, 0.03 }, size = { 1.1, 0.05, 0.03 }, color = palette.chrome, finish = "gloss" },
    parts.box { center = { 0, 0.85, 0.03 }, size = { 1.1, 0.05, 0.03 }, color = palette.chrome, finish = "gloss" },
  }
  group[#group + 1] = fittings(k, 0, tail, paint, 0.62, { mirrorY = 2.0, mirrorBack = 0.3 })
  return group
end

-- One car of a tram: a long low-floored box with a band of windows, doors, a pantograph on its roof, and a rounded
-- nose when it leads. Its bogies stand at `bogies` (z of each) under it.
function bodies.tramCar(fields)
  local length, width, height = fields.length, 2.4, 3.2
  local paint, accent = fields.paint or palette.red, fields.accent or palette.cream
  local tail = -length
  local nose = fields.lead and 0.2 or 0
  local group = {
    parts.shadow { width = width - 0.2, length = length - 0.2 },
    parts.profile {
      points = { { tail, 0.35, 0 }, { tail, height, 0.25 }, { -0.6, height, 0.45 }, { nose, 2.2, 0.4 },
                 { nose, 0.35, 0.15 } },
      width = width, bevel = 0.12, color = accent, finish = "gloss", position = { 0, 0, 0 },
    },
    parts.box { center = { 0, 0.75, tail / 2 + nose / 2 }, size = { width + 0.02, 0.8, length + nose - 0.3 },
                bevel = 0.1, color = paint, finish = "gloss" },
    parts.box { center = { 0, 2.9, tail / 2 }, size = { width + 0.01, 0.2, length - 0.6 }, color = paint,
                finish = "gloss" },
    parts.box { center = { 0, height + 0.05, tail / 2 }, size = { width - 0.5, 0.1, length - 1.2 },
                color = palette.steel },
  }
  local doors = fields.doors or 2
  for i = 1, doors do
    local z = tail + length * i / (doors + 1)
    group[#group + 1] = placing.both(function()
      return {
        parts.box { center = { width / 2 + 0.012, 1.55, z }, size = { 0.02, 2.2, 1.2 }, color = palette.slate },
        parts.box { center = { width / 2 + 0.02, 1.8, z }, size = { 0.02, 1.0, 1.0 }, color = palette.glass,
                    finish = "glass" },
      }
    end)
  end
  group[#group + 1] = placing.both(function()
    return { parts.box { center = { width / 2 + 0.01, 2.05, tail / 2 }, size = { 0.02, 0.85, length - 1.0 },
                         color = palette.glass, finish = "glass" } }
  end)
  if fields.lead then
    group[#group + 1] = parts.pane { from = { nose - 0.02, 1.3 }, to = { -0.5, 2.95 }, bottomWidth = width - 0.3,
                                     topWidth = width - 0.5, bottomInset = 0.05, topInset = 0.05 }
    group[#group + 1] = placing.both(function()
      return { parts.lamp { position = { 0.8, 0.9, nose + 0.01 }, radius = 0.14 } }
    end)
    -- The pantograph's frame and its bow against the wire.
    group[#group + 1] = parts.rail { path = { { -0.4, height + 0.1, -3.2 }, { 0, height + 0.8, -2.6 },
                                              { 0.4, height + 0.1, -3.2 } }, radius = 0.04, sides = 4,
                                     color = palette.ink }
    group[#group + 1] = parts.box { center = { 0, height + 0.82, -2.6 }, size = { 1.6, 0.05, 0.08 },
                                    color = palette.ink }
  end
  for _, z in ipairs(fields.bogies) do
    group[#group + 1] = parts.box { center = { 0, 0.32, z }, size = { 1.6, 0.4, 2.0 }, color = palette.ink }
  end
  return group
end

-- One car of a train: a locomotive (`lead`) with its cab, bonnet and stripes, or a coach with windows and a curved
-- roof.
function bodies.trainCar(fields)
  local length, width, height = fields.length, 2.8, 3.6
  local paint, accent = fields.paint or palette.blue, fields.accent or palette.yellow
  local tail = -length
  local group = {
    parts.shadow { width = width, length = length },
    parts.box { center = { 0, 0.55, tail / 2 }, size = { width - 0.4, 0.5, length - 0.4 }, color = palette.ink },
  }
  if fields.lead then
    group[#group + 1] = parts.profile {
      points = { { tail, 0.8, 0 }, { tail, height, 0.3 }, { -2.2, height, 0.3 }, { -1.4, 2.6, 0.3 },
                 { 0, 2.3, 0.3 }, { 0, 0.8, 0.1 } },
      width = width, bevel = 0.12, color = paint, finish = "gloss",
    }
    group[#group + 1] = parts.pane { from = { -1.3, 2.62 }, to = { -2.15, height - 0.1 }, bottomWidth = width - 0.4,
                                     topWidth = width - 0.5, bottomInset = 0.04, topInset = 0.04 }
    group[#group + 1] = parts.box { center = { 0, 1.55, 0.01 }, size = { width - 0.2, 0.3, 0.04 }, color = accent,
                                    finish = "gloss" }
    group[#group + 1] = placing.both(function()
      return {
        parts.lamp { position = { 0.9, 1.1, 0.02 }, radius = 0.16 },
        parts.box { center = { width / 2 + 0.01, 1.55, tail / 2 }, size = { 0.02, 0.3, length - 0.6 }, color = accent,
                    finish = "gloss" },
        parts.box { center = { width / 2 + 0.01, 2.9, -2.9 }, size = { 0.02, 0.6, 0.9 }, color = palette.glass,
                    finish = "glass" },
      }
    end)
    group[#group + 1] = parts.grille { center = { 0, 2.0, 0.02 }, width = 1.3, height = 0.4, bars = 2 }
  else
    group[#group + 1] = parts.profile {
      points = { { tail, 0.8, 0 }, { tail, height, 0.45 }, { 0, height, 0.45 }, { 0, 0.8, 0 } },
      width = width, bevel = 0.1, color = fields.coach or palette.cream, finish = "gloss",
    }
    group[#group + 1] = parts.box { center = { 0, 1.3, tail / 2 }, size = { width + 0.02, 0.35, length - 0.1 },
                                    color = paint, finish = "gloss" }
    group[#group + 1] = placing.both(function()
      return { parts.box { center = { width / 2 + 0.01, 2.35, tail / 2 }, size = { 0.02, 0.75, length - 1.6 },
                           color = palette.glass, finish = "glass" } }
    end)
    group[#group + 1] = parts.box { center = { 0, height + 0.02, tail / 2 }, size = { 1.2, 0.05, length - 1.0 },
                                    color = palette.steel }
  end
  for _, z in ipairs(fields.bogies) do
    group[#group + 1] = parts.box { center = { 0, 0.42, z }, size = { 2.0, 0.5, 2.4 }, color = palette.slate }
    group[#group + 1] = placing.both(function()
      return {
        parts.lathe { profile = { { 0, -0.06 }, { 0.42, -0.06 }, { 0.42, 0.06 }, { 0, 0.06 } }, segments = 8,
                      color = palette.steel, position = { 0.85, 0.42, z + 0.6 }, rotation = { 0, 0, 90 } },
        parts.lathe { profile = { { 0, -0.06 }, { 0.42, -0.06 }, { 0.42, 0.06 }, { 0, 0.06 } }, segments = 8,
                      color = palette.steel, position = { 0.85, 0.42, z - 0.6 }, rotation = { 0, 0, 90 } },
      }
    end)
  end
  return group
end

return bodies
