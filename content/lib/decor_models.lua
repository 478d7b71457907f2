-- The vocabulary of the cockpit's decorations, each about its own place's root as the dashboard gives it, facing the
-- driver along +z with y up: wheel covers round the steering wheel's rim (its centre, radius 0.254 m), gear knobs
-- round the lever's ball (its centre), board covers over the dash's padded top band, things standing on the dash
-- (their foot), stickers on a surface, and charms hanging from a window's top (their string's top). The driver's
-- right is -x, as in `dashboard_parts`. Every function returns a model. Metres.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"

local decor = {}

local rimRadius, rimTube = 0.254, 0.03

-- Points round the rim between two angles (degrees anticlockwise from the driver's left as seen), as a path.
local function rim_arc(from, to, count, radius)
  local path = {}
  for i = 0, count - 1 do
    local a = math.rad(from + (to - from) * i / (count - 1))
    path[#path + 1] = { (radius or rimRadius) * math.cos(a), (radius or rimRadius) * math.sin(a), 0 }
  end
  return path
end

local function full_rim(count, radius) return rim_arc(0, 360 - 360 / count, count, radius) end

-- A plain rectangle's corners, for a flat face.
local function corners(w, h) return { { -w / 2, -h / 2 }, { w / 2, -h / 2 }, { w / 2, h / 2 }, { -w / 2, h / 2 } } end

local function on_rim(angle, lift)
  local a = math.rad(angle)
  return { rimRadius * math.cos(a), rimRadius * math.sin(a), lift or 0 }
end

-- Wheel covers ---------------------------------------------------------------------------------------------------

-- A cover sleeve round the whole rim in `color`, fatter than the rim, with `marks` on it: "spots" (a leopard's),
-- "stripes" (a candy cane's), "fluff" (soft tufts all round), "bolt" (lightning zigzags), "studs" (gems).
function decor.wheel_cover(fields)
  local group = {
    parts.tube { path = full_rim(20), closed = true, radius = rimTube * 1.35, sides = 6, color = fields.color,
                 finish = fields.finish or "matte" },
  }
  local marks = fields.marks
  if marks == "stripes" then
    for i = 0, 5 do
      group[#group + 1] = parts.tube { path = rim_arc(i * 60 + 10, i * 60 + 30, 2, rimRadius), radius = rimTube * 1.42,
                                       sides = 6, color = fields.accent, finish = "gloss" }
    end
  elseif marks == "spots" then
    for i = 0, 8 do
      local a = i * 40 + (i % 2) * 12
      local lift = (i % 3 - 1) * 0.018
      local r = rimRadius + lift
      group[#group + 1] = parts.ico { center = { r * math.cos(math.rad(a)), r * math.sin(math.rad(a)),
                                                 math.sqrt(math.max(0, (rimTube * 1.35) ^ 2 - lift ^ 2)) },
                                      radius = { 0.012, 0.009, 0.006 }, subdivisions = 0, color = fields.accent }
    end
  elseif marks == "fluff" then
    for i = 0, 9 do
      local a = i * 36
      for _, tilt in ipairs({ 0.5 }) do
        local r = rimRadius + math.sin(tilt) * rimTube * 1.3
        group[#group + 1] = parts.ico {
          center = { r * math.cos(math.rad(a + tilt * 6)), r * math.sin(math.rad(a + tilt * 6)),
                     math.cos(tilt) * rimTube * 1.3 },
          radius = { 0.028, 0.028, 0.028 }, subdivisions = 0, color = i % 2 == 0 and fields.color or fields.accent,
        }
      end
    end
  elseif marks == "bolt" then
    for i = 0, 3 do
      local a = i * 90 + 45
      local path = {}
      for j = 0, 4 do
        local r = rimRadius + (j % 2 == 0 and -0.012 or 0.012)
        path[#path + 1] = { r * math.cos(math.rad(a - 12 + j * 6)), r * math.sin(math.rad(a - 12 + j * 6)),
                            rimTube * 1.3 }
      end
      group[#group + 1] = parts.tube { path = path, radius = 0.006, sides = 5, color = fields.accent, finish = "glow" }
    end
  elseif marks == "studs" then
    for i = 0, 7 do
      group[#group + 1] = parts.ico { center = on_rim(i * 45 + 22.5, rimTube * 1.3), radius = { 0.014, 0.014, 0.01 },
                                      subdivisions = 0, color = i % 2 == 0 and fields.accent or palette.sky,
                                      finish = "gloss" }
    end
  end
  -- Grips at both sides, where the hands go.
  if fields.grips then
    for _, a in ipairs({ 0, 180 }) do
      group[#group + 1] = parts.tube { path = rim_arc(a - 24, a + 24, 3), radius = rimTube * 1.5, sides = 6,
                                       color = fields.grips, finish = "gloss" }
    end
  end
  return parts.model(group)
end

-- A pirate's wheel in dark wood in place of the plain one: a thick rim on eight spokes whose handles stand out
-- past it, and a brass hub.
function decor.ship_wheel()
  local wood, dark, brass = palette.wood, parts.shade(palette.wood, 0.7), palette.yellow
  local group = {
    parts.tube { path = full_rim(20), closed = true, radius = rimTube * 1.2, sides = 6, color = wood },
    parts.lathe { profile = { { 0.07, -0.03 }, { 0.075, 0.02 }, { 0.05, 0.05 }, { 0, 0.055 } }, segments = 10,
                  color = brass, finish = "gloss", rotation = { 90, 0, 0 } },
  }
  for i = 0, 5 do
    local a = math.rad(i * 60 + 30)
    local c, s = math.cos(a), math.sin(a)
    group[#group + 1] = parts.tube { path = { { 0.06 * c, 0.06 * s, 0.02 }, { (rimRadius + 0.02) * c,
                                              (rimRadius + 0.02) * s, 0 } }, radius = 0.011, sides = 5, color = dark }
    group[#group + 1] = parts.tube { path = { { (rimRadius + 0.02) * c, (rimRadius + 0.02) * s, 0 },
                                              { (rimRadius + 0.08) * c, (rimRadius + 0.08) * s, 0 } },
                                     radius = 0.016, sides = 5, color = wood }
  end
  return parts.model(group)
end

-- Gear knobs -----------------------------------------------------------------------------------------------------

local knobRadius = 0.052

-- A ball in `color` over the lever's own, with `marks`: "eight" (a white disc with a dark ring, as a pool ball),
-- "fluff" (tufts), "bauble" (a cap and a band), or none.
function decor.knob(fields)
  local group = {
    parts.ico { center = { 0, 0, 0 }, radius = { knobRadius, knobRadius, knobRadius }, subdivisions = 1,
                color = fields.color, finish = fields.finish or "gloss" },
  }
  if fields.marks == "eight" then
    group[#group + 1] = parts.ico { center = { 0, 0.006, knobRadius * 0.86 }, radius = { 0.024, 0.024, 0.012 },
                                    subdivisions = 0, color = palette.white }
    group[#group + 1] = parts.face { points = parts.rect(0.016, 0.022, 0.008), segments = 3,
                                     center = { 0, 0.006, knobRadius * 0.86 + 0.0125 }, color = palette.ink }
    group[#group + 1] = parts.face { points = parts.rect(0.008, 0.008, 0.004), segments = 3,
                                     center = { 0, 0.006, knobRadius * 0.86 + 0.0135 }, color = palette.white }
  elseif fields.marks == "fluff" then
    for i = 0, 9 do
      local a, b = math.rad(i * 137.5), math.acos(1 - 2 * (i + 0.5) / 10)
      local d = { math.sin(b) * math.cos(a), math.cos(b), math.sin(b) * math.sin(a) }
      group[#group + 1] = parts.ico { center = { d[1] * knobRadius, d[2] * knobRadius, d[3] * knobRadius },
                                      radius = { 0.02, 0.02, 0.02 }, subdivisions = 0,
                                      color = i % 3 == 0 and fields.accent or fields.color }
    end
  elseif fields.marks == "bauble" then
    group[#group + 1] = parts.lathe { profile = { { 0.016, knobRadius * 0.9 }, { 0.018, knobRadius + 0.014 },
                                                  { 0, knobRadius + 0.016 } }, segments = 10,
                                      color = palette.chrome, finish = "gloss" }
    group[#group + 1] = parts.tube { path = full_rim(12, knobRadius * 1.0), closed = true, radius = 0.007, sides = 5,
                                     color = fields.accent, finish = "gloss", rotation = { 90, 0, 0 } }
  end
  return parts.model(group)
end

-- A cut gem as a knob: a crown of facets over a pointed pavilion.
function decor.gem_knob(fields)
  return parts.model {
    parts.lathe { profile = { { 0, -0.06 }, { knobRadius, 0.0 }, { knobRadius * 0.62, 0.032 }, { 0, 0.034 } },
                  segments = 8, smooth = false, color = fields.color, finish = "gloss" },
  }
end

-- A grinning skull whose jaw is a part of its own (`decor.skull_jaw`), so that it can click.
function decor.skull_knob()
  local bone, ink = palette.white, palette.ink
  local group = {
    parts.ico { center = { 0, 0.008, 0 }, radius = { 0.05, 0.048, 0.052 }, subdivisions = 1, color = bone,
                finish = "gloss" },
    parts.box { center = { 0, -0.03, 0.018 }, size = { 0.06, 0.03, 0.05 }, bevel = 0.012, color = bone },
  }
  for _, side in ipairs({ -1, 1 }) do
    group[#group + 1] = parts.ico { center = { side * 0.019, 0.006, 0.044 }, radius = { 0.014, 0.016, 0.008 },
                                    subdivisions = 0, color = ink }
  end
  group[#group + 1] = parts.face { points = { { -0.006, -0.012 }, { 0.006, -0.012 }, { 0, 0.0 } },
                                   center = { 0, -0.012, 0.05 }, color = ink }
  return parts.model(group)
end

function decor.skull_jaw()
  local group = {
    parts.box { center = { 0, -0.004, 0.022 }, size = { 0.052, 0.016, 0.036 }, bevel = 0.008, color = palette.white },
  }
  for i = -2, 2 do
    group[#group + 1] = parts.face { points = corners(0.004, 0.012), center = { i * 0.01, 0.002, 0.0405 },
                                     color = palette.steel }
  end
  return parts.model(group)
end

-- A rose in bloom: a tight bud in a cup of petals that lean out in two rings, over two leaves.
function decor.rose_knob()
  local deep, red, light = parts.shade(palette.red, 0.75), palette.red, parts.shade(palette.red, 1.2)
  local group = {
    parts.lathe { profile = { { 0, -0.035 }, { 0.03, -0.03 }, { 0.036, -0.018 }, { 0.016, -0.008 }, { 0.018, 0.016 },
                              { 0.01, 0.03 }, { 0, 0.032 } }, segments = 10, color = deep },
  }
  for ring = 1, 2 do
    local count, r, lean = ring == 1 and 4 or 5, 0.018 + ring * 0.01, 18 + ring * 14
    for i = 0, count - 1 do
      local a = i * 360 / count + ring * 36
      group[#group + 1] = placing.place({ rotation = { 0, -a, 0 } }, {
        parts.ico { center = { r, 0.012 - ring * 0.006, 0 }, radius = { 0.007, 0.026 - ring * 0.002, 0.019 },
                    subdivisions = 0, color = ring == 1 and red or light, rotation = { 0, 0, -lean } },
      })
    end
  end
  for _, side in ipairs({ -1, 1 }) do
    group[#group + 1] = parts.ico { center = { side * 0.045, -0.03, 0.012 }, radius = { 0.026, 0.005, 0.012 },
                                    subdivisions = 0, color = palette.leaf, rotation = { 0, 0, side * -20 } }
  end
  -- Bigger than the lever's own ball, which it hides.
  return parts.model(placing.place({ scale = 1.5 }, group))
end

-- Board covers ---------------------------------------------------------------------------------------------------

-- A cover over the dash's padded top band, in bands of `colors` along it, with a stitched seam.
function decor.board_cover(fields)
  local k = 0.2
  local colors = fields.colors
  local group = {}
  local count = #colors
  for c = 1, count do
    local from, to = -3.25 + (c - 1) * 6.5 / count, -3.25 + c * 6.5 / count
    local top, bottom = {}, {}
    for i = 0, 4 do
      local x = from + (to - from) * i / 4
      top[#top + 1] = { x * k, (2.64 - 0.026 * x * x) * k, 0 }
      bottom[#bottom + 1] = { x * k, (2.17 - 0.026 * x * x) * k, 0 }
    end
    local points = {}
    for i = 1, #top do points[#points + 1] = top[#top + 1 - i] end
    for i = 1, #bottom do points[#points + 1] = bottom[i] end
    -- Wound the other way the slab would face away.
    local wound = {}
    for i = #points, 1, -1 do wound[#wound + 1] = points[i] end
    group[#group + 1] = parts.slab { points = wound, center = { 0, 0, -0.2 * k + 0.006 }, depth = 0.95 * k,
                                     color = colors[c] }
  end
  if fields.cross then
    group[#group + 1] = parts.slab { points = parts.rect(0.05, 0.1, 0), center = { 0.1, 0.48, 0.06 }, depth = 0.01,
                                     color = fields.cross }
    group[#group + 1] = parts.slab { points = parts.rect(1.3, 0.03, 0), center = { 0, 0.48, 0.062 }, depth = 0.01,
                                     color = fields.cross }
  end
  return parts.model(group)
end

-- Things on the board --------------------------------------------------------------------------------------------

-- A potted cactus with a flower and a face.
function decor.cactus()
  local k = 0.184
  local group = {
    parts.lathe { profile = { { 0, 0 }, { 0.2, 0 }, { 0.26, 0.3 }, { 0.3, 0.3 }, { 0.3, 0.41 }, { 0.24, 0.41 },
                              { 0.24, 0.37 } }, segments = 10, color = palette.plum, finish = "gloss" },
    parts.lathe { profile = { { 0.25, 0.37 }, { 0, 0.38 } }, segments = 10, color = palette.wood },
    parts.lathe { profile = { { 0.15, 0.36 }, { 0.2, 0.55 }, { 0.19, 0.8 }, { 0.1, 0.92 }, { 0, 0.95 } },
                  segments = 10, smooth = false, color = palette.pine },
    parts.ico { center = { -0.24, 0.62, 0 }, radius = { 0.1, 0.13, 0.09 }, subdivisions = 0, color = palette.pine },
    parts.ico { center = { 0.22, 0.7, 0 }, radius = { 0.09, 0.12, 0.08 }, subdivisions = 0, color = palette.pine },
    parts.ico { center = { 0, 0.97, 0.04 }, radius = { 0.07, 0.05, 0.07 }, subdivisions = 0, color = palette.coral },
    parts.ico { center = { 0, 1.0, 0.06 }, radius = { 0.03, 0.03, 0.03 }, subdivisions = 0, color = palette.yellow },
  }
  for _, side in ipairs({ -1, 1 }) do
    group[#group + 1] = parts.ico { center = { side * 0.07, 0.68, 0.185 }, radius = { 0.025, 0.025, 0.025 },
                                    subdivisions = 0, color = palette.ink }
    group[#group + 1] = parts.ico { center = { side * 0.12, 0.62, 0.17 }, radius = { 0.03, 0.02, 0.01 },
                                    subdivisions = 0, color = palette.coral }
  end
  return parts.model(placing.place({ scale = k }, group))
end

-- A rubber duck in a hat: "police" (a peaked cap with a badge) or "engineer" (a hard hat).
function decor.duck(fields)
  local group = {
    parts.ico { center = { 0, 0.045, 0 }, radius = { 0.06, 0.045, 0.07 }, subdivisions = 1, color = palette.yellow,
                finish = "gloss" },
    parts.ico { center = { 0, 0.11, 0.02 }, radius = { 0.04, 0.04, 0.04 }, subdivisions = 1, color = palette.yellow,
                finish = "gloss" },
    parts.ico { center = { 0, 0.1, 0.065 }, radius = { 0.022, 0.008, 0.02 }, subdivisions = 0,
                color = palette.orange },
    parts.ico { center = { 0, 0.06, -0.07 }, radius = { 0.02, 0.02, 0.02 }, subdivisions = 0, color = palette.yellow },
  }
  for _, side in ipairs({ -1, 1 }) do
    group[#group + 1] = parts.ico { center = { side * 0.017, 0.122, 0.052 }, radius = { 0.007, 0.008, 0.005 },
                                    subdivisions = 0, color = palette.ink }
  end
  if fields.hat == "police" then
    group[#group + 1] = parts.lathe { profile = { { 0.04, 0.135 }, { 0.046, 0.16 }, { 0, 0.165 } }, segments = 14,
                                      color = palette.roof }
    group[#group + 1] = parts.ico { center = { 0, 0.137, 0.04 }, radius = { 0.03, 0.004, 0.018 }, subdivisions = 0,
                                    color = palette.ink, finish = "gloss" }
    group[#group + 1] = parts.ico { center = { 0, 0.152, 0.044 }, radius = { 0.008, 0.008, 0.003 }, subdivisions = 0,
                                    color = palette.yellow, finish = "gloss" }
  else
    group[#group + 1] = parts.lathe { profile = { { 0.05, 0.128 }, { 0.05, 0.134 }, { 0.038, 0.14 }, { 0.036, 0.165 },
                                                  { 0.02, 0.178 }, { 0, 0.18 } }, segments = 14,
                                      color = palette.orange, finish = "gloss" }
  end
  return parts.model(group)
end

-- A bobble-head dog: a body on the board and a big head on a spring (`decor.bobble_head`), which nods.
function decor.bobble_body()
  local fur, cream = palette.orange, palette.cream
  return parts.model {
    parts.lathe { profile = { { 0, 0 }, { 0.045, 0 }, { 0.05, 0.012 }, { 0, 0.014 } }, segments = 14,
                  color = palette.slate },
    parts.ico { center = { 0, 0.045, 0 }, radius = { 0.035, 0.04, 0.03 }, subdivisions = 0, color = fur },
    parts.ico { center = { 0, 0.045, 0.018 }, radius = { 0.022, 0.028, 0.014 }, subdivisions = 0, color = cream },
    parts.tube { path = { { 0, 0.08, 0 }, { 0, 0.1, 0 } }, radius = 0.006, sides = 6, color = palette.chrome },
  }
end

function decor.bobble_head()
  local fur, cream, ink = palette.orange, palette.cream, palette.ink
  local group = {
    parts.ico { center = { 0, 0.035, 0 }, radius = { 0.05, 0.042, 0.045 }, subdivisions = 1, color = fur },
    parts.ico { center = { 0, 0.024, 0.035 }, radius = { 0.028, 0.02, 0.018 }, subdivisions = 0, color = cream },
    parts.ico { center = { 0, 0.032, 0.054 }, radius = { 0.008, 0.006, 0.005 }, subdivisions = 0, color = ink },
  }
  for _, side in ipairs({ -1, 1 }) do
    group[#group + 1] = parts.lathe { profile = { { 0.016, 0 }, { 0, 0.034 } }, segments = 4, color = fur,
                                      position = { side * 0.03, 0.066, -0.004 }, rotation = { 0, 45, side * -20 } }
    group[#group + 1] = parts.ico { center = { side * 0.018, 0.045, 0.04 }, radius = { 0.006, 0.008, 0.004 },
                                    subdivisions = 0, color = ink }
  end
  return parts.model(group)
end

-- A hula bunny: legs and a grass skirt on the board, and a body with its ears and garland (`decor.hula_top`) that
-- sways.
function decor.hula_base()
  local group = {
    parts.lathe { profile = { { 0, 0 }, { 0.045, 0 }, { 0.05, 0.012 }, { 0, 0.014 } }, segments = 10,
                  color = palette.wood },
  }
  for i = 0, 5 do
    local a = math.rad(i * 60)
    group[#group + 1] = parts.tube { path = { { 0.022 * math.cos(a), 0.07, 0.022 * math.sin(a) },
                                              { 0.034 * math.cos(a), 0.02, 0.034 * math.sin(a) } },
                                     radius = 0.006, sides = 4, color = i % 2 == 0 and palette.grass or palette.leaf }
  end
  return parts.model(group)
end

function decor.hula_top()
  local white, pink = palette.white, palette.coral
  local group = {
    parts.ico { center = { 0, 0.095, 0 }, radius = { 0.026, 0.03, 0.022 }, subdivisions = 0, color = white },
    parts.ico { center = { 0, 0.145, 0.004 }, radius = { 0.03, 0.028, 0.028 }, subdivisions = 1, color = white },
  }
  for i = 0, 2 do
    local a = math.rad(i * 120 + 30)
    group[#group + 1] = parts.ico { center = { 0.026 * math.cos(a), 0.118, 0.026 * math.sin(a) },
                                    radius = { 0.009, 0.009, 0.009 }, subdivisions = 0,
                                    color = i % 2 == 0 and pink or palette.yellow }
  end
  for _, side in ipairs({ -1, 1 }) do
    group[#group + 1] = parts.ico { center = { side * 0.013, 0.2, -0.004 }, radius = { 0.009, 0.03, 0.006 },
                                    subdivisions = 0, color = white, rotation = { 0, 0, side * -12 } }
    group[#group + 1] = parts.ico { center = { side * 0.013, 0.2, 0.0 }, radius = { 0.005, 0.022, 0.003 },
                                    subdivisions = 0, color = pink, rotation = { 0, 0, side * -12 } }
    group[#group + 1] = parts.face { points = corners(0.006, 0.008), center = { side * 0.011, 0.152, 0.029 },
                                     color = palette.ink }
    group[#group + 1] = parts.tube { path = { { side * 0.02, 0.105, 0 }, { side * 0.04, 0.125, 0.01 } },
                                     radius = 0.007, sides = 5, color = white }
  end
  return parts.model(group)
end

-- A coffee cup on its saucer, steaming.
function decor.coffee_cup()
  local group = {
    parts.lathe { profile = { { 0, 0 }, { 0.06, 0 }, { 0.065, 0.008 }, { 0, 0.01 } }, segments = 18,
                  color = palette.white, finish = "gloss" },
    parts.lathe { profile = { { 0, 0.008 }, { 0.032, 0.008 }, { 0.042, 0.06 }, { 0.036, 0.06 }, { 0.03, 0.052 } },
                  segments = 18, color = palette.teal, finish = "gloss" },
    parts.lathe { profile = { { 0.033, 0.052 }, { 0, 0.052 } }, segments = 14, color = parts.shade(palette.wood, 0.6) },
    parts.tube { path = { { -0.038, 0.05, 0 }, { -0.058, 0.045, 0 }, { -0.058, 0.025, 0 }, { -0.036, 0.02, 0 } },
                 radius = 0.006, sides = 6, color = palette.teal },
  }
  for i = 0, 1 do
    group[#group + 1] = parts.tube { path = { { -0.008 + i * 0.016, 0.07, 0 }, { 0.004 + i * 0.016, 0.09, 0 },
                                              { -0.006 + i * 0.016, 0.11, 0 } }, radius = 0.004, sides = 4,
                                     color = palette.white, finish = "glow" }
  end
  return parts.model(group)
end

-- A carved pumpkin with a stalk.
function decor.pumpkin()
  local group = {}
  for i = 0, 5 do
    local a = math.rad(i * 60)
    group[#group + 1] = parts.ico { center = { 0.022 * math.cos(a), 0.045, 0.022 * math.sin(a) },
                                    radius = { 0.035, 0.042, 0.035 }, subdivisions = 0, color = palette.orange }
  end
  group[#group + 1] = parts.tube { path = { { 0, 0.08, 0 }, { 0.006, 0.1, 0 } }, radius = 0.007, sides = 5,
                                   color = palette.pine }
  for _, side in ipairs({ -1, 1 }) do
    group[#group + 1] = parts.face { points = { { -0.008, -0.006 }, { 0.008, -0.006 }, { 0, 0.008 } },
                                     center = { side * 0.018, 0.055, 0.058 }, color = palette.lamp, finish = "glow" }
  end
  group[#group + 1] = parts.face { points = { { -0.022, 0 }, { 0.022, 0 }, { 0.012, -0.01 }, { -0.012, -0.01 } },
                                   center = { 0, 0.036, 0.059 }, color = palette.lamp, finish = "glow" }
  return parts.model(group)
end

-- A spotted toadstool.
function decor.amanita()
  local group = {
    parts.lathe { profile = { { 0, 0 }, { 0.02, 0 }, { 0.016, 0.05 }, { 0.02, 0.07 }, { 0, 0.07 } }, segments = 12,
                  color = palette.cream },
    parts.lathe { profile = { { 0, 0.062 }, { 0.062, 0.066 }, { 0.058, 0.08 }, { 0.035, 0.105 }, { 0, 0.112 } },
                  segments = 16, color = palette.red, finish = "gloss" },
  }
  for i = 0, 6 do
    local a, up = math.rad(i * 51), i == 6 and 0.11 or 0.088
    local r = i == 6 and 0 or 0.04
    group[#group + 1] = parts.ico { center = { r * math.cos(a), up, r * math.sin(a) }, radius = { 0.009, 0.006, 0.009 },
                                    subdivisions = 0, color = palette.white }
  end
  return parts.model(group)
end

-- A green zombie hand clawing out of a little grave mound; the hand (`decor.zombie_hand`) beckons.
function decor.grave_mound()
  return parts.model {
    parts.ico { center = { 0, 0, 0 }, radius = { 0.065, 0.025, 0.05 }, subdivisions = 0,
                color = parts.shade(palette.wood, 0.7) },
    parts.box { center = { 0, 0.05, -0.04 }, size = { 0.05, 0.08, 0.014 }, bevel = 0.01, color = palette.steel },
  }
end

function decor.zombie_hand()
  local skin = palette.grass
  local group = {
    parts.tube { path = { { 0, 0, 0 }, { 0, 0.05, 0.004 } }, radius = 0.014, sides = 7, color = skin },
    parts.ico { center = { 0, 0.06, 0.006 }, radius = { 0.022, 0.02, 0.01 }, subdivisions = 0, color = skin },
    parts.tube { path = { { -0.005, 0.02, 0 }, { -0.005, 0.035, 0 } }, radius = 0.016, sides = 7,
                 color = palette.slate },
  }
  for i = 0, 3 do
    local x = -0.015 + i * 0.01
    group[#group + 1] = parts.tube { path = { { x, 0.07, 0.006 }, { x, 0.095, 0.01 }, { x, 0.1, 0.018 } },
                                     radius = 0.004, sides = 5, color = skin }
  end
  group[#group + 1] = parts.tube { path = { { 0.02, 0.058, 0.006 }, { 0.032, 0.074, 0.012 } }, radius = 0.004,
                                   sides = 5, color = skin }
  return parts.model(group)
end

-- Stickers -------------------------------------------------------------------------------------------------------

-- A die-cut sticker: a white border round a shape of `layers`, each { points, color }, laid one over the other.
-- Points of three numbers are rounded corners.
local function rounding(points) return #points[1] == 3 and 4 or nil end
function decor.sticker(fields)
  local group = {
    parts.face { points = fields.outline, color = palette.white, segments = rounding(fields.outline) },
  }
  for i, layer in ipairs(fields.layers) do
    group[#group + 1] = parts.face { points = layer.points, color = layer.color, lift = 0.0008 * i,
                                     segments = rounding(layer.points) }
  end
  -- Small enough for a corner of the gauges' hood, and leaning back with it.
  return parts.model(placing.place({ rotation = { -24, 0, 0 }, scale = 0.62 }, group))
end

local function ring_points(count, radius, wobble, phase)
  local points = {}
  for i = 0, count - 1 do
    local a = math.rad(i * 360 / count + (phase or 0))
    local r = radius * (1 + (wobble or 0) * (i % 2 == 0 and 1 or -1))
    points[#points + 1] = { r * math.cos(a), r * math.sin(a) }
  end
  return points
end
decor.ring_points = ring_points

-- Charms ---------------------------------------------------------------------------------------------------------

-- A string from the root down to the charm's top at `drop`.
local function string_to(drop, color)
  return parts.tube { path = { { 0, 0, 0 }, { 0, -drop, 0 } }, radius = 0.0025, sides = 4,
                      color = color or palette.ink }
end
decor.string_to = string_to

-- A pair of fuzzy dice on their cord, in `color` with `pips`.
function decor.dice(fields)
  local group = { string_to(0.1) }
  local s = 0.05
  for i, place in ipairs({ { -0.028, -0.135, 0, 18 }, { 0.03, -0.165, 0.01, -24 } }) do
    local center = { place[1], place[2], place[3] }
    group[#group + 1] = parts.tube { path = { { 0, -0.1, 0 }, { place[1], place[2] + s / 2, place[3] } },
                                     radius = 0.002, sides = 4, color = palette.ink }
    local die = {
      parts.box { center = { 0, 0, 0 }, size = { s, s, s }, bevel = 0.012, color = fields.color },
    }
    -- Pips on the three faces that show, as flat squares: the front, and both sides.
    local faces = { { facing = "front", at = function(u, v) return { u, v, s / 2 + 0.001 } end },
                    { facing = "left", at = function(u, v) return { s / 2 + 0.001, v, -u } end },
                    { facing = "right", at = function(u, v) return { -s / 2 - 0.001, v, u } end } }
    for f, face in ipairs(faces) do
      local count = ({ 3, 5, 2 })[f] + i - 1
      for p = 1, count do
        local u = ((p - 1) % 3 - 1) * 0.014
        local v = (math.floor((p - 1) / 3) - 0.5) * 0.016
        die[#die + 1] = parts.face { points = corners(0.009, 0.009), center = face.at(u, v), facing = face.facing,
                                     color = fields.pips }
      end
    end
    group[#group + 1] = placing.place({ position = center, rotation = { 8, place[4], 10 } }, die)
  end
  return parts.model(group)
end

-- A pine-tree freshener card on its cord.
function decor.tree_card()
  local tree = { { 0, 0.07 }, { -0.028, 0.035 }, { -0.015, 0.035 }, { -0.04, -0.01 }, { -0.022, -0.01 },
                 { -0.05, -0.055 }, { -0.008, -0.055 }, { -0.008, -0.075 }, { 0.008, -0.075 }, { 0.008, -0.055 },
                 { 0.05, -0.055 }, { 0.022, -0.01 }, { 0.04, -0.01 }, { 0.015, 0.035 }, { 0.028, 0.035 } }
  local back = {}
  for i = #tree, 1, -1 do back[#back + 1] = tree[i] end
  return parts.model {
    string_to(0.09, palette.white),
    parts.face { points = tree, center = { 0, -0.165, 0 }, color = palette.pine },
    parts.face { points = back, center = { 0, -0.165, -0.001 }, color = palette.pine },
    parts.ico { center = { 0, -0.096, 0.0 }, radius = { 0.006, 0.006, 0.006 }, subdivisions = 0,
                color = palette.yellow },
  }
end

-- A paper lantern, red with gold bands and a tassel, lit from within.
function decor.lantern()
  return parts.model {
    string_to(0.07, palette.yellow),
    parts.lathe { profile = { { 0.02, -0.07 }, { 0.045, -0.09 }, { 0.052, -0.12 }, { 0.045, -0.15 }, { 0.02, -0.17 } },
                  segments = 14, color = palette.red, finish = "glow" },
    parts.lathe { profile = { { 0.022, -0.066 }, { 0.022, -0.074 }, { 0, -0.074 } }, segments = 12,
                  color = palette.yellow, finish = "gloss" },
    parts.lathe { profile = { { 0.022, -0.166 }, { 0.022, -0.176 }, { 0, -0.176 } }, segments = 12,
                  color = palette.yellow, finish = "gloss" },
    parts.tube { path = { { 0, -0.176, 0 }, { 0, -0.215, 0 } }, radius = 0.006, sides = 5, color = palette.yellow },
  }
end

-- A rubber duck hanging by its back on a cord.
function decor.hanging_duck()
  local group = { string_to(0.09) }
  local duck = {
    parts.ico { center = { 0, 0, 0 }, radius = { 0.05, 0.038, 0.045 }, subdivisions = 1, color = palette.yellow,
                finish = "gloss" },
    parts.ico { center = { 0.03, 0.045, 0 }, radius = { 0.032, 0.032, 0.032 }, subdivisions = 1,
                color = palette.yellow, finish = "gloss" },
    parts.ico { center = { 0.065, 0.04, 0 }, radius = { 0.016, 0.007, 0.016 }, subdivisions = 0,
                color = palette.orange },
    parts.ico { center = { 0.04, 0.055, 0.024 }, radius = { 0.006, 0.007, 0.004 }, subdivisions = 0,
                color = palette.ink },
  }
  group[#group + 1] = placing.place({ position = { 0, -0.15, 0 } }, duck)
  return parts.model(group)
end

-- A stitched monster's head with bolts on its neck, hanging on a cord; the lightning is an effect of its own.
function decor.frankenstein()
  local skin, hair, ink = palette.grass, palette.ink, palette.ink
  local head = {
    parts.box { center = { 0, 0, 0 }, size = { 0.075, 0.085, 0.065 }, bevel = 0.014, color = skin },
    parts.box { center = { 0, 0.048, 0 }, size = { 0.08, 0.018, 0.07 }, bevel = 0.006, color = hair },
    parts.face { points = corners(0.05, 0.006), center = { 0, -0.02, 0.0334 }, color = ink },
  }
  for _, side in ipairs({ -1, 1 }) do
    head[#head + 1] = parts.ico { center = { side * 0.016, 0.01, 0.032 }, radius = { 0.008, 0.006, 0.003 },
                                  subdivisions = 0, color = palette.white }
    head[#head + 1] = parts.ico { center = { side * 0.016, 0.01, 0.034 }, radius = { 0.003, 0.003, 0.002 },
                                  subdivisions = 0, color = ink }
    head[#head + 1] = parts.tube { path = { { side * 0.036, -0.03, 0 }, { side * 0.05, -0.03, 0 } }, radius = 0.006,
                                   sides = 6, color = palette.steel, finish = "gloss" }
  end
  for i = -2, 2 do
    head[#head + 1] = parts.face { points = corners(0.002, 0.01), center = { 0.018 + i * 0.004, 0.03, 0.0334 },
                                   color = ink }
  end
  head[#head + 1] = parts.face { points = corners(0.022, 0.002), center = { 0.018, 0.03, 0.0336 }, color = ink }
  return parts.model { string_to(0.08), placing.place({ position = { 0, -0.125, 0 } }, head) }
end

return decor
