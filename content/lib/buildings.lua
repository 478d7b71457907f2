-- Buildings of the toy town, after the look: pastel walls on a darker plinth, white-framed windows with sills (and
-- shutters or flower boxes), cornices, striped awnings over shop fronts, signs, and roofs worth seeing from above
-- (flat with parapets, a plant box and a skylight, or tiled with a chimney). Each is one static piece held by one box
-- collider. A building's front is its local +z at z = 0; it stands back along -z. Metres, degrees.
local palette = require "palette"
local placing = require "placing"
local scenery = require "scenery"

local parts = scenery.parts
local buildings = {}

local white, glassBlue = palette.white, "4C86BE"
buildings.floorHeight = 2.7  -- m

local mix = scenery.mix

-- A rectangle's outline for a face: w by h about the origin, corners of radius r.
local function rect(w, h, r)
  if not r or r <= 0 then return { { -w / 2, -h / 2 }, { w / 2, -h / 2 }, { w / 2, h / 2 }, { -w / 2, h / 2 } } end
  return parts.rounded(parts.rect(w, h, r), 3)
end
buildings.rect = rect

-- A face on a wall that looks along +z, `at` {x, y, z}.
local function pane(w, h, at, color, finish, r)
  return parts.face { points = rect(w, h, r), center = at, color = color, finish = finish }
end

-- A window `w` by `h` centred `at` on a wall facing +z: a white frame, glass with a cross bar, a sill, and
-- optionally shutters of colour `shutters` or a flower box.
function buildings.window(fields)
  local p, w, h = fields.at, fields.width or 1, fields.height or 1.25
  local x, y, z = p[1], p[2], p[3]
  local group = {
    parts.box { center = { x, y, z }, size = { w + 0.24, h + 0.24, 0.12 }, color = white },
    pane(w, h, { x, y, z + 0.07 }, glassBlue, "glass"),
    pane(0.07, h, { x, y, z + 0.085 }, white),
    pane(w, 0.07, { x, y + h * 0.15, z + 0.085 }, white),
    parts.box { center = { x, y - h / 2 - 0.14, z + 0.1 }, size = { w + 0.44, 0.12, 0.3 }, color = white },
  }
  if fields.shutters then
    for _, s in ipairs { 1, -1 } do
      group[#group + 1] = parts.box { center = { x + s * (w / 2 + 0.33), y, z }, size = { 0.36, h + 0.1, 0.1 },
                                      color = fields.shutters }
    end
  end
  if fields.flowers then
    group[#group + 1] = parts.box { center = { x, y - h / 2 - 0.12, z + 0.3 }, size = { w + 0.1, 0.28, 0.3 },
                                    color = palette.wood }
    for i = 0, 2 do
      group[#group + 1] = parts.ico { center = { x + (i - 1) * w * 0.35, y - h / 2 + 0.08, z + 0.32 },
                                      radius = { 0.21, 0.21, 0.21 }, jitter = 0.05, seed = i + 1, subdivisions = 0,
                                      color = i == 1 and palette.red or palette.leaf }
    end
  end
  return group
end

-- A striped awning `width` wide, its top edge `at` {x, y, z} on the wall, leaning out along +z.
function buildings.awning(fields)
  local group, p, w = {}, fields.at, fields.width
  local n = math.floor(w / 0.55)
  if n % 2 == 0 then n = n + 1 end
  local d = w / n
  for i = 0, n - 1 do
    local x = p[1] - w / 2 + d * (i + 0.5)
    local color = i % 2 == 1 and white or fields.color
    group[#group + 1] = parts.profile {
      points = { { 0, 0, 0 }, { 0.7, -0.22, 0 }, { 1.25, -0.62, 0 }, { 1.25, -0.72, 0 }, { 0, -0.1, 0 } }, width = d,
      color = color, position = { x, p[2], p[3] },
    }
    group[#group + 1] = parts.face {
      points = { { -d / 2, 0 }, { -d / 2, -0.2 }, { -d / 4, -0.32 }, { d / 4, -0.32 }, { d / 2, -0.2 }, { d / 2, 0 } },
      center = { x, p[2] - 0.63, p[3] + 1.255 }, color = color,
    }
  end
  return group
end

-- A sign board on a front: a white rim round a coloured panel; its lettering is a separate WorldText object.
local function sign_board(text, size, at, color)
  local w = #text * size * 0.7 + 0.7
  return {
    parts.slab { points = parts.rect(w + 0.2, size * 1.25 + 0.2, 0.35), depth = 0.25, center = at, color = white },
    parts.face { points = rect(w, size * 1.25, 0.27), center = { at[1], at[2], at[3] + 0.135 },
                 color = color },
  }
end

-- The lettering of a sign, facing +z from `at` in the building's space.
local function sign_text(text, size, at)
  return object {
    name = "Sign", position = { at[1], at[2], at[3] + 0.15 }, rotation = { 0, 180, 0 },
    components = { WorldText { text = text, fontSize = size * 1.05, color = white, outlineWidth = 0 } },
  }
end

-- A flat roof: a lighter deck inside a white parapet, a plant box with a fan, and a skylight.
local function flat_roof(w, d, h, roof)
  return {
    parts.box { center = { 0, h + 0.02, -d / 2 }, size = { w - 0.2, 0.1, d - 0.2 }, color = mix(roof, white, 0.15) },
    parts.box { center = { w / 2 - 0.05, h + 0.15, -d / 2 }, size = { 0.45, 0.45, d + 0.35 }, color = white,
                bevel = 0.08 },
    parts.box { center = { -w / 2 + 0.05, h + 0.15, -d / 2 }, size = { 0.45, 0.45, d + 0.35 }, color = white,
                bevel = 0.08 },
    parts.box { center = { 0, h + 0.15, -0.05 }, size = { w + 0.3, 0.44, 0.45 }, color = white, bevel = 0.08 },
    parts.box { center = { 0, h + 0.15, -d + 0.05 }, size = { w + 0.3, 0.44, 0.45 }, color = white, bevel = 0.08 },
    parts.box { center = { w * 0.2, h + 0.45, -d * 0.6 }, size = { 1.5, 0.8, 1.1 }, color = palette.steel,
                bevel = 0.1 },
    parts.lathe { profile = { { 0.4, 0 }, { 0, 0.02 } }, segments = 10, color = palette.slate,
                  position = { w * 0.2, h + 0.86, -d * 0.6 } },
    parts.box { center = { -w * 0.22, h + 0.15, -d * 0.4 }, size = { 1.5, 0.3, 1.9 }, color = white },
    parts.box { center = { -w * 0.22, h + 0.2, -d * 0.4 }, size = { 1.25, 0.26, 1.65 }, color = glassBlue,
                finish = "glass" },
  }
end

-- A tiled roof over the walls: gables at the sides (`ridge = "x"`) or at front and back (`ridge = "z"`), tiles in
-- rows of two shades, barge boards, a ridge, a chimney and a round window in each gable.
local function tiled_roof(w, d, h, wall, roof, ridge)
  local alongZ = ridge == "z"
  local a, length = (alongZ and w or d) / 2, alongZ and d or w
  local r = a * 0.72
  local slope = math.sqrt(a * a + r * r) + 0.5
  local pitch = math.deg(math.atan(r, a))
  local group = {
    parts.profile { points = { { -a, -0.05, 0 }, { a, -0.05, 0 }, { 0, r, 0 } }, width = length - 0.02, color = wall },
  }
  for _, side in ipairs { 0, 180 } do
    local plane = {}
    for i = 0, 4 do
      plane[#plane + 1] = placing.place({ position = { 0, 0, slope * (i + 0.5) / 5 }, rotation = { -5, 0, 0 } }, {
        parts.box { center = { 0, 0, 0 }, size = { length + 0.6, 0.16, slope / 5 + 0.08 },
                    color = parts.shade(roof, i % 2 == 1 and 0.95 or 1.02) },
      })
    end
    for _, s in ipairs { 1, -1 } do
      plane[#plane + 1] = parts.box { center = { s * (length / 2 + 0.3), -0.02, slope / 2 },
                                      size = { 0.16, 0.32, slope + 0.06 }, color = white }
    end
    group[#group + 1] = placing.place({ position = { 0, r + 0.1, 0 }, rotation = { pitch, side, 0 } }, plane)
  end
  group[#group + 1] = parts.box { center = { 0, r + 0.2, 0 }, size = { length + 0.8, 0.22, 0.36 },
                                  color = parts.shade(roof, 0.85), bevel = 0.08 }
  group[#group + 1] = parts.box { center = { length * 0.22, r * 0.9, -a * 0.35 }, size = { 0.7, 1.7, 0.7 },
                                  color = palette.cream }
  group[#group + 1] = parts.box { center = { length * 0.22, r * 0.9 + 0.9, -a * 0.35 }, size = { 0.9, 0.2, 0.9 },
                                  color = palette.brick }
  for _, s in ipairs { 1, -1 } do
    group[#group + 1] = placing.place({ position = { s * length / 2, r * 0.36, 0 }, rotation = { 0, 90 * s, 0 } }, {
      parts.face { points = rect(1, 1, 0.5), center = { 0, 0, 0.02 }, color = white },
      parts.face { points = rect(0.72, 0.72, 0.36), center = { 0, 0, 0.04 }, color = palette.glass,
                   finish = "glass" },
    })
  end
  return placing.place({ position = { 0, h, -d / 2 }, rotation = { 0, alongZ and 90 or 0, 0 } }, group)
end

-- A town house or shop. Fields: `at`, `yaw`, `width`, `depth`, `floors`, `wall` and `roof` colours, `roofKind`
-- ("flat", "gable" with its ridge along the front, or "gable_z" with a gable facing the street), `shutters`
-- (true: the roof colour), `flowers` on the first floor, a shop front with an `awning` colour and a `sign`;
-- `leftSide = false` or `rightSide = false` leaves a side wall that a neighbour hides without windows.
local houseModels = {}

-- What a house's model depends on, so that houses built alike share one model.
local function house_key(fields)
  local keys = { "width", "depth", "floors", "wall", "roof", "awning", "roofKind", "shutters", "flowers", "leftSide",
                 "rightSide", "sign" }
  local out = {}
  for i, key in ipairs(keys) do out[i] = tostring(fields[key]) end
  return table.concat(out, "|")
end

function buildings.house(fields)
  local key = house_key(fields)
  local built = houseModels[key] or { buildings.house_shapes(fields) }
  houseModels[key] = built
  local model, children, colliders = built[1], built[2], built[3]
  return scenery.piece {
    name = fields.name or "House", at = fields.at, yaw = fields.yaw, model = model, children = children,
    colliders = colliders,
  }
end

-- A house's front steps: three treads up to a raised door, as high as a car's underside stands above the pavement,
-- so that they stop a car's body as the wall does instead of passing under its nose.
local doorSteps = { width = 1.8, depth = 0.9, height = 0.48, treads = 3 }

-- The front door at `x` on the wall, in its white frame, up its steps.
local function front_door(x, color)
  local s = doorSteps
  local rise, run = s.height / s.treads, s.depth / s.treads
  local group = {
    parts.box { center = { x, s.height + 1.1, 0 }, size = { 1.3, 2.2, 0.14 }, color = white },
    parts.box { center = { x, s.height + 1.05, 0.04 }, size = { 1.0, 2.0, 0.14 }, color = color },
  }
  for k = 0, s.treads - 1 do
    local deep = s.depth - k * run
    group[#group + 1] = parts.box { center = { x, rise * (k + 0.5), deep / 2 },
                                    size = { s.width - k * 0.2, rise, deep }, color = white }
  end
  return group
end

-- The model of a house, its sign's lettering and its colliders (the walls', and its front steps' if it has them).
function buildings.house_shapes(fields)
  local w, d, floors = fields.width or 7, fields.depth or 7, fields.floors or 2
  local wall, roof, awning = fields.wall or palette.cream, fields.roof or palette.roof, fields.awning
  local h = floors * buildings.floorHeight + (awning and 1.0 or 0.4)
  local group = {
    placing.place({ position = { 0, 0, -d / 2 } }, { parts.shadow { width = w, length = d, softness = 1.0,
                                                                      opacity = 0.35 } }),
    parts.box { center = { 0, h / 2, -d / 2 }, size = { w, h, d }, color = wall, bevel = 0.08 },
    parts.box { center = { 0, 0.25, -d / 2 }, size = { w + 0.12, 0.5, d + 0.12 },
                color = mix(wall, palette.slate, 0.3) },
  }
  if floors > 1 then
    group[#group + 1] = parts.box { center = { 0, awning and 3.75 or 2.95, -d / 2 },
                                    size = { w + 0.16, 0.16, d + 0.16 },
                                    color = white }
  end
  local shutters = fields.shutters and (fields.shutters == true and roof or fields.shutters) or nil
  -- Side walls that a neighbour hides get no windows: 1 is the right (+x), -1 the left.
  local exposed = {}
  if fields.rightSide ~= false then exposed[#exposed + 1] = 1 end
  if fields.leftSide ~= false then exposed[#exposed + 1] = -1 end
  local n = math.max(2, math.floor(w / 2.2))
  local stepsAt
  for f = 0, floors - 1 do
    local y = 1.65 + f * 2.6 + ((awning and f > 0) and 0.8 or 0)
    if f > 0 or not awning then
      for i = 0, n - 1 do
        local x = -w / 2 + w * (i + 0.5) / n
        if f == 0 and i == 0 then
          scenery.join(group, front_door(x, roof))
          stepsAt = x
        else
          group[#group + 1] = buildings.window { at = { x, y, 0 }, shutters = shutters,
                                                 flowers = f == 1 and fields.flowers ~= false and not shutters }
        end
      end
    end
    for _, s in ipairs(exposed) do
      local side = {}
      for i = 0, 1 do side[#side + 1] = buildings.window { at = { (i - 0.5) * d * 0.48, y, 0 } } end
      group[#group + 1] = placing.place({ position = { s * w / 2, 0, -d / 2 }, rotation = { 0, 90 * s, 0 } }, side)
    end
  end
  local children = {}
  if awning then
    group[#group + 1] = parts.box { center = { 0, 1.4, 0 }, size = { w - 0.7, 2.3, 0.14 }, color = white }
    local m = math.max(1, math.floor(w / 1.7))
    local ww = (w - 0.9) / m
    for i = 0, m - 1 do
      local x = -(w - 0.9) / 2 + ww * (i + 0.5)
      local door = i == m // 2
      if door then
        group[#group + 1] = parts.box { center = { x, 1.15, 0.06 }, size = { ww - 0.1, 2.3, 0.12 }, color = awning }
      end
      group[#group + 1] = pane(ww - (door and 0.45 or 0.14), 1.7, { x, 1.4, 0.13 }, glassBlue, "glass")
    end
    group[#group + 1] = buildings.awning { at = { 0, 3.05, 0.05 }, width = w - 0.5, color = awning }
    if fields.sign then
      local size = floors == 1 and 1.35 or 0.72
      local at = { 0, floors == 1 and h + 0.55 or 3.6, 0.25 }
      group[#group + 1] = sign_board(fields.sign, size, at, awning)
      children[1] = sign_text(fields.sign, size, at)
    end
  end
  if (fields.roofKind or "flat") == "flat" then
    group[#group + 1] = flat_roof(w, d, h, roof)
  else
    group[#group + 1] = tiled_roof(w, d, h, wall, roof, fields.roofKind == "gable_z" and "z" or "x")
  end
  local colliders = { { size = { w + 0.2, h + 1, d + 0.2 }, center = { 0, (h + 1) / 2, -d / 2 } } }
  if stepsAt then
    colliders[2] = { size = { doorSteps.width + 0.2, doorSteps.height, doorSteps.depth + 0.1 },
                     center = { stepsAt, doorSteps.height / 2, (doorSteps.depth + 0.1) / 2 } }
  end
  return scenery.model(group), children, colliders
end

-- A row of houses along a street front: `from` {x, z} running along +x (turned by `yaw` about `from`), each entry of
-- `houses` a house's fields with its `width`; `gap` metres between them.
function buildings.row(fields)
  local children, x = {}, 0
  for _, house in ipairs(fields.houses) do
    local w = house.width or 7
    house.at = { x + w / 2, 0, 0 }
    children[#children + 1] = buildings.house(house)
    x = x + w + (fields.gap or 0.2)
  end
  return scenery.group { name = fields.name or "Row", at = { fields.from[1], fields.y or 0, fields.from[2] },
                         yaw = fields.yaw, children = children }
end

-- A petrol station: a concrete forecourt at road level, a canopy on four columns over two pump islands, a kiosk
-- with a shop front at the back and a price pylon at the front corner. Its origin is under the canopy's middle;
-- the forecourt runs from `reach` m in front of it (default 12) to 13 m behind, 26 m across.
function buildings.petrol_station(fields)
  local reach = fields.reach or 12
  local canopy, trim = fields.color or palette.white, fields.accent or palette.red
  local concrete = scenery.mix(palette.pavement, palette.steel, 0.45)
  local group = {
    parts.box { center = { 0, 0.01, (reach - 13) / 2 }, size = { 26, 0.02, reach + 13 }, color = concrete },
  }
  for i = -2, 2 do
    group[#group + 1] = parts.box { center = { i * 5.2, 0.022, (reach - 13) / 2 }, size = { 0.08, 0.004, reach + 12 },
                                    color = parts.shade(concrete, 0.9) }
  end
  -- The canopy: a deep white slab with a red band, glowing underneath.
  scenery.join(group, {
    parts.box { center = { 0, 4.9, 0 }, size = { 14, 0.9, 9 }, color = canopy, bevel = 0.12 },
    parts.box { center = { 0, 4.75, 0 }, size = { 14.12, 0.36, 9.12 }, color = trim, bevel = 0.06 },
    parts.box { center = { 0, 4.44, 0 }, size = { 12.6, 0.04, 7.6 }, color = palette.lamp, finish = "glow" },
    parts.box { center = { 0, 5.38, 0 }, size = { 13.4, 0.08, 8.4 }, color = scenery.mix(canopy, palette.steel, 0.3) },
    parts.box { center = { -3.5, 5.6, -1.5 }, size = { 1.4, 0.4, 1.4 }, color = palette.steel, bevel = 0.08 },
    parts.box { center = { 3.5, 5.6, -1.5 }, size = { 1.4, 0.4, 1.4 }, color = palette.steel, bevel = 0.08 },
    parts.box { center = { 0, 5.45, 3.6 }, size = { 12.8, 0.1, 0.5 }, color = trim },
  })
  for _, sx in ipairs { -1, 1 } do
    for _, sz in ipairs { -1, 1 } do
      group[#group + 1] = parts.box { center = { sx * 5.6, 2.2, sz * 2 }, size = { 0.36, 4.4, 0.36 }, color = canopy }
    end
  end
  -- Two islands, each with two pumps.
  for _, z in ipairs { -2, 2 } do
    group[#group + 1] = parts.box { center = { 0, 0.1, z }, size = { 9, 0.2, 1.1 }, color = palette.white,
        bevel = 0.05 }
    for _, x in ipairs { -2.6, 2.6 } do
      scenery.join(group, {
        parts.box { center = { x, 0.95, z }, size = { 1.0, 1.5, 0.6 }, color = palette.white, bevel = 0.08 },
        parts.box { center = { x, 1.45, z }, size = { 1.04, 0.5, 0.64 }, color = trim, bevel = 0.05 },
        parts.box { center = { x, 1.05, z + 0.31 }, size = { 0.5, 0.36, 0.02 }, color = palette.glass,
            finish = "glass" },
        parts.box { center = { x, 1.05, z - 0.31 }, size = { 0.5, 0.36, 0.02 }, color = palette.glass,
            finish = "glass" },
        parts.tube { path = { { x + 0.55, 1.2, z }, { x + 0.75, 0.7, z }, { x + 0.62, 0.4, z } }, radius = 0.04,
                     color = palette.ink },
      })
    end
  end
  -- The kiosk at the back, its front towards the pumps.
  local kiosk = {
    parts.box { center = { 0, 1.7, -3 }, size = { 10, 3.4, 6 }, color = canopy, bevel = 0.08 },
    parts.box { center = { 0, 0.2, -3 }, size = { 10.12, 0.4, 6.12 }, color = palette.slate },
    parts.box { center = { 0, 3.5, -3 }, size = { 10.3, 0.3, 6.3 }, color = trim },
    parts.box { center = { 0, 3.67, -3 }, size = { 9.8, 0.06, 5.8 }, color = scenery.mix(palette.steel,
        palette.white, 0.5) },
    parts.box { center = { -2, 3.95, -3.5 }, size = { 1.6, 0.6, 1.2 }, color = palette.steel, bevel = 0.08 },
  }
  for i = -1, 1 do
    kiosk[#kiosk + 1] = pane(2.6, 2.0, { i * 3, 1.5, 0.01 }, glassBlue, "glass")
  end
  kiosk[#kiosk + 1] = buildings.awning { at = { 0, 3.05, 0 }, width = 9.4, color = trim }
  group[#group + 1] = placing.place({ position = { 0, 0, -6 } }, kiosk)
  -- The price pylon by the street.
  group[#group + 1] = placing.place({ position = { 11, 0, reach - 1.5 } }, {
    parts.box { center = { 0, 0.2, 0 }, size = { 1.6, 0.4, 0.7 }, color = palette.slate },
    parts.box { center = { 0, 2.6, 0 }, size = { 1.3, 4.4, 0.4 }, color = canopy, bevel = 0.08 },
    parts.box { center = { 0, 4.3, 0 }, size = { 1.36, 1.0, 0.46 }, color = trim, bevel = 0.06 },
    pane(1.0, 0.4, { 0, 3.4, 0.21 }, palette.ink), pane(1.0, 0.4, { 0, 2.8, 0.21 }, palette.ink),
    pane(1.0, 0.4, { 0, 2.2, 0.21 }, palette.ink),
  })
  local fuel = { { 3.4, palette.yellow }, { 2.8, palette.grass }, { 2.2, palette.orange } }
  for _, line in ipairs(fuel) do
    group[#group + 1] = pane(0.7, 0.22, { 11, line[1], reach - 1.5 + 0.215 }, line[2], "glow")
  end
  group[#group + 1] = placing.place({ position = { 0, 0, -3 } }, { parts.shadow { width = 10, length = 6 } })
  return scenery.shaped {
    name = fields.name or "PetrolStation", at = fields.at, yaw = fields.yaw, shapes = group,
    children = { sign_text("FUEL", 0.8, { 0, 4.9, 4.5 }) },
    colliders = {
      { size = { 10.2, 4, 6.2 }, center = { 0, 2, -9 } },
      { size = { 9, 1.8, 1.1 }, center = { 0, 0.9, -2 } }, { size = { 9, 1.8, 1.1 }, center = { 0, 0.9, 2 } },
      { size = { 0.4, 4.4, 0.4 }, center = { 5.6, 2.2, 2 } }, { size = { 0.4, 4.4, 0.4 }, center = { -5.6, 2.2, 2 } },
      { size = { 0.4, 4.4, 0.4 }, center = { 5.6, 2.2, -2 } }, { size = { 0.4, 4.4, 0.4 }, center = { -5.6, 2.2, -2 } },
      { size = { 1.6, 5, 0.7 }, center = { 11, 2.5, reach - 1.5 } },
    },
  }
end

-- A garage workshop: a wide brick-and-cream building with three roller doors (one open on a dark bay), a sign over
-- them, a tyre stack and a striped roof edge. Front at local z = 0, `width` (default 15) by 9 m.
function buildings.garage(fields)
  local w, d, h = fields.width or 15, 9, 5.2
  local wall, trim = fields.wall or palette.cream, fields.accent or palette.blue
  local group = {
    placing.place({ position = { 0, 0, -d / 2 } }, { parts.shadow { width = w, length = d, softness = 1,
        opacity = 0.35 } }),
    parts.box { center = { 0, h / 2, -d / 2 }, size = { w, h, d }, color = wall, bevel = 0.08 },
    parts.box { center = { 0, 0.3, -d / 2 }, size = { w + 0.12, 0.6, d + 0.12 }, color = palette.brick },
    parts.box { center = { 0, h + 0.15, -d / 2 }, size = { w + 0.3, 0.3, d + 0.3 }, color = trim, bevel = 0.06 },
    parts.box { center = { 0, h + 0.31, -d / 2 }, size = { w - 0.1, 0.04, d - 0.1 },
                color = scenery.mix(palette.steel, palette.white, 0.4) },
    parts.box { center = { w * 0.25, h + 0.6, -d * 0.5 }, size = { 2, 0.9, 1.4 }, color = palette.steel, bevel = 0.1 },
  }
  for i = -1, 1 do
    group[#group + 1] = parts.box { center = { i * w * 0.28 - 1, h + 0.42, -d * 0.3 }, size = { 2.2, 0.2, 1.2 },
                                    color = palette.white }
    group[#group + 1] = parts.box { center = { i * w * 0.28 - 1, h + 0.5, -d * 0.3 }, size = { 1.9, 0.1, 0.9 },
                                    color = glassBlue, finish = "glass" }
  end
  local doors = 3
  local dw = (w - 2) / doors
  for i = 0, doors - 1 do
    local x = -w / 2 + 1 + dw * (i + 0.5)
    group[#group + 1] = parts.box { center = { x, 1.75, 0 }, size = { dw - 0.3, 3.5, 0.16 }, color = palette.white }
    if i == 1 then
      group[#group + 1] = pane(dw - 0.7, 3.2, { x, 1.6, 0.09 }, parts.shade(palette.slate, 0.7))
    else
      for k = 0, 7 do
        group[#group + 1] = pane(dw - 0.7, 0.34, { x, 0.25 + k * 0.4, 0.09 },
            k % 2 == 0 and palette.steel or palette.chrome)
      end
    end
  end
  group[#group + 1] = sign_board("GARAGE", 0.8, { 0, 4.35, 0.15 }, trim)
  -- A stack of tyres by the open door.
  for k = 0, 3 do
    group[#group + 1] = parts.lathe {
      profile = { { 0.2, 0 }, { 0.4, 0 }, { 0.45, 0.1 }, { 0.45, 0.2 }, { 0.4, 0.28 }, { 0.2, 0.28 } },
      segments = 10, color = parts.tyre, position = { w / 2 - 0.7, k * 0.29, 0.8 },
    }
  end
  return scenery.shaped {
    name = fields.name or "Garage", at = fields.at, yaw = fields.yaw, shapes = group,
    children = { sign_text("GARAGE", 0.8, { 0, 4.35, 0.15 }) },
    colliders = { { size = { w + 0.2, h + 1, d + 0.2 }, center = { 0, (h + 1) / 2, -d / 2 } },
                  { size = { 1, 1.2, 1 }, center = { w / 2 - 0.7, 0.6, 0.8 } } },
  }
end

return buildings
