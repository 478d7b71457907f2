-- Streets the way a town is laid: the ground is asphalt, and blocks of raised pavement with white kerbs stand on
-- it, so that the streets are the gaps between blocks. Roads across open ground (a site, a port) are strips of
-- asphalt of their own. Markings, crossings, bays and drains lie flat on top. Metres; points are {x, z}.
local palette = require "palette"
local scenery = require "scenery"

local parts = scenery.parts
local streets = {}

streets.kerbHeight = 0.2  -- m, the top of a pavement above the road
local markingHeight = 0.012
local white = palette.white

-- A flat quad on the ground from {x0, z0} to {x1, z1} at height `y`.
local function flat(x0, z0, x1, z1, y, color)
  return parts.face {
    points = { { x0, z0 }, { x1, z0 }, { x1, z1 }, { x0, z1 } }, center = { 0, y, 0 }, facing = "up", color = color,
  }
end
streets.flat = flat

-- A rounded outline of a w by d rectangle about {cx, cz}, as {x, z, radius} points for a plate.
local function outline(cx, cz, w, d, r)
  local points = parts.rect(w, d, r)
  for _, p in ipairs(points) do
    p[1], p[2] = p[1] + cx, p[2] + cz
  end
  return points
end

-- The ground under everything, `size` {x, z} about `at`: one flat colour, held by one collider.
function streets.ground(fields)
  local size, color = fields.size, fields.color or palette.road
  return scenery.piece {
    name = fields.name or "Ground", at = fields.at, shadows = false,
    model = scenery.model { parts.box { center = { 0, -0.25, 0 }, size = { size[1], 0.5, size[2] }, color = color } },
    colliders = { { size = { size[1], 1, size[2] }, center = { 0, -0.5, 0 } } },
  }
end

-- Grass all round a place, `size` {x, z} about `at`, just below the road so that streets lie on it; `hole` =
-- { from = {x, z}, to = {x, z} } (in the field's space) leaves a rectangle open, over a pit or the sea.
function streets.field(fields)
  local size, color = fields.size or { 600, 600 }, fields.color or palette.grass
  local x0, z0, x1, z1 = -size[1] / 2, -size[2] / 2, size[1] / 2, size[2] / 2
  local rects = { { x0, z0, x1, z1 } }
  if fields.hole then
    local h0, h1 = fields.hole.from, fields.hole.to
    rects = { { x0, z0, h0[1], z1 }, { h1[1], z0, x1, z1 }, { h0[1], z0, h1[1], h0[2] }, { h0[1], h1[2], h1[1], z1 } }
  end
  local shapes, colliders = {}, {}
  for _, r in ipairs(rects) do
    if r[3] > r[1] and r[4] > r[2] then
      local center, extent = { (r[1] + r[3]) / 2, -0.27, (r[2] + r[4]) / 2 }, { r[3] - r[1], 0.5, r[4] - r[2] }
      shapes[#shapes + 1] = parts.box { center = center, size = extent, color = color }
      -- Grass holds a vehicle that leaves the streets, just as the streets do.
      colliders[#colliders + 1] = { size = { extent[1], 1, extent[3] }, center = { center[1], -0.52, center[3] } }
    end
  end
  return scenery.shaped { name = "Field", at = fields.at, shadows = false, shapes = shapes, colliders = colliders }
end

-- How far a kerb's collider slopes, in from its face at the top and out from it at the road: a wheel that meets the
-- kerb at a slant rides up the slope instead of glancing off a wall.
local kerbSlope = 0.1

-- The colliders of a raised rounded slab: a cross of two boxes and a turned square in each corner, and along each
-- straight edge a box turned 45 degrees about it, whose upper outer face is the kerb's slope.
local function slab_colliders(cx, cz, w, d, r, height)
  local y = height / 2
  r = math.min(r, w / 2, d / 2)
  local c = kerbSlope
  local boxes = {
    { size = { w - 2 * c, height, d - 2 * r }, center = { cx, y, cz } },
    { size = { w - 2 * r, height, d - 2 * c }, center = { cx, y, cz } },
  }
  if r > 0.5 then
    for _, sx in ipairs { -1, 1 } do
      for _, sz in ipairs { -1, 1 } do
        boxes[#boxes + 1] = {
          size = { r * 1.414, height, r * 1.414 }, yaw = 45,
          center = { cx + sx * (w / 2 - r), y, cz + sz * (d / 2 - r) },
        }
      end
    end
  end
  -- The turned box's top ridge runs along the edge `c` inside the face, at the kerb's height; below the road it
  -- lies in the ground.
  local side = height * math.sqrt(2)
  for _, s in ipairs { -1, 1 } do
    if d - 2 * r > 0 then
      boxes[#boxes + 1] = { size = { d - 2 * r, side, side }, center = { cx + s * (w / 2 - c), 0, cz }, yaw = 90,
                            tilt = 45 }
    end
    if w - 2 * r > 0 then
      boxes[#boxes + 1] = { size = { w - 2 * r, side, side }, center = { cx, 0, cz + s * (d / 2 - c) }, yaw = 0,
                            tilt = 45 }
    end
  end
  return boxes
end

-- A block of pavement from {x0, z0} to {x1, z1} with corners of radius `corner` (default 2.6): a dark gutter, a white
-- kerb and paving slabs, some lighter or darker near the kerb. `children` stand on it (their y is the road's).
function streets.block(fields)
  local x0, z0, x1, z1, cx, cz, w, d = scenery.rect(fields)
  local r, h = fields.corner or 2.6, streets.kerbHeight
  local paving = fields.color or palette.pavement
  local shapes = {
    parts.plate { points = outline(cx, cz, w + 0.7, d + 0.7, r + 0.35), height = 0.016, center = { 0, 0.008, 0 },
                  color = parts.shade(palette.road, 0.9) },
    parts.plate { points = outline(cx, cz, w, d, r), height = h + 0.02, center = { 0, (h + 0.02) / 2, 0 },
                  color = parts.shade(white, 0.93) },
    parts.plate { points = outline(cx, cz, w - 0.64, d - 0.64, math.max(r - 0.3, 0)), height = 0.03,
                  center = { 0, h + 0.01, 0 }, color = paving },
  }
  local random = scenery.random(fields.seed or math.floor(x0 * 7 + z1 * 13))
  local tile = 1.2
  for x = x0 + 0.34, x1 - tile - 0.01, tile do
    for z = z0 + 0.34, z1 - tile - 0.01, tile do
      local ex, ez = math.min(x - x0, x1 - x - tile), math.min(z - z0, z1 - z - tile)
      local near = math.min(ex, ez)
      if ex + ez >= 1.9 and near >= 0.3 and near <= 3.6 and random() < 0.35 then
        local k = random() < 0.5 and 0.955 or 1.22
        shapes[#shapes + 1] = flat(x + 0.03, z + 0.03, x + tile - 0.03, z + tile - 0.03, h + 0.028,
                                   parts.shade(paving, k))
      end
    end
  end
  local children = {
    scenery.shaped { name = "Pavement", shapes = shapes, colliders = slab_colliders(cx, cz, w, d, r, h) },
  }
  for _, child in ipairs(fields.children or {}) do children[#children + 1] = child end
  return scenery.group { name = fields.name or "Block", children = children }
end

-- A lawn on a block, a white edging round grass, from {x0, z0} to {x1, z1}, dotted with white and yellow flowers
-- (about one for every 20 square metres) and, with `path = true`, stepping stones across it along x.
function streets.lawn(fields)
  local x0, z0, x1, z1, cx, cz, w, d = scenery.rect(fields)
  local h = streets.kerbHeight
  local shapes = {
    parts.plate { points = outline(cx, cz, w + 0.3, d + 0.3, 0.9), height = 0.04, center = { 0, h + 0.02, 0 },
                  color = white },
    parts.plate { points = outline(cx, cz, w, d, 0.8), height = 0.06, center = { 0, h + 0.03, 0 },
                  color = fields.color or palette.grass },
  }
  local random = scenery.random(fields.seed or math.floor(x0 * 5 + z0 * 3))
  for i = 1, math.floor(w * d / 20) do
    shapes[#shapes + 1] = parts.ico { center = { random(x0 + 0.5, x1 - 0.5), h + 0.1, random(z0 + 0.5, z1 - 0.5) },
                                      radius = { 0.08, 0.08, 0.08 }, subdivisions = 0,
                                      color = i % 3 == 0 and palette.yellow or white }
  end
  if fields.path then
    for x = x0 + 0.7, x1 - 0.5, 0.85 do
      shapes[#shapes + 1] = parts.lathe { profile = { { 0.38, 0 }, { 0.33, 0.04 }, { 0, 0.04 } }, segments = 7,
                                          color = palette.cream, position = { x, h + 0.05,
                                              cz + 0.12 * math.sin(x * 2) } }
    end
  end
  return scenery.shaped { name = "Lawn", shadows = false, shapes = shapes }
end

-- Markings -------------------------------------------------------------------------------------------------------

-- Each marking function returns shapes; `streets.markings { ... }` lays a list of them as one flat piece.
local mark = {}
streets.mark = mark

-- A dashed line from `from` to `to` {x, z}: dashes `dash` long every `every` metres, `width` wide.
function mark.dashes(fields)
  local a, b = fields.from, fields.to
  local dx, dz = b[1] - a[1], b[2] - a[2]
  local length = math.sqrt(dx * dx + dz * dz)
  local ux, uz = dx / length, dz / length
  local half, dash, every = (fields.width or 0.18) / 2, fields.dash or 1.6, fields.every or 3
  local shapes = {}
  for s = 0, length - dash, every do
    local p, q = { a[1] + ux * s, a[2] + uz * s }, { a[1] + ux * (s + dash), a[2] + uz * (s + dash) }
    shapes[#shapes + 1] = parts.face {
      points = { { p[1] - uz * half, p[2] + ux * half }, { p[1] + uz * half, p[2] - ux * half },
                 { q[1] + uz * half, q[2] - ux * half }, { q[1] - uz * half, q[2] + ux * half } },
      center = { 0, fields.height or markingHeight, 0 }, facing = "up", color = fields.color or palette.yellow,
    }
  end
  return shapes
end

-- A solid line: a dash as long as the line.
function mark.line(fields)
  local a, b = fields.from, fields.to
  local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
  return mark.dashes { from = a, to = b, width = fields.width or 0.14, dash = length, every = length + 1,
                       color = fields.color or white, height = fields.height }
end

-- A zebra crossing centred `at` {x, z}, its stripes running `along` "x" or "z", `width` across the road.
function mark.crossing(fields)
  local shapes, n = {}, fields.stripes or 7
  local c, long = fields.at, fields.length or 2.4
  for i = 0, n - 1 do
    local o = (i - (n - 1) / 2) * 1.1
    if fields.along == "x" then
      shapes[#shapes + 1] = flat(c[1] - long / 2, c[2] + o - 0.3, c[1] + long / 2, c[2] + o + 0.3, markingHeight, white)
    else
      shapes[#shapes + 1] = flat(c[1] + o - 0.3, c[2] - long / 2, c[1] + o + 0.3, c[2] + long / 2, markingHeight, white)
    end
  end
  return shapes
end

-- A row of `count` parking bays `width` by `depth` starting at `at` {x, z}, the row running along +x (or, with
-- `along = "z"`, along +z) and the bays opening towards -z (or -x): lines between them and across their back.
function mark.bays(fields)
  local shapes, n = {}, fields.count or 3
  local w, d, c = fields.width or 2.9, fields.depth or 5.4, fields.at
  local function line(x0, z0, x1, z1)
    if fields.along == "z" then x0, z0, x1, z1 = c[1] + z0, c[2] + x0, c[1] + z1, c[2] + x1
    else x0, z0, x1, z1 = c[1] + x0, c[2] + z0, c[1] + x1, c[2] + z1 end
    shapes[#shapes + 1] = flat(math.min(x0, x1), math.min(z0, z1), math.max(x0, x1), math.max(z0, z1), markingHeight,
                               fields.color or white)
  end
  for i = 0, n do line(i * w - 0.07, 0, i * w + 0.07, d) end
  line(-0.07, d - 0.14, n * w + 0.07, d)
  return shapes
end

-- An arrow painted in a lane `at` {x, z}, pointing `yaw` degrees (0 along +z); `turn` "left" or "right" bends it.
function mark.arrow(fields)
  local shaft = { { -0.15, -2 }, { 0.15, -2 }, { 0.15, 0.6 }, { -0.15, 0.6 } }
  local head = { { -0.55, 0.5 }, { 0.55, 0.5 }, { 0, 1.6 } }
  if fields.turn then
    local s = fields.turn == "right" and 1 or -1
    shaft = { { -0.15, -2 }, { 0.15, -2 }, { 0.15, 0.15 }, { -0.15, 0.15 } }
    local bend = { { -0.15 * s, -0.15 }, { 1.0 * s, -0.15 }, { 1.0 * s, 0.15 }, { -0.15 * s, 0.15 } }
    head = { { 0.9 * s, -0.55 }, { 0.9 * s, 0.55 }, { 1.9 * s, 0 } }
    local shapes = {}
    for _, part in ipairs { shaft, bend, head } do
      local points = {}
      for i, p in ipairs(part) do points[i] = { p[1], p[2] } end
      shapes[#shapes + 1] = parts.face { points = points, center = { 0, markingHeight, 0 }, facing = "up",
                                         color = palette.white }
    end
    return scenery.place({ position = { fields.at[1], 0, fields.at[2] }, rotation = { 0, fields.yaw or 0, 0 } }, shapes)
  end
  return scenery.place({ position = { fields.at[1], 0, fields.at[2] }, rotation = { 0, fields.yaw or 0, 0 } }, {
    parts.face { points = shaft, center = { 0, markingHeight, 0 }, facing = "up", color = palette.white },
    parts.face { points = head, center = { 0, markingHeight, 0 }, facing = "up", color = palette.white },
  })
end

-- A painted zone from `from` to `to` {x, z} that nothing may stand on: an outline and stripes at 45 degrees
-- `every` m apart (default 1.2), of `color` (default yellow).
function mark.hatch(fields)
  local x0, z0, x1, z1 = scenery.rect(fields)
  local color, every, half = fields.color or palette.yellow, fields.every or 1.2, 0.09
  local shapes = {
    flat(x0, z0, x1, z0 + 0.14, markingHeight, color), flat(x0, z1 - 0.14, x1, z1, markingHeight, color),
    flat(x0, z0, x0 + 0.14, z1, markingHeight, color), flat(x1 - 0.14, z0, x1, z1, markingHeight, color),
  }
  -- Each stripe runs along x - z = c, cut to the rectangle.
  for c = x0 - z1 + every, x1 - z0 - every / 2, every do
    local a = { math.max(x0, z0 + c), 0 }
    a[2] = a[1] - c
    local b = { math.min(x1, z1 + c), 0 }
    b[2] = b[1] - c
    if b[1] - a[1] > 0.2 then
      shapes[#shapes + 1] = parts.face {
        points = { { a[1] - half, a[2] + half }, { a[1] + half, a[2] - half }, { b[1] + half, b[2] - half },
                   { b[1] - half, b[2] + half } },
        center = { 0, markingHeight, 0 }, facing = "up", color = color,
      }
    end
  end
  return shapes
end

-- A round drain cover `at` {x, z}, on the road (or with `y` on a pavement).
function mark.drain(fields)
  local p, y = fields.at, (fields.y or 0) + 0.015
  local dark = parts.shade(palette.road, 0.78)
  local shapes = {
    parts.lathe { profile = { { 0.55, 0 }, { 0.45, 0.01 } }, segments = 12, color = dark,
                  position = { p[1], y, p[2] } },
    parts.lathe { profile = { { 0.45, 0.01 }, { 0, 0.01 } }, segments = 12, color = parts.shade(palette.road, 1.1),
                  position = { p[1], y, p[2] } },
  }
  for i = 0, 2 do
    shapes[#shapes + 1] = flat(p[1] - 0.28, p[2] - 0.23 + i * 0.19, p[1] + 0.28, p[2] - 0.15 + i * 0.19, y + 0.012,
                               dark)
  end
  return shapes
end

-- A big letter P lying on the ground `at` {x, z}, `size` long, read from -z: a parking bay's mark.
function mark.letter_p(fields)
  local c, s, y = fields.at, fields.size or 2.4, fields.y or markingHeight
  local w = s * 0.16
  local color = fields.color or white
  local shapes = { flat(c[1] - s * 0.3, c[2] - s / 2, c[1] - s * 0.3 + w, c[2] + s / 2, y, color) }
  local bowl = {}
  for i = 0, 10 do
    local a = -math.pi / 2 + math.pi * i / 10
    bowl[#bowl + 1] = { c[1] - s * 0.2 + math.cos(a) * s * 0.28, c[2] + s * 0.22 + math.sin(a) * s * 0.28 }
  end
  for i = 1, #bowl - 1 do
    local a, b = bowl[i], bowl[i + 1]
    local ia = { c[1] - s * 0.2 + (a[1] - c[1] + s * 0.2) * 0.45, c[2] + s * 0.22 + (a[2] - c[2] - s * 0.22) * 0.45 }
    local ib = { c[1] - s * 0.2 + (b[1] - c[1] + s * 0.2) * 0.45, c[2] + s * 0.22 + (b[2] - c[2] - s * 0.22) * 0.45 }
    shapes[#shapes + 1] = parts.face {
      points = { ia, a, b, ib },
      center = { 0, y, 0 }, facing = "up", color = color,
    }
  end
  return shapes
end

-- A flat piece of markings: `list` holds what the `mark` functions returned.
function streets.markings(list)
  local shapes = {}
  for _, group in ipairs(list) do scenery.join(shapes, group) end
  return scenery.shaped { name = "Markings", shapes = shapes, shadows = false }
end

-- A strip of asphalt across open ground along `points` {x, z}, `width` wide, with a dashed centre line unless
-- `centre = false`; `edge` colours a kerbless verge on both sides, and `ruts` worn wheel tracks along it.
function streets.road(fields)
  local shapes, width = {}, fields.width or 8
  for i = 1, #fields.points - 1 do
    local a, b = fields.points[i], fields.points[i + 1]
    local dx, dz = b[1] - a[1], b[2] - a[2]
    local length, yaw = scenery.span(a, b)
    -- Each stretch runs on past its ends by half the width, so that corners close.
    local reach = length + (i > 1 and width / 2 or 0) + (i < #fields.points - 1 and width / 2 or 0)
    local shift = ((i < #fields.points - 1 and width / 2 or 0) - (i > 1 and width / 2 or 0)) / 2
    local cx, cz = (a[1] + b[1]) / 2 + dx / length * shift, (a[2] + b[2]) / 2 + dz / length * shift
    if fields.edge then
      shapes[#shapes + 1] = parts.box { position = { cx, 0.005, cz }, size = { width + 1.6, 0.01, reach + 1.6 },
                                        rotation = { 0, yaw, 0 }, color = fields.edge }
    end
    shapes[#shapes + 1] = parts.box { position = { cx, 0.02, cz }, size = { width, 0.02, reach },
                                      rotation = { 0, yaw, 0 }, color = fields.color or palette.road }
    if fields.centre ~= false then
      scenery.join(shapes, mark.dashes { from = a, to = b, height = 0.032 })
    end
    if fields.ruts then
      -- Worn tracks where wheels run, a little in from each side of the middle.
      local nx, nz = dz / length, -dx / length
      for _, side in ipairs { -1.1, 1.1, -width / 2 + 1.3, width / 2 - 1.3 } do
        shapes[#shapes + 1] = parts.box { position = { cx + nx * side, 0.032, cz + nz * side },
                                          size = { 0.55, 0.004, reach - 1 }, rotation = { 0, yaw, 0 },
                                              color = fields.ruts }
      end
    end
  end
  return scenery.shaped { name = fields.name or "Road", shapes = shapes, shadows = false }
end

return streets
