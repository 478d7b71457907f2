-- The vocabulary of vehicle models, so that a vehicle reads as a description: a body from a side profile with its
-- wheel arches cut in, a cabin with tapered panes and pillars, lamps, mirrors, bumpers, a dark chassis and oversize
-- wheels. Every function returns a group of shapes (see placing.lua) in the vehicle's space: metres, x right, y up,
-- z forward, the ground at y = 0. `parts.model` makes a Model of a group.
--
-- Each shape takes a finish, which picks its sub-mesh and so its material: "matte" (the default), "gloss" (painted
-- bodies, chrome), "glass", "glow" (lamps, drawn unlit) and "shadow" (the soft blob on the ground).
local palette = require "palette"
local placing = require "placing"

local parts = {}

parts.materials = { "materials/matte", "materials/gloss", "materials/glass", "materials/unlit",
                    "materials/contact_shadow" }
local finishes = { matte = 0, gloss = 1, glass = 2, glow = 3, shadow = 4 }

-- Colours the palette leaves to vehicles.
parts.tyre = "2C3046"
parts.tail = "FF4040"   -- rear lamps, glowing
parts.amber = "FFAA2B"  -- indicators, glowing

-- A colour towards black (k < 1) or towards white (k > 1).
function parts.shade(hex, k)
  local out = ""
  for i = 1, 5, 2 do
    local v = tonumber(hex:sub(i, i + 1), 16)
    v = k <= 1 and v * k or v + (255 - v) * (k - 1)
    out = out .. string.format("%02X", math.floor(math.max(0, math.min(255, v)) + 0.5))
  end
  return out
end

-- Shapes ---------------------------------------------------------------------------------------------------------

local function finished(fields)
  local subMesh = finishes[fields.finish or "matte"]
  assert(subMesh, "no finish called " .. tostring(fields.finish))
  fields.finish = nil
  fields.subMesh = subMesh
  return fields
end

function parts.box(fields) return Box(finished(fields)) end
function parts.profile(fields) return Profile(finished(fields)) end
function parts.lathe(fields) return Lathe(finished(fields)) end
function parts.tube(fields) return Tube(finished(fields)) end
function parts.ico(fields) return Icosphere(finished(fields)) end

-- An outline with rounded corners, as Profile rounds them, for shapes that take plain points: {x, y, radius} each.
function parts.rounded(points, segments)
  segments = segments or 3
  local out, n = {}, #points
  for i = 1, n do
    local a, b, c = points[(i - 2) % n + 1], points[i], points[i % n + 1]
    local r = b[3] or 0
    if r <= 0 then
      out[#out + 1] = { b[1], b[2] }
    else
      local function towards(p)
        local dx, dy = p[1] - b[1], p[2] - b[2]
        local d = math.sqrt(dx * dx + dy * dy)
        local s = math.min(r, d * 0.49) / d
        return b[1] + dx * s, b[2] + dy * s
      end
      local ux, uy = towards(a)
      local wx, wy = towards(c)
      for k = 0, segments do
        local t = k / segments
        local p, q, s = (1 - t) * (1 - t), 1.5 * t * (1 - t), t * t
        out[#out + 1] = { (ux * p + b[1] * q + wx * s) / (p + q + s), (uy * p + b[2] * q + wy * s) / (p + q + s) }
      end
    end
  end
  return out
end

-- A rectangle `w` by `h` about the origin with corners of radius `r`, as {x, y, radius} points.
function parts.rect(w, h, r)
  return { { -w / 2, -h / 2, r }, { w / 2, -h / 2, r }, { w / 2, h / 2, r }, { -w / 2, h / 2, r } }
end

-- Which way a flat face looks: the rotation of someone looking at it, since a Polygon faces a viewer looking
-- along +z. A face's points are then {right, up} as that viewer sees them.
local facings = {
  front = { 0, 180, 0 }, back = { 0, 0, 0 }, up = { 90, 0, 0 }, down = { -90, 0, 0 },
  right = { 0, -90, 0 }, left = { 0, 90, 0 },
}

-- A flat polygon at `center`: points {right, up} (or {right, up, radius} with `segments` to round them), facing
-- "front" (+z) unless told otherwise, or turned by `rotation`; `lift` moves it off `center` towards its viewer.
function parts.face(fields)
  local points = fields.points
  if fields.segments then points = parts.rounded(points, fields.segments) end
  return Polygon(finished {
    points = points, center = { 0, 0, -(fields.lift or 0) }, position = fields.center,
    rotation = fields.rotation or facings[fields.facing or "front"], color = fields.color, finish = fields.finish,
  })
end

-- A plate in the x-y plane, `depth` thick along z, from an outline of {x, y, radius} points.
function parts.slab(fields)
  return parts.profile {
    points = fields.points, width = fields.depth, bevel = fields.bevel, color = fields.color, finish = fields.finish,
    cornerSegments = fields.cornerSegments, position = fields.center, rotation = { 0, 90, 0 },
  }
end

-- A level plate, `height` thick, from an outline of {x, z, radius} points.
function parts.plate(fields)
  return parts.profile {
    points = fields.points, width = fields.height, bevel = fields.bevel, color = fields.color, finish = fields.finish,
    cornerSegments = fields.cornerSegments, position = fields.center, rotation = { 0, 90, 90 },
  }
end

-- The soft contact shadow under the whole vehicle.
function parts.shadow(fields)
  return Blob {
    width = fields.width, length = fields.length, softness = fields.softness or 0.6, opacity = fields.opacity or 0.5,
    subMesh = finishes.shadow,
  }
end

-- Bodies -----------------------------------------------------------------------------------------------------------

-- The width and taper that make a Profile whose lowest point is `lowest` as wide as `width` * (1 - taper * (y -
-- from)) at every height y, plus `extra`: shapes laid on a tapered cabin follow its sides.
local function follow_taper(width, taper, from, lowest, extra)
  local w = width * (1 - taper * (lowest - from)) + (extra or 0)
  return w, width * taper / w
end

-- A body from its side profile, with wheel arches cut into its bottom edge. `points` run from the rear bottom
-- corner round over the top to the front bottom corner, as {z, y, corner radius}; they all stand above the
-- arches. `arches` lists {z = axle, radius = arch}; `axleHeight` is the wheels' centre. Glossy unless told.
function parts.body(fields)
  local outline = {}
  for _, point in ipairs(fields.points) do outline[#outline + 1] = point end
  local arches = {}
  for _, arch in ipairs(fields.arches or {}) do arches[#arches + 1] = arch end
  table.sort(arches, function(a, b) return a.z > b.z end)
  local bottom = fields.points[1][2]
  for _, arch in ipairs(arches) do
    local steps = arch.steps or 8
    local from = math.asin(math.max(-1, math.min(1, (bottom - fields.axleHeight) / arch.radius)))
    for i = 0, steps do
      local a = from + (math.pi - 2 * from) * i / steps
      outline[#outline + 1] = { arch.z + arch.radius * math.cos(a), fields.axleHeight + arch.radius * math.sin(a), 0 }
    end
  end
  return parts.profile {
    points = outline, width = fields.width, offset = fields.offset, bevel = fields.bevel or 0.13,
    taper = fields.taper, color = fields.color, finish = fields.finish or "gloss",
    cornerSegments = fields.cornerSegments,
  }
end

-- The dark underside: chassis, floor and axles in one box that hides the wheels' inner faces.
function parts.chassis(fields)
  return parts.box {
    center = fields.center, size = fields.size, bevel = fields.bevel, color = fields.color or palette.ink,
  }
end

-- Arch trims over the wheels on both sides: an arc band `thickness` thick round the axle at `z`, from `inner`
-- radius out, `width` wide at `x` (the right side; mirrored left). `drop` starts the arc below the axle (radians).
function parts.fender(fields)
  local steps, drop = fields.steps or 8, fields.drop or 0
  local outer = fields.inner + fields.thickness
  local function arc(radius, reverse)
    local points = {}
    for i = 0, steps do
      local t = reverse and (steps - i) / steps or i / steps
      local a = drop + (math.pi - 2 * drop) * t
      points[#points + 1] = { fields.z + radius * math.cos(a), fields.axleHeight + radius * math.sin(a), 0 }
    end
    return points
  end
  local points = arc(fields.inner)
  for _, point in ipairs(arc(outer, true)) do points[#points + 1] = point end
  return placing.both(function()
    return parts.profile {
      points = points, width = fields.width, offset = fields.x, bevel = fields.thickness > 0.11 and 0.05 or 0,
      color = fields.color, finish = fields.finish or "gloss", cornerSegments = 0,
    }
  end)
end

-- A rounded pane laid on the sloping front or back face of a cabin, which runs from `from` to `to` ({z, y}). It is
-- `bottomWidth` wide at `bottomInset` along the slope and `topWidth` at `topInset` short of its end.
function parts.pane(fields)
  local dz, dy = fields.to[1] - fields.from[1], fields.to[2] - fields.from[2]
  local length = math.sqrt(dz * dz + dy * dy)
  local forward = fields.facing ~= "back"
  local tilt = math.deg(math.atan(forward and -dz or dz, dy))
  local w0, w1, m0, m1 = fields.bottomWidth / 2, fields.topWidth / 2, fields.bottomInset, length - fields.topInset
  return parts.face {
    points = { { -w0, m0, 0.09 }, { w0, m0, 0.09 }, { w1, m1, 0.12 }, { -w1, m1, 0.12 } }, segments = 2,
    center = { 0, fields.from[2], fields.from[1] }, rotation = { tilt, forward and 180 or 0, 0 },
    color = fields.color or palette.glass, finish = "glass", lift = 0.012,
  }
end

-- A cabin on the body: its side profile runs up from the belt at `rearBottom` and `frontBottom` (z) to the roof at
-- `rearTop` and `frontTop`, `width` wide at the belt and narrowing by `taper` a metre. Glass runs round it as
-- `windows` side panes with pillars between, a windscreen and, unless `backPane` is false, a rear pane;
-- `rearSolid` metres of side behind the panes stay painted.
function parts.cabin(fields)
  local z0, z1, z2, z3 = fields.rearBottom, fields.rearTop, fields.frontTop, fields.frontBottom
  local y0, y1, w, k = fields.belt, fields.roof, fields.width, fields.taper or 0.2
  local roof = fields.roofRadius or 0.2
  local group = {}
  local bodyWidth, bodyTaper = follow_taper(w, k, y0, y0 - 0.12)
  group[#group + 1] = parts.profile {
    points = { { z0, y0 - 0.12, 0 }, { z0, y0, 0 }, { z1, y1, roof }, { z2, y1, roof }, { z3, y0, 0 },
               { z3, y0 - 0.12, 0 } },
    width = bodyWidth, taper = bodyTaper, bevel = fields.bevel or 0.1, color = fields.color,
    finish = fields.finish or "gloss", cornerSegments = fields.cornerSegments,
  }
  local a, b, h = y0 + 0.09, y1 - 0.16, y1 - y0
  local function rear(y) return z0 + (z1 - z0) * (y - y0) / h + 0.17 + (fields.rearSolid or 0) end
  local function front(y) return z3 + (z2 - z3) * (y - y0) / h - 0.18 end
  local n = fields.windows or 2
  local glassWidth, glassTaper = follow_taper(w, k, y0, a, 0.024)
  for i = 0, n - 1 do
    local span = front(b) + 0.25 - rear(b)
    local l, r = rear(b) + span * i / n + 0.05, rear(b) + span * (i + 1) / n - 0.05
    group[#group + 1] = parts.profile {
      points = { { i > 0 and l or rear(a), a, 0.06 }, { i > 0 and l or rear(b), b, 0.09 },
                 { i < n - 1 and r or front(b), b, 0.09 }, { i < n - 1 and r or front(a), a, 0.06 } },
      cornerSegments = fields.paneSegments or 2, width = glassWidth, taper = glassTaper, color = palette.glass,
      finish = "glass",
    }
  end
  local top = w * (1 - k * h)
  group[#group + 1] = parts.pane {
    from = { z3, y0 }, to = { z2, y1 }, bottomWidth = w - 0.26, topWidth = top - 0.22, bottomInset = 0.1,
    topInset = 0.19,
  }
  if fields.backPane ~= false then
    group[#group + 1] = parts.pane {
      from = { z0, y0 }, to = { z1, y1 }, bottomWidth = w - 0.34, topWidth = top - 0.3, bottomInset = 0.16,
      topInset = 0.2, facing = "back",
    }
  end
  return group
end

-- Lamps and fittings ---------------------------------------------------------------------------------------------

-- A round lamp in a chrome bezel at `position`, facing "front" or "back".
function parts.lamp(fields)
  local r, segments = fields.radius, fields.segments or 12
  local turn = fields.facing == "back" and { -90, 0, 0 } or { 90, 0, 0 }
  return {
    parts.lathe {
      profile = { { r * 1.25, -0.15 }, { r * 1.25, 0.03 }, { r, 0.05 } }, segments = segments,
      color = fields.bezel or palette.chrome, finish = "gloss", position = fields.position, rotation = turn,
    },
    parts.lathe {
      profile = { { r, 0.04 }, { r * 0.6, 0.08 }, { 0, 0.09 } }, segments = segments,
      color = fields.color or palette.lamp, finish = "glow", position = fields.position, rotation = turn,
    },
  }
end

-- A block lamp: tail lamps, indicators, marker lamps.
function parts.lamp_block(fields)
  return parts.box {
    center = fields.center, size = fields.size, bevel = fields.bevel or 0.03, color = fields.color or parts.tail,
    finish = "glow",
  }
end

-- A chrome-framed grille facing forward at `center`, `width` by `height`, with `bars` across it.
function parts.grille(fields)
  local c, w, h = fields.center, fields.width, fields.height
  local group = {
    parts.slab {
      points = parts.rect(w, h, 0.1), center = c, depth = 0.12, bevel = 0.03, color = fields.frame or palette.chrome,
      finish = "gloss", cornerSegments = 2,
    },
    parts.face {
      points = parts.rect(w - 0.14, h - 0.14, 0.06), segments = 2, center = { c[1], c[2], c[3] + 0.065 },
      color = palette.ink,
    },
  }
  for i = 1, fields.bars or 1 do
    local y = c[2] + i / ((fields.bars or 1) + 1) * (h - 0.14) - (h - 0.14) / 2
    group[#group + 1] = parts.box {
      center = { c[1], y, c[3] + 0.07 }, size = { w - 0.18, 0.04, 0.03 }, color = fields.frame or palette.chrome,
      finish = "gloss",
    }
  end
  return group
end

-- Wing mirrors on both sides: housings `height` tall at `position` (right side), on arms back to the body.
function parts.mirrors(fields)
  local p, h = fields.position, fields.height
  local reach = fields.reach or 0.35
  return placing.both(function()
    return {
      parts.tube {
        path = { { p[1] - reach, p[2] - h * 0.3, p[3] + 0.05 }, { p[1], p[2] - h * 0.3, p[3] } }, radius = 0.035,
        sides = 4, color = palette.ink,
      },
      parts.box { center = p, size = { 0.24, h, 0.14 }, bevel = 0.05, color = fields.color, finish = "gloss" },
      parts.box {
        center = { p[1], p[2], p[3] - 0.07 }, size = { 0.17, h - 0.08, 0.02 }, color = palette.sky, finish = "gloss",
      },
    }
  end)
end

-- A bumper across the vehicle at `z`, with a plain number plate on its face (`plate` false leaves it off).
function parts.bumper(fields)
  local facing = fields.z >= 0 and 1 or -1
  local group = {
    parts.box {
      center = { 0, fields.y, fields.z }, size = { fields.width, fields.height, fields.depth or 0.32 },
      bevel = fields.bevel or 0.1, color = fields.color or palette.slate, finish = fields.finish or "gloss",
    },
  }
  if fields.plate ~= false then
    group[2] = parts.box {
      center = { 0, fields.plateY or fields.y, fields.z + facing * ((fields.depth or 0.32) / 2) },
      size = { 0.5, 0.15, 0.02 }, color = fields.plateColor or palette.white,
    }
  end
  return group
end

-- A round bar along a path, such as a roll bar or a grab rail.
function parts.rail(fields)
  return parts.tube {
    path = fields.path, radius = fields.radius or 0.04, sides = fields.sides or 6,
    color = fields.color or palette.chrome, finish = fields.finish or "gloss",
  }
end

-- A flashing beacon on a roof, its dome glowing.
function parts.beacon(fields)
  local p = fields.position
  return {
    parts.lathe { profile = { { 0.15, 0 }, { 0.15, 0.06 }, { 0, 0.06 } }, segments = 10, color = palette.ink,
                  position = p },
    parts.lathe {
      profile = { { 0.12, 0.05 }, { 0.11, 0.2 }, { 0.06, 0.27 }, { 0, 0.28 } }, segments = 10,
      color = fields.color or palette.orange, finish = "glow", position = p,
    },
  }
end

-- Wheels ------------------------------------------------------------------------------------------------------------

-- One wheel about its own centre, its axle along x and its outer face looking along +x: a tyre with rounded
-- shoulders, a dished rim (`rimShare` of the radius), slots between its spokes and a hub cap. `knobs` puts that
-- many tread blocks round it. The wheel on the left side is this one mirrored.
function parts.wheel(fields)
  local r, h, n = fields.radius, fields.width / 2, fields.segments or 18
  local q = (fields.rimShare or 0.58) / 0.62  -- the rim's figures below are for a share of 0.62
  local rim, hub = fields.rim or palette.chrome, fields.hub or fields.rim or palette.chrome
  local tyre = fields.tyre or parts.tyre
  local group = {
    parts.lathe {
      profile = { { 0, -h }, { r * 0.86, -h }, { r, -h * 0.6 }, { r, h * 0.6 }, { r * 0.88, h },
                  { r * 0.6 * q, h } },
      segments = n, color = tyre,
    },
    parts.lathe {
      profile = { { r * 0.62 * q, h - 0.01 }, { r * 0.58 * q, h + 0.02 }, { r * 0.5 * q, h + 0.02 },
                  { r * 0.43 * q, h - 0.05 }, { r * 0.22 * q, h - 0.05 } },
      segments = n, color = rim, finish = "gloss",
    },
    parts.lathe {
      profile = { { r * 0.22 * q, h - 0.05 }, { r * 0.18 * q, h + 0.04 }, { 0, h + 0.05 } }, segments = n,
      color = hub, finish = "gloss",
    },
  }
  local spokes = fields.spokes or 5
  for i = 0, spokes - 1 do
    group[#group + 1] = parts.face {
      points = { { -r * 0.06 * q, r * 0.27 * q }, { r * 0.06 * q, r * 0.27 * q }, { r * 0.06 * q, r * 0.41 * q },
                 { -r * 0.06 * q, r * 0.41 * q } },
      center = { 0, h - 0.04, 0 }, rotation = { 90, i * 360 / spokes, 0 }, color = fields.slots or palette.slate,
    }
  end
  for i = 0, (fields.knobs or 0) - 1 do
    group[#group + 1] = parts.box {
      center = { r * 0.95, h * 0.45, 0 }, size = { r * 0.17, h * 1.12, r * 0.24 },
      rotation = { 0, i * 360 / fields.knobs, 0 }, color = tyre,
    }
  end
  return placing.place({ rotation = { 0, 0, -90 } }, group)
end

-- Models ------------------------------------------------------------------------------------------------------------

function parts.model(group)
  return Model { materials = parts.materials, shapes = placing.flatten(group) }
end

return parts
