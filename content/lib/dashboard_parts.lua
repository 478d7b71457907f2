-- The vocabulary of the dashboards: a curved dash in a trim's colour; for the drive dashboard the cluster hood with
-- its gauges, a vent, the gear gate with its D and R marks, an ornament on top, and the bezel of a command button,
-- which only a dashboard with one has; for the joystick dashboards the stick's socket with its arrows, the stick,
-- lamp rings and the big action button's bezel. The dashboard faces
-- +z, towards the driver's camera, so the driver's right is -x: functions here take places as the driver sees them,
-- {right, up, towards the driver}, and `dash.at` turns one into the model's space. Metres.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local layout = require("vehicle_dimensions").dashboard

local dash = {}

function dash.at(u, v, w) return { -u, v, w or 0 } end

-- A point turned by `degrees` anticlockwise as the driver sees it.
local function turn(point, degrees)
  local a = math.rad(degrees)
  return { point[1] * math.cos(a) - point[2] * math.sin(a), point[1] * math.sin(a) + point[2] * math.cos(a) }
end

-- A disc turned about the axis towards the driver: a lathe profile of {radius, height towards the driver}.
function dash.disc(fields)
  return parts.lathe { profile = fields.profile, segments = fields.segments or 28, color = fields.color,
                       finish = fields.finish, position = fields.center, rotation = { 90, 0, 0 } }
end

-- Lettering ------------------------------------------------------------------------------------------------------

-- A stroke of `width` along a path of {x, y} points, as one outline.
local function stroke(path, width)
  local left, right = {}, {}
  for i = 1, #path do
    local a, b = path[math.max(i - 1, 1)], path[math.min(i + 1, #path)]
    local dx, dy = b[1] - a[1], b[2] - a[2]
    local d = math.sqrt(dx * dx + dy * dy)
    local nx, ny = -dy / d, dx / d
    -- Mitred: the offset grows where the path turns, so that the stroke keeps its width.
    local k = 1
    if i > 1 and i < #path then
      local ux, uy = path[i][1] - a[1], path[i][2] - a[2]
      local lu = math.sqrt(ux * ux + uy * uy)
      local cos = (-uy / lu) * nx + (ux / lu) * ny
      k = 1 / math.max(cos, 0.5)
    end
    left[#left + 1] = { path[i][1] + nx * width / 2 * k, path[i][2] + ny * width / 2 * k }
    right[#right + 1] = { path[i][1] - nx * width / 2 * k, path[i][2] - ny * width / 2 * k }
  end
  for i = #right, 1, -1 do left[#left + 1] = right[i] end
  return left
end

-- Half a ring from the top of a bowl round its right side to the bottom: centre, radius, steps.
local function bowl(path, cx, cy, radius, steps)
  for i = 0, steps do
    local a = math.pi / 2 - math.pi * i / steps
    path[#path + 1] = { cx + radius * math.cos(a), cy + radius * math.sin(a) }
  end
  return path
end

-- Glyphs one unit tall, as strokes of their centre lines.
local weight = 0.24
local glyphs = {
  D = function()
    local h = weight / 2
    local round = bowl({ { h, 1 - h } }, 0.34, 0.5, 0.5 - h, 10)
    round[#round + 1] = { h, h }
    return { { { h, 0 }, { h, 1 } }, round }
  end,
  R = function()
    local h = weight / 2
    local top = bowl({ { h, 1 - h } }, 0.36, 0.73, 0.27 - h, 8)
    top[#top + 1] = { h, 0.46 + h }
    return { { { h, 0 }, { h, 1 } }, top, { { 0.38, 0.5 }, { 0.72, 0 } } }
  end,
}

-- A letter standing on the dash, `size` tall, its middle at `center` (the driver's {right, up, towards}).
function dash.letter(fields)
  local group, size, c = {}, fields.size, fields.center
  for _, path in ipairs(glyphs[fields.letter]()) do
    local points = {}
    for i, p in ipairs(stroke(path, weight)) do points[i] = { (p[1] - 0.38) * size, (p[2] - 0.5) * size } end
    group[#group + 1] = parts.face { points = points, center = dash.at(c[1], c[2], c[3]), lift = fields.lift,
                                     color = fields.color, finish = fields.finish }
  end
  return group
end

-- Fittings ------------------------------------------------------------------------------------------------------

-- A round gauge: a chrome bezel, a glowing dial with ticks (red at its top end), an icon and the needle's hub. The
-- needle is a model of its own, which the dashboard turns. Made one unit across and scaled to `radius`.
function dash.gauge(fields)
  local group = {
    dash.disc { profile = { { 1.16, -0.2 }, { 1.16, 0.1 }, { 1.08, 0.18 }, { 1, 0.1 }, { 0.98, 0 } },
                color = palette.chrome, finish = "gloss" },
    parts.face { points = parts.rect(2, 2, 1), segments = 7, center = { 0, 0, 0.03 }, color = palette.white,
                 finish = "glow" },
    dash.disc { profile = { { 0.16, 0.1 }, { 0.12, 0.16 }, { 0, 0.17 } }, segments = 12, color = palette.ink },
  }
  for i = 0, 10 do
    local w, h, y = i % 2 == 1 and 0.05 or 0.08, i % 2 == 1 and 0.13 or 0.24, i % 2 == 1 and 0.82 or 0.77
    local points = {}
    for k, p in ipairs({ { -w / 2, y - h / 2 }, { w / 2, y - h / 2 }, { w / 2, y + h / 2 }, { -w / 2, y + h / 2 } }) do
      points[k] = turn(p, 125 - i * 25)
    end
    group[#group + 1] = parts.face { points = points, center = { 0, 0, 0.05 },
                                     color = i > 7 and palette.red or palette.slate, finish = i > 7 and "glow" or nil }
  end
  for _, icon in ipairs(fields.icon or {}) do
    group[#group + 1] = parts.face { points = icon, center = { 0, -0.56, 0.05 }, color = palette.steel,
                                     finish = "glow" }
  end
  return placing.place({ position = dash.at(table.unpack(fields.center)), scale = fields.radius }, group)
end

-- A gauge's needle pointing up from its hub, one unit to the dial's rim: it turns about z, anticlockwise as the
-- driver sees it, from the dial's first tick at 125 degrees to its last at -125.
function dash.needle()
  return { parts.face { points = { { -0.075, -0.2 }, { 0.075, -0.2 }, { 0.02, 0.76 }, { -0.02, 0.76 } },
                        color = palette.red, finish = "glow" } }
end

-- Icons for the gauges, about a quarter of the dial across: a speedometer and a rev counter.
dash.icons = {
  speed = (function()
    local arc = {}
    for i = 0, 8 do
      local a = math.pi * i / 8
      arc[#arc + 1] = { 0.2 * math.cos(a), 0.2 * math.sin(a) - 0.06 }
    end
    for i = 8, 0, -1 do
      local a = math.pi * i / 8
      arc[#arc + 1] = { 0.12 * math.cos(a), 0.12 * math.sin(a) - 0.06 }
    end
    return { arc, { { -0.02, -0.07 }, { 0.02, -0.05 }, { 0.12, 0.08 }, { 0.09, 0.1 } } }
  end)(),
  -- An engine block, for the rev counter.
  revs = {
    { { -0.14, -0.12 }, { 0.12, -0.12 }, { 0.12, 0.08 }, { -0.14, 0.08 } },
    { { -0.08, 0.08 }, { 0.06, 0.08 }, { 0.06, 0.14 }, { -0.08, 0.14 } },
    { { 0.12, -0.06 }, { 0.18, -0.06 }, { 0.18, 0.04 }, { 0.12, 0.04 } },
    { { -0.2, -0.04 }, { -0.14, -0.04 }, { -0.14, 0.02 }, { -0.2, 0.02 } },
  },
}

-- A vent of `slats` upright bars in a chrome frame.
function dash.vent(fields)
  local c, w, h = fields.center, fields.width, fields.height
  local group = {
    parts.slab { points = parts.rect(w, h, h * 0.45), center = dash.at(c[1], c[2], c[3]), depth = 0.028,
                 bevel = 0.008, color = palette.chrome, finish = "gloss" },
    parts.face { points = parts.rect(w - 0.024, h - 0.02, h * 0.3), segments = 3,
                 center = dash.at(c[1], c[2], c[3] + 0.015), color = palette.ink },
  }
  for i = 0, fields.slats - 1 do
    local u = c[1] + (i - (fields.slats - 1) / 2) * w / (fields.slats + 1.2)
    group[#group + 1] = parts.box { center = dash.at(u, c[2], c[3] + 0.018), size = { 0.007, h - 0.025, 0.006 },
                                    color = palette.steel }
  end
  return group
end

-- The gear gate: a chrome surround, a slot for the lever, D lit green at the top and R below.
function dash.gear_gate(fields)
  local c, k = fields.center, 0.186
  local function at(u, v, w) return dash.at(c[1] + u * k, c[2] + v * k, c[3] + w * k) end
  return {
    parts.slab { points = parts.rect(1.02 * k, 1.62 * k, 0.26 * k), center = at(0, 0, 0), depth = 0.24 * k,
                 bevel = 0.06 * k, color = palette.chrome, finish = "gloss", cornerSegments = 5 },
    parts.slab { points = parts.rect(0.9 * k, 1.5 * k, 0.2 * k), center = at(0, 0, 0.04), depth = 0.2 * k,
                 color = palette.slate, finish = "gloss", cornerSegments = 5 },
    parts.face { points = parts.rect(0.17 * k, 1.1 * k, 0.085 * k), segments = 3, center = at(-0.16, 0, 0.15),
                 color = "14172A" },
    parts.face { points = parts.rect(0.34 * k, 0.4 * k, 0.1 * k), segments = 3, center = at(0.22, 0.42, 0.15),
                 color = "4BE07A", finish = "glow" },
    dash.letter { letter = "D", size = 0.24 * k, center = { c[1] + 0.22 * k, c[2] + 0.42 * k, c[3] + 0.15 * k },
                  lift = 0.002, color = palette.ink, finish = "glow" },
    dash.letter { letter = "R", size = 0.24 * k, center = { c[1] + 0.22 * k, c[2] - 0.42 * k, c[3] + 0.15 * k },
                  lift = 0.002, color = palette.white, finish = "glow" },
  }
end

-- The ring round the command button, which is a model of its own.
function dash.button_bezel(fields)
  local k = fields.scale or 0.188
  local p = dash.at(table.unpack(fields.center))
  return placing.place({ position = p, scale = k }, {
    dash.disc { profile = { { 0.53, 0 }, { 0.53, 0.1 }, { 0.48, 0.16 }, { 0.43, 0.12 } }, color = palette.chrome,
                finish = "gloss" },
    dash.disc { profile = { { 0.44, 0.12 }, { 0, 0.12 } }, color = palette.ink },
  })
end

-- A potted cactus with a flower and a face, standing on the dash.
function dash.cactus(fields)
  local k, leaf = 0.184, palette.leaf
  local group = {
    parts.lathe { profile = { { 0, 0 }, { 0.2, 0 }, { 0.26, 0.3 }, { 0.3, 0.3 }, { 0.3, 0.41 }, { 0.24, 0.41 },
                              { 0.24, 0.37 } }, segments = 16, color = palette.teal, finish = "gloss" },
    parts.lathe { profile = { { 0.25, 0.37 }, { 0, 0.38 } }, segments = 12, color = palette.wood },
    parts.lathe { profile = { { 0.13, 0.36 }, { 0.18, 0.6 }, { 0.18, 0.85 }, { 0.12, 0.99 }, { 0, 1.04 } },
                  segments = 10, smooth = false, color = leaf },
    parts.tube { path = { { -0.1, 0.6, 0 }, { -0.27, 0.62, 0 }, { -0.33, 0.7, 0 }, { -0.33, 0.84, 0 } }, radius = 0.07,
                 sides = 7, color = leaf },
    parts.ico { center = { -0.33, 0.84, 0 }, radius = { 0.072, 0.072, 0.072 }, color = leaf },
    parts.tube { path = { { 0.1, 0.52, 0 }, { 0.27, 0.54, 0 }, { 0.32, 0.62, 0 }, { 0.32, 0.7, 0 } }, radius = 0.065,
                 sides = 7, color = leaf },
    parts.ico { center = { 0.32, 0.7, 0 }, radius = { 0.067, 0.067, 0.067 }, color = leaf },
    parts.ico { center = { -0.06, 1.02, 0.13 }, radius = { 0.04, 0.04, 0.04 }, color = palette.yellow },
  }
  for i = 0, 4 do
    local a = i * 1.257
    group[#group + 1] = parts.ico { center = { -0.06 - 0.07 * math.cos(a), 1.02 + 0.07 * math.sin(a), 0.1 },
                                    radius = { 0.05, 0.05, 0.05 }, color = palette.coral }
  end
  for _, side in ipairs({ -1, 1 }) do
    group[#group + 1] = parts.ico { center = { side * 0.065, 0.76, 0.17 }, radius = { 0.025, 0.025, 0.025 },
                                    color = palette.ink }
  end
  return placing.place({ position = dash.at(table.unpack(fields.center)), rotation = { 0, -12, 0 }, scale = k },
                       group)
end

-- The gauges of each trim's cluster hood, in fifths of a metre on it, and what they read: km/h up to `fullScale`, or
-- the engine's revs.
dash.gauges = {
  car = { { at = { -0.43, 1.9 }, radius = 0.34, icon = "speed", reading = "Speed", fullScale = 50 },
          { at = { 0.43, 1.9 }, radius = 0.34, icon = "revs", reading = "EngineRevs", fullScale = 1 } },
  truck = { { at = { -0.5, 1.86 }, radius = 0.32, icon = "speed", reading = "Speed", fullScale = 40 },
            { at = { 0.5, 1.86 }, radius = 0.32, icon = "revs", reading = "EngineRevs", fullScale = 1 } },
}

-- Where a gauge's needle stands in the dashboard, over its dial and under its hub, and its size.
function dash.needle_place(gauge)
  local k = 0.2
  return { position = dash.at(gauge.at[1] * k, gauge.at[2] * k, 0.4 * k + 0.1 * gauge.radius * k),
           scale = gauge.radius * k }
end

-- The dashboard's body ------------------------------------------------------------------------------------------

-- The curve of the dash's top: lower towards the sides.
local function arc(top, bend, bottom, k)
  local points = { { 3.3 * k, bottom * k, 0 } }
  for i = 0, 16 do
    local x = 3.3 - i * 6.6 / 16
    points[#points + 1] = { x * k, (top - bend * x * x) * k, 0 }
  end
  points[#points + 1] = { -3.3 * k, bottom * k, 0 }
  return points
end

-- The dash itself in a trim's colour: its curved top, the dark band with its stitching, its face with a chrome edge
-- and the band below. `k` is the fifth of a metre the dash is laid out in.
local function shell(paint, hood, k)
  local function at(u, v, w) return dash.at(u * k, v * k, w * k) end
  local group = {
    parts.slab { points = arc(2.68, 0.03, 1.6, k), center = at(0, 0, -1.35), depth = 0.7 * k, bevel = 0.2 * k,
                 color = paint, finish = "gloss" },
  }
  local band = {}
  for i = 0, 16 do
    local x = 3.3 - i * 6.6 / 16
    band[#band + 1] = { x * k, (2.6 - 0.026 * x * x) * k, 0 }
  end
  for i = 0, 16 do
    local x = -3.3 + i * 6.6 / 16
    band[#band + 1] = { x * k, (2.2 - 0.026 * x * x) * k, 0 }
  end
  group[#group + 1] = parts.slab { points = band, center = at(0, 0, -0.2), depth = 0.9 * k, bevel = 0.17 * k,
                                   color = hood, finish = "gloss" }
  for i = 0, 49 do
    local x = -2.75 + i * 0.112
    local points = {}
    for j, p in ipairs({ { -0.03, -0.008 }, { 0.03, -0.008 }, { 0.03, 0.008 }, { -0.03, 0.008 } }) do
      local q = turn(p, x * 3)
      points[j] = { q[1] * k, q[2] * k }
    end
    group[#group + 1] = parts.face { points = points, center = at(x, 2.41 - 0.026 * x * x, 0.255),
                                     color = palette.steel }
  end
  group[#group + 1] = parts.slab { points = arc(2.3, 0.026, -0.4, k), center = at(0, 0, -0.25), depth = 0.5 * k,
                                   color = paint, finish = "gloss" }
  local edge = {}
  for i = 0, 16 do
    local x = -3.3 + i * 6.6 / 16
    edge[#edge + 1] = at(x, 2.17 - 0.026 * x * x, 0.16)
  end
  group[#group + 1] = parts.rail { path = edge, radius = 0.04 * k }
  group[#group + 1] = parts.slab { points = parts.rect(7 * k, 1 * k, 0), center = at(0, -0.16, 0), depth = 0.4 * k,
                                   bevel = 0.14 * k, color = hood, finish = "gloss" }
  group[#group + 1] = parts.rail { path = { at(-3.3, 0.37, 0.12), at(3.3, 0.37, 0.12) }, radius = 0.035 * k }
  return group
end

-- The whole drive dashboard but its moving parts, in a trim: { paint = the dash's colour, hood = the cluster's,
-- ornament = true for the cactus }.
function dash.body(trim)
  local k = 0.2  -- the dash is laid out in fifths of a metre
  local hood = trim.hood or palette.slate
  local function at(u, v, w) return dash.at(u * k, v * k, w * k) end
  local group = shell(trim.paint, hood, k)
  -- The cluster hood behind the steering wheel and its gauges.
  group[#group + 1] = parts.slab {
    points = { { -1.42 * k, -0.4 * k, 0.3 * k }, { 1.42 * k, -0.4 * k, 0.3 * k }, { 1.3 * k, 2.84 * k, 0.85 * k },
               { -1.3 * k, 2.84 * k, 0.85 * k } },
    center = at(0, 0, -0.15), depth = 1.0 * k, bevel = 0.14 * k, color = hood, finish = "gloss", cornerSegments = 7,
  }
  group[#group + 1] = parts.face {
    points = { { -1.25 * k, -0.3 * k, 0.2 * k }, { 1.25 * k, -0.3 * k, 0.2 * k }, { 1.15 * k, 2.67 * k, 0.72 * k },
               { -1.15 * k, 2.67 * k, 0.72 * k } }, segments = 7,
    center = at(0, 0, 0.36), color = palette.ink,
  }
  for _, gauge in ipairs(trim.gauges) do
    group[#group + 1] = dash.gauge { center = { gauge.at[1] * k, gauge.at[2] * k, 0.4 * k }, radius = gauge.radius * k,
                                     icon = dash.icons[gauge.icon] }
  end
  -- The vent and the gear gate, where the layout puts the lever. A command button brings its own bezel.
  group[#group + 1] = dash.vent { center = { -2.07 * k, 1.8 * k, 0 }, width = 0.86 * k, height = 0.32 * k, slats = 5 }
  local gate = layout.gearGate
  group[#group + 1] = dash.gear_gate { center = { -gate[1], gate[2], gate[3] } }
  if trim.ornament then group[#group + 1] = dash.cactus { center = { -2.1 * k, 2.46 * k, -0.1 * k } } end
  return group
end

-- Joystick dashboards -------------------------------------------------------------------------------------------

-- An arrow head pointing up, about the origin, `size` long.
local function arrow(size)
  return { { 0, size / 2 }, { -size * 0.55, -size / 2 }, { 0, -size * 0.22 }, { size * 0.55, -size / 2 } }
end

-- The socket a stick stands in, at `center` (the driver's {right, up, towards}): a slate panel in a chrome frame with
-- a bolt at each corner, arrows at its four sides and a chrome ring. The stick's boot and the lamp round the ring are
-- models of their own.
function dash.stick_socket(fields)
  local c = fields.center
  local group = {
    parts.slab { points = parts.rect(0.4, 0.36, 0.07), center = dash.at(c[1], c[2], -0.03), depth = 0.05,
                 bevel = 0.012, color = palette.chrome, finish = "gloss", cornerSegments = 5 },
    parts.slab { points = parts.rect(0.372, 0.332, 0.058), center = dash.at(c[1], c[2], -0.004), depth = 0.04,
                 bevel = 0.006, color = palette.slate, finish = "gloss", cornerSegments = 5 },
    dash.disc { profile = { { 0.118, 0.012 }, { 0.118, 0.03 }, { 0.108, 0.04 }, { 0.096, 0.034 }, { 0, 0.034 } },
                center = dash.at(c[1], c[2], 0.012), color = palette.chrome, finish = "gloss" },
    dash.disc { profile = { { 0.094, 0.035 }, { 0, 0.035 } }, center = dash.at(c[1], c[2], 0.012),
                color = palette.ink },
  }
  for _, corner in ipairs({ { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } }) do
    local at = dash.at(c[1] + corner[1] * 0.155, c[2] + corner[2] * 0.135, 0.016)
    group[#group + 1] = dash.disc { profile = { { 0.011, 0 }, { 0.011, 0.004 }, { 0.007, 0.008 }, { 0, 0.009 } },
                                    segments = 8, center = at, color = palette.chrome, finish = "gloss" }
  end
  for i = 0, 3 do
    local points = {}
    for j, p in ipairs(arrow(0.04)) do points[j] = turn({ p[1], p[2] + 0.142 }, i * 90) end
    group[#group + 1] = parts.face { points = points, center = dash.at(c[1], c[2], 0.017), color = palette.white,
                                     finish = "glow" }
  end
  return group
end

-- The rubber boot round the foot of a stick, along +y from its pivot: ribbed, narrowing as it rises.
function dash.stick_boot()
  return { parts.lathe { profile = { { 0.094, -0.06 }, { 0.09, -0.03 }, { 0.078, -0.022 }, { 0.074, -0.006 },
                                     { 0.06, 0 }, { 0.056, 0.016 }, { 0.04, 0.024 }, { 0.034, 0.034 },
                                     { 0.02, 0.036 } },
                         segments = 20, color = "2A2F48" } }
end

-- A column of small round lamps in a chrome strip, `colors` from the top, lit.
function dash.lamp_column(fields)
  local c, colors, gap = fields.center, fields.colors, fields.gap or 0.05
  local height = gap * #colors
  local group = {
    parts.slab { points = parts.rect(0.05, height + 0.02, 0.025), center = dash.at(c[1], c[2], c[3] - 0.01),
                 depth = 0.02, bevel = 0.006, color = palette.chrome, finish = "gloss", cornerSegments = 4 },
    parts.face { points = parts.rect(0.036, height + 0.004, 0.018), segments = 3, center = dash.at(c[1], c[2], c[3]),
                 color = palette.ink },
  }
  for i, color in ipairs(colors) do
    local v = c[2] - (i - (#colors + 1) / 2) * gap
    group[#group + 1] = dash.disc { profile = { { 0.014, 0 }, { 0.014, 0.004 }, { 0.008, 0.009 }, { 0, 0.01 } },
                                    segments = 12, center = dash.at(c[1], v, c[3]), color = color, finish = "glow" }
  end
  return group
end

-- The lamp round a socket or a button: a ring that glows in `color`, `radius` to its inner edge, facing the driver.
function dash.lamp_ring(fields)
  local r, w = fields.radius, fields.width or 0.012
  return { dash.disc { profile = { { r + w, 0 }, { r + w, 0.004 }, { r, 0.004 } }, segments = 32,
                       color = fields.color, finish = "glow" } }
end

-- The stick above its pivot, along +y: a chrome shaft with a collar and a big glossy ball on top, `length` from the
-- pivot to the ball's middle.
function dash.stick(fields)
  local length, ball = fields.length, fields.ball
  return {
    parts.tube { path = { { 0, 0, 0 }, { 0, length, 0 } }, radius = 0.022, sides = 10, color = palette.chrome,
                 finish = "gloss" },
    parts.lathe { profile = { { 0, length * 0.42 }, { 0.03, length * 0.42 }, { 0.034, length * 0.48 },
                              { 0.03, length * 0.54 }, { 0, length * 0.54 } },
                  segments = 14, color = palette.ink, finish = "gloss" },
    parts.ico { center = { 0, length, 0 }, radius = { ball, ball * 0.92, ball }, subdivisions = 3,
                color = fields.color, finish = "gloss" },
    -- A white band round the ball's middle, so that its lean reads.
    parts.lathe { profile = { { ball * 1.005, length - ball * 0.1 }, { ball * 1.005, length + ball * 0.1 } },
                  segments = 24, color = palette.white, finish = "gloss" },
  }
end

-- A crane hook, `size` tall about its middle, as outlines in the plane: the eye on top, the shank and the bend with
-- its barb.
function dash.hook_icon(size)
  local s = size
  local bend = {}
  for i = 0, 14 do
    local a = math.rad(180 + i * 180 / 14)
    bend[#bend + 1] = { 0.02 * s + 0.27 * s * math.cos(a), -0.12 * s + 0.27 * s * math.sin(a) }
  end
  for i = 14, 0, -1 do
    local a = math.rad(180 + i * 180 / 14)
    bend[#bend + 1] = { 0.02 * s + 0.11 * s * math.cos(a), -0.12 * s + 0.11 * s * math.sin(a) }
  end
  local eye = {}
  for i = 0, 16 do
    local a = math.rad(i * 360 / 16)
    eye[#eye + 1] = { 0.21 * s + 0.12 * s * math.cos(a), 0.4 * s + 0.12 * s * math.sin(a) }
  end
  return {
    { { 0.13 * s, -0.12 * s }, { 0.29 * s, -0.12 * s }, { 0.29 * s, 0.32 * s }, { 0.13 * s, 0.32 * s } },
    bend,
    { { -0.25 * s, -0.12 * s }, { -0.09 * s, -0.12 * s }, { -0.07 * s, 0.04 * s }, { -0.31 * s, 0.06 * s } },
    eye,
  }
end

-- A toy hard hat standing on the dash, for a working machine's cab.
function dash.hard_hat(fields)
  local k, color = fields.scale or 0.12, fields.color or palette.orange
  local group = {
    parts.lathe { profile = { { 0.62, 0 }, { 0.62, 0.05 }, { 0.44, 0.09 }, { 0.44, 0.34 }, { 0.36, 0.56 },
                              { 0.2, 0.68 }, { 0, 0.71 } },
                  segments = 20, color = color, finish = "gloss" },
    parts.box { center = { 0, 0.5, 0 }, size = { 0.12, 0.36, 0.8 }, bevel = 0.05, color = color, finish = "gloss" },
    parts.lathe { profile = { { 0.445, 0.16 }, { 0.445, 0.24 }, { 0.41, 0.24 } }, segments = 20,
                  color = palette.white, finish = "gloss" },
  }
  return placing.place({ position = dash.at(table.unpack(fields.center)), rotation = { -8, 20, 0 }, scale = k },
                       group)
end

-- Hazard stripes across the band below the dash's face: yellow bars leaning right on the band's dark, `height` tall
-- about `v`, on the band's front at `w`.
function dash.hazard_band(fields)
  local v, h, w = fields.v, fields.height, fields.w
  local group = {}
  local step = h * 1.6
  for u = -0.56, 0.56, step do
    group[#group + 1] = parts.face {
      points = { { -u - step * 0.25, v - h / 2 }, { -u - step * 0.25 - step * 0.5, v - h / 2 },
                 { -u - step * 0.5 - h, v + h / 2 }, { -u - h, v + h / 2 } },
      center = { 0, 0, w }, color = fields.color or palette.yellow,
    }
  end
  return group
end

-- A joystick dashboard's dash, but its moving parts: the dash in a trim's colour, the socket of its stick and an
-- ornament. { paint, hood, stick = the socket's place in the model's space, as `vehicle_dimensions` gives it,
-- lamps = columns for `dash.lamp_column`, vents = for `dash.vent`, hazard = true for stripes along the band below,
-- ornament = "hard_hat" or nil }. An action button brings its own bezel.
function dash.console(trim)
  local group = shell(trim.paint, trim.hood or palette.slate, 0.2)
  local stick = trim.stick
  group[#group + 1] = dash.stick_socket { center = { -stick[1], stick[2], 0 } }
  for _, column in ipairs(trim.lamps or {}) do group[#group + 1] = dash.lamp_column(column) end
  for _, vent in ipairs(trim.vents or {}) do group[#group + 1] = dash.vent(vent) end
  if trim.hazard then group[#group + 1] = dash.hazard_band { v = 0.036, height = 0.042, w = 0.043 } end
  if trim.ornament == "hard_hat" then
    group[#group + 1] = dash.hard_hat { center = { -0.4, 0.5, -0.03 }, scale = 0.15 }
  end
  return group
end

return dash
