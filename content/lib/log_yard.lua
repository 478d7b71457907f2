-- The log yard: a sawmill's gravel yard in a clearing of the woods, inside a timber fence. A truck stands on the
-- packed apron in its middle to load and unload by crane; stacks of logs and of sawn boards wait round it, the sawmill
-- shed with its dust cyclone stands to the north, the yard office by the gate. The pieces take `at`/`from`/`to` like
-- the town's; `log_yard.place { ... }` returns the whole yard.
--
-- Layout (metres): a truck stands at the origin facing +z; the apron (x -13 to 13, z -20 to 15) keeps everything
-- but its markings at least 12 m from it, so that a crane may work all round it, and a trailer behind it. The gate
-- opens on the south side at z -42 (x -6 to 6); log stacks stand west and east of the apron (x -21 to -14.5 and 14.5
-- to 21, z -18 to 12) and before the shed (x -11.5 to -5.5 and 6.5 to 12.5, z 17.5 to 22); the shed's front is at z
-- 27 (x -12 to 12, its dust cyclone at x -14), boards and a sawdust heap beside it; the fence runs round x -44 to 44,
-- z -42 to 48.
local palette = require "palette"
local port = require "port"
local props = require "props"
local site = require "building_site"
local scenery = require "scenery"
local streets = require "streets"

local parts = scenery.parts
local mix = scenery.mix
local mark = streets.mark
local yard = {}

yard.gravel = mix(palette.pavement, palette.wood, 0.22)
yard.packed = mix(palette.pavement, palette.steel, 0.35)  -- the apron, rolled flat and cooler
yard.bark = mix(palette.wood, palette.slate, 0.25)
yard.cut = mix(palette.cream, palette.wood, 0.25)   -- a log's sawn end
yard.apron = { from = { -13, -20 }, to = { 13, 15 } }

-- A log lying along z, `length` long and `radius` thick, its middle at `center`: bark round it, its ends sawn pale
-- with a darker heart.
local function log_shapes(center, length, radius, bark)
  local c, h, r = center, length / 2, radius
  return {
    parts.lathe { profile = { { 0, -h }, { r * 0.96, -h }, { r, -h + 0.05 }, { r, h - 0.05 }, { r * 0.96, h },
                              { 0, h } },
                  segments = 8, color = bark, position = c, rotation = { 90, 0, 0 } },
    parts.face { points = parts.rect(r * 1.1, r * 1.1, r * 0.5), segments = 1, center = { c[1], c[2], c[3] + h },
                 color = yard.cut, lift = 0.005 },
    parts.face { points = parts.rect(r * 1.1, r * 1.1, r * 0.5), segments = 1, center = { c[1], c[2], c[3] - h },
                 facing = "back", color = yard.cut, lift = 0.005 },
  }
end

-- Logs stacked `at`, turned by `yaw`: `rows` tiers of a pile `width` m across x, each log `length` m along z, of
-- sizes and barks varied by rule from `seed`; held by one box.
function yard.logs(fields)
  local random = scenery.random(fields.seed or 3)
  local width, rows, length = fields.width or 4, fields.rows or 3, fields.length or 6
  local shapes = { parts.shadow { width = width + 0.4, length = length, softness = 0.8, opacity = 0.4 } }
  local r0 = 0.28
  -- Bearers under the pile keep it off the gravel.
  for _, z in ipairs({ -length / 3, length / 3 }) do
    shapes[#shapes + 1] = parts.box { center = { 0, 0.08, z }, size = { width + 0.3, 0.16, 0.22 },
                                      color = parts.shade(palette.wood, 0.8) }
  end
  for row = 0, rows - 1 do
    local n = math.floor(width / (2 * r0)) - row
    local y = 0.16 + r0 + row * r0 * 1.75
    for i = 0, n - 1 do
      local x = (i - (n - 1) / 2) * r0 * 2.02
      local r = r0 * random(0.82, 1.0)
      local bark = parts.shade(yard.bark, random(0.88, 1.1))
      scenery.join(shapes, log_shapes({ x, y, random(-0.2, 0.2) }, length * random(0.92, 1.0), r, bark))
    end
  end
  local h = 0.16 + rows * r0 * 1.75 + 0.1
  return scenery.shaped { name = "Logs", at = fields.at, yaw = fields.yaw, shapes = shapes,
                          colliders = { { size = { width, h, length }, center = { 0, h / 2, 0 } } } }
end

-- A timber fence from `from` to `to` {x, z}: posts every 2.5 m with two rails, stained brown.
function yard.fence(fields)
  local l, yaw = scenery.span(fields.from, fields.to)
  local n = math.max(1, math.floor(l / 2.5 + 0.5))
  local wood = parts.shade(palette.wood, 0.85)
  local shapes = {
    parts.box { center = { 0, 0.55, l / 2 }, size = { 0.08, 0.14, l }, color = wood },
    parts.box { center = { 0, 1.05, l / 2 }, size = { 0.08, 0.14, l }, color = wood },
  }
  for i = 0, n do
    shapes[#shapes + 1] = parts.box { center = { 0, 0.65, l * i / n }, size = { 0.16, 1.3, 0.16 },
                                      color = parts.shade(wood, 0.85) }
  end
  return scenery.shaped { name = "Fence", at = { fields.from[1], 0, fields.from[2] }, yaw = yaw, shapes = shapes,
                          colliders = { { size = { 0.3, 1.3, l }, center = { 0, 0.65, l / 2 } } } }
end

-- The yard's name board on two posts, its face towards +z: green with a white rim and `text` in white, and a log
-- lying along its top.
function yard.sign(fields)
  local w = fields.width or 3.4
  local shapes = {
    parts.box { center = { 0, 1.9, 0 }, size = { w + 0.16, 1.0, 0.1 }, color = palette.white },
    parts.box { center = { 0, 1.9, 0.03 }, size = { w, 0.84, 0.06 }, color = palette.pine },
  }
  for _, x in ipairs({ -w / 2 + 0.3, w / 2 - 0.3 }) do
    shapes[#shapes + 1] = parts.box { center = { x, 1.2, -0.1 }, size = { 0.16, 2.4, 0.16 },
                                      color = parts.shade(palette.wood, 0.85) }
  end
  scenery.join(shapes, scenery.place({ position = { 0, 2.56, 0 }, rotation = { 0, 90, 0 } },
                                     log_shapes({ 0, 0, 0 }, w + 0.4, 0.16, yard.bark)))
  return scenery.shaped {
    name = "YardSign", at = fields.at, yaw = fields.yaw, shapes = shapes,
    colliders = { { size = { w, 2.4, 0.3 }, center = { 0, 1.2, 0 } } },
    children = { object { name = "Name", position = { 0, 1.9, 0.07 }, rotation = { 0, 180, 0 },
                          components = { WorldText { text = fields.text, fontSize = 0.55, color = palette.white } } } },
  }
end

-- The sawmill shed, its open front at +z: plank walls on a concrete plinth, a pitched red roof with deep eaves, a
-- dark saw bay with a log deck sloping out of it, and a dust cyclone on a frame at its side. `width` by `depth` m.
function yard.sawmill(fields)
  local w, d, h = fields.width or 24, fields.depth or 12, 5
  local wall, roof = fields.wall or mix(palette.wood, palette.cream, 0.45), fields.roof or palette.brick
  local g = {
    parts.shadow { width = w, length = d, softness = 1.2, opacity = 0.35 },
    parts.box { center = { 0, 0.3, -d / 2 }, size = { w + 0.2, 0.6, d + 0.2 }, color = mix(palette.steel, palette.white,
        0.35) },
    parts.box { center = { 0, h / 2, -d / 2 }, size = { w, h, d }, color = wall },
    -- The roof: two slopes over the eaves and a ridge cap.
    parts.profile { points = { { -d - 0.8, h - 0.1, 0 }, { -d / 2, h + 2.6, 0 }, { 0.8, h - 0.1, 0 },
                               { 0.8, h - 0.4, 0 }, { -d / 2, h + 2.3, 0 }, { -d - 0.8, h - 0.4, 0 } },
                    width = w + 1.2, color = roof, cornerSegments = 0 },
    parts.profile { points = { { -d, h, 0 }, { -d / 2, h + 2.35, 0 }, { 0, h, 0 } }, width = w - 0.05, color = wall,
                    cornerSegments = 0 },
    parts.box { center = { 0, h + 2.6, -d / 2 }, size = { w + 1.3, 0.16, 0.3 }, color = parts.shade(roof, 0.8) },
    -- The saw bay, dark inside, and its log deck.
    parts.box { center = { -3, 2, 0.02 }, size = { 7, 4, 0.06 }, color = palette.ink },
    parts.box { center = { -3, 4.15, 0.1 }, size = { 7.4, 0.3, 0.2 }, color = parts.shade(roof, 0.8) },
    parts.box { center = { -3, 0.5, 2.5 }, size = { 5, 0.25, 5 }, position = { 0, 0, 0 }, rotation = { -8, 0, 0 },
                color = palette.slate },
  }
  scenery.join(g, log_shapes({ -4.5, 1.0, 2.5 }, 4.6, 0.3, yard.bark))
  scenery.join(g, log_shapes({ -2.5, 0.95, 2.9 }, 4.2, 0.26, parts.shade(yard.bark, 1.1)))
  -- Plank seams along the walls and windows down the front's right.
  for x = -w / 2 + 1, w / 2 - 1, 1 do
    g[#g + 1] = parts.box { center = { x, h / 2, 0.02 }, size = { 0.05, h - 0.8, 0.03 },
                            color = parts.shade(wall, 0.85) }
  end
  for _, x in ipairs({ 3, 6.5, 10 }) do
    scenery.join(g, {
      parts.box { center = { x, 2.6, 0.05 }, size = { 2, 1.3, 0.06 }, color = palette.white },
      parts.box { center = { x, 2.6, 0.09 }, size = { 1.7, 1.0, 0.04 }, color = palette.glass, finish = "glass" },
    })
  end
  -- The dust cyclone: a cone on legs beside the roof, piped into the shed.
  local cx, cz = w / 2 + 2, -d / 2
  scenery.join(g, {
    parts.lathe { profile = { { 0.2, 4 }, { 1.2, 6 }, { 1.2, 7.6 }, { 0.5, 7.9 }, { 0, 7.9 } }, segments = 12,
                  color = palette.chrome, finish = "gloss", position = { cx, 0, cz } },
    parts.tube { path = { { cx - 1, 7.3, cz }, { w / 2 - 1, 7.3, cz }, { w / 2 - 1, 6.2, cz } }, radius = 0.3,
                 sides = 8, color = palette.steel },
  })
  for _, s in ipairs({ { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 } }) do
    g[#g + 1] = parts.box { center = { cx + s[1] * 0.8, 3, cz + s[2] * 0.8 }, size = { 0.12, 6, 0.12 },
                            color = palette.slate }
  end
  return scenery.shaped { name = "Sawmill", at = fields.at, yaw = fields.yaw, shapes = g,
                          colliders = { { size = { w, h + 2.6, d }, center = { 0, (h + 2.6) / 2, -d / 2 } },
                                        { size = { 2.6, 8, 2.6 }, center = { cx, 4, cz } } } }
end

-- Bark and chips shed where logs are handled, over a rectangle from `from` to `to` {x, z}: flat flakes by rule from
-- `seed`, drawn on the ground without shadows.
function yard.bark_litter(fields)
  local random = scenery.random(fields.seed or 5)
  local x0, z0, x1, z1 = scenery.rect(fields)
  local shapes = {}
  for _ = 1, fields.count or 40 do
    local x, z, r = random(x0, x1), random(z0, z1), random(0.1, 0.32)
    local points = {}
    for k = 0, 4 do
      local t = k * math.pi * 2 / 5 + random(0, 0.6)
      points[#points + 1] = { x + math.cos(t) * r, z + math.sin(t) * r * random(0.4, 0.9) }
    end
    shapes[#shapes + 1] = parts.face { points = points, center = { 0, 0.006, 0 }, facing = "up",
                                       color = parts.shade(yard.bark, random(1.1, 1.45)) }
  end
  return scenery.shaped { name = "BarkLitter", shapes = shapes, shadows = false }
end

-- The whole yard. `options.extra` adds a level's own pieces.
function yard.place(options)
  options = options or {}
  local worker = props.worker
  local a = yard.apron
  local children = {
    streets.field { at = { 0, 0, 0 }, color = mix(palette.grass, palette.leaf, 0.35) },
    site.ground { name = "Gravel", from = { -44, -42 }, to = { 44, 48 }, color = yard.gravel },
    scenery.borders { from = { -44, -42 }, to = { 44, 48 } },
    scenery.shaped { name = "Apron", shadows = false, shapes = {
      streets.flat(a.from[1], a.from[2], a.to[1], a.to[2], 0.004, yard.packed),
      streets.flat(-5, -42, 5, a.from[2], 0.004, mix(yard.gravel, yard.packed, 0.5)),
    } },
    streets.markings {
      mark.line { from = { a.from[1], a.from[2] }, to = { a.from[1], a.to[2] }, color = palette.yellow, width = 0.2 },
      mark.line { from = { a.to[1], a.from[2] }, to = { a.to[1], a.to[2] }, color = palette.yellow, width = 0.2 },
      mark.line { from = { a.from[1], a.to[2] }, to = { a.to[1], a.to[2] }, color = palette.yellow, width = 0.2 },
      mark.hatch { from = { -1.6, a.to[2] - 2.2 }, to = { 1.6, a.to[2] - 0.4 } },
    },
    yard.bark_litter { from = { -12, -19 }, to = { 12, 14 }, count = 70 },
    yard.bark_litter { from = { -22, -20 }, to = { 22, 20 }, count = 60, seed = 9 },
    site.tyre_tracks { points = { { 0, -42 }, { 0, -24 }, { -3, -18 } }, gauge = 2.0 },
    -- The fence, open at the gate, and the road in.
    yard.fence { from = { -44, -42 }, to = { -6, -42 } }, yard.fence { from = { 6, -42 }, to = { 44, -42 } },
    yard.fence { from = { 44, -42 }, to = { 44, 48 } }, yard.fence { from = { 44, 48 }, to = { -44, 48 } },
    yard.fence { from = { -44, 48 }, to = { -44, -42 } },
    streets.road { points = { { 0, -80 }, { 0, -42 } }, color = mix(yard.gravel, palette.road, 0.4), centre = false },
    yard.sign { at = { 7.9, 0, -43.6 }, yaw = 180, text = "SAWMILL" },
    -- The shed to the north, its boards and sawdust beside it.
    yard.sawmill { at = { 0, 0, 27 }, yaw = 180 },
    site.heap { at = { -19, 0, 33 }, size = 6, color = mix(palette.cream, palette.wood, 0.3) },
    site.stack { at = { 17, 0, 30 }, kind = "timber", yaw = 90 }, site.stack { at = { 17, 0, 32.5 }, kind = "timber",
        yaw = 90 },
    site.stack { at = { 21, 0, 30 }, kind = "timber", yaw = 90 },
    site.cabin { at = { -30, 0, -34 }, color = palette.pine, yaw = 90 },
  }
  -- Log stacks west and east of the apron, ends towards it.
  local seed = 20
  for _, x in ipairs({ -17.8, 17.8 }) do
    for _, z in ipairs({ -14, -3, 8 }) do
      seed = seed + 1
      children[#children + 1] = yard.logs { at = { x, 0, z }, yaw = 90, width = 7, rows = 2 + seed % 3,
                                            length = 6, seed = seed }
    end
  end
  scenery.join(children, {
    yard.logs { at = { -30, 0, 26 }, width = 5, rows = 3, length = 8, seed = 40 },
    -- Logs waiting before the saw bay, beyond the apron's north edge, and the forklift that feeds the deck.
    yard.logs { at = { -8.5, 0, 20 }, yaw = 90, width = 4, rows = 3, length = 6, seed = 42 },
    yard.logs { at = { 9.5, 0, 19.5 }, yaw = 90, width = 3.4, rows = 2, length = 5.5, seed = 43 },
    port.forklift { at = { 3.5, 0, 21.5 }, yaw = 200, color = palette.yellow },
    yard.logs { at = { 32, 0, -30 }, width = 6, rows = 2, length = 7, seed = 41, yaw = 90 },
    yard.logs { at = { 34, 0, 6 }, width = 5, rows = 3, length = 7, seed = 44 },
    yard.logs { at = { -33, 0, -8 }, width = 6, rows = 2, length = 8, seed = 45 },
    -- People at work, at the stacks' far sides and by the shed.
    worker { at = { -16, 0, 14 }, look = 2, pose = "point", yaw = 130 },
    worker { at = { 16.5, 0, -20 }, look = 4, yaw = -60 },
    worker { at = { 8, 0, 27.5 }, look = 5, pose = "carry", yaw = 200 },
    worker { at = { -27, 0, -31.5 }, look = 3, yaw = 40 },
    props.pallet { at = { 14.5, 0, 28 }, high = 5 }, props.pallet { at = { -34, 0, -30 }, kind = "drums",
        color = palette.red },
    props.parked_car { at = { -36, 0, -24 }, yaw = 0, color = palette.yellow },
    site.floodlight { at = { -15, 0, -22 }, yaw = 45 }, site.floodlight { at = { 15, 0, 20 }, yaw = -135 },
    -- Trees inside the fence's corners and the woods all round.
    props.tree { at = { -40, 0, 44 }, kind = "pine" }, props.tree { at = { 40, 0, 44 }, kind = "pine" },
    props.tree { at = { 39, 0, -37 } }, props.tree { at = { -40, 0, -10 }, kind = "pine" },
    props.tree { at = { 40, 0, 10 }, kind = "pine" }, props.tree { at = { 12, 0, -38 }, kind = "blossom" },
    props.woods { from = { -80, -70 }, to = { -50, 90 }, seed = 12, spacing = 6 },
    props.woods { from = { 50, -70 }, to = { 80, 90 }, seed = 13, spacing = 6 },
    props.woods { from = { -46, 54 }, to = { 46, 84 }, seed = 14, spacing = 6 },
  })
  scenery.join(children, options.extra or {})
  -- Forest air: a green haze.
  local look = scenery.look { fogColor = "D3EBDD", fogStartDistance = 48, fogEndDistance = 115,
                              skyTop = "A3D8F2", skyHorizon = "DDEFE6", ambientGround = { 0.56, 0.56, 0.44 } }
  return scenery.group { name = "LogYard", components = { look }, children = children }
end

return yard
