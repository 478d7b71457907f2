-- The tow truck's world: broken-down cars it lifts, and the junkyard where it sets them down.
--
-- `junk.brokenCar { at = {x, y, z}, yaw = degrees, color = hex }` is the town's car gone wrong: its bonnet up, its
-- front left tyre flat (the car leans onto it) and its hazard lamps lit. It has no body of its own: its one box
-- collider on "CargoItem" is what the tow truck's casts find and the bounds it lifts by, and its tow item grips it by
-- the wheels (the lifting area is the wheelbase long and the width over the tyres). It wears its outline while it
-- waits, and its layer changer moves it to "IgnoreProjector" while it hangs on the frame. The warning triangle that
-- goes with it is a piece of its own (`junk.triangle`), left on the road when the car goes.
--
-- `junk.place {}` is the junkyard: a gravel yard inside a corrugated fence, open at the gate to the south (z < -30),
-- stacks of crushed cars round the apron, tyre piles, the office cabin, and the apron in the middle (x -8..9,
-- z -20..4) where a level puts its drop zone (cargo.zone). Metres, degrees.
local footprint = require "footprint"
local palette = require "palette"
local props = require "props"
local scenery = require "scenery"
local site = require "building_site"
local streets = require "streets"

local parts = scenery.parts
local mix = scenery.mix

local junk = {}

-- The car's shapes with a raised bonnet, the engine bay under it, a flat tyre and lit hazard lamps. Its roof is a
-- deeper shade of its paint, never white, so that the pale footprint of the empty frame shows on it.
local function broken_shapes(paint)
  local group = props.car_shapes(paint, parts.shade(paint, 0.72))
  scenery.join(group, {
    -- The engine bay, dark under the raised bonnet.
    parts.box { center = { 0, 0.86, 1.35 }, size = { 1.5, 0.1, 0.85 }, color = palette.ink },
    parts.box { center = { -0.25, 0.95, 1.35 }, size = { 0.5, 0.12, 0.4 }, color = palette.slate },
    -- The bonnet, hinged at the windscreen and standing up.
    parts.box { center = { 0, 0.42, 0 }, size = { 1.66, 0.06, 0.86 }, position = { 0, 0.93, 0.92 },
                rotation = { -62, 0, 0 }, color = paint, finish = "gloss" },
    -- The flat tyre's bulge on the ground.
    parts.box { center = { -0.8, 0.06, 1.3 }, size = { 0.36, 0.1, 0.52 }, bevel = 0.04, color = parts.tyre },
  })
  for _, s in ipairs { 1, -1 } do
    for _, z in ipairs { 1.93, -1.93 } do
      group[#group + 1] = parts.box { center = { s * 0.86, 0.6, z }, size = { 0.14, 0.1, 0.04 },
                                      color = parts.amber, finish = "glow" }
    end
  end
  return group
end

local models = {}

function junk.brokenCar(fields)
  local paint = fields.color or palette.coral
  models[paint] = models[paint] or scenery.model(broken_shapes(paint))
  local renderer = MeshRenderer { model = models[paint] }
  local box = BoxCollider { size = { 1.86, 1.4, 3.9 }, center = { 0, 0.75, 0 } }
  local outline = CustomOutline { renderers = { renderer }, width = 9 }
  -- The car is two objects: its own, which holds the collider, and its model's.
  local changer = CollectionLayerChanger {}
  local shown = footprint.info("towCar")
  local item = TowItem {
    outline = outline, projectorInfo = shown, layerChanger = changer,
    areaOffset = { 0, 0, 0 }, areaSize = { 1.92, 2.6 },
  }
  -- The lean onto the flat tyre is the model's, inside the car, so that the car itself stands level.
  local model = object { name = "Model", layer = "CargoItem", rotation = { 0, 0, 2.5 }, position = { 0, -0.03, 0 },
                         components = { renderer } }
  local car = object {
    name = fields.name or "BrokenCar", layer = "CargoItem", position = fields.at,
    rotation = { 0, fields.yaw or 0, 0 },
    components = { box, outline, shown, changer, item },
    children = { model },
  }
  changer.changedObjects = { car, model }
  return car, item
end

-- A red warning triangle on its foot, facing +z and leaning back on its strut, so that a camera high over the road
-- sees its face.
function junk.triangle(fields)
  local lean = { 35, 180, 0 }
  return scenery.shaped { name = "WarningTriangle", at = fields.at, yaw = fields.yaw, shapes = {
    parts.face { points = { { -0.45, 0 }, { 0.45, 0 }, { 0, 0.78 } }, center = { 0, 0.04, 0 }, rotation = lean,
                 color = palette.red, finish = "glow" },
    parts.face { points = { { -0.26, 0.13 }, { 0.26, 0.13 }, { 0, 0.58 } }, center = { 0, 0.04, 0.012 },
                 rotation = lean, color = palette.white },
    parts.box { center = { 0, 0.03, -0.2 }, size = { 0.6, 0.04, 0.36 }, color = palette.slate },
  } }
end

-- A stack of `count` crushed cars, each a flat block of a faded paint with a stripe of glass, turned a little.
function junk.crushed(fields)
  local random = scenery.random(fields.seed or 5)
  local colors = { palette.coral, palette.teal, palette.plum, palette.blue, palette.yellow, palette.red }
  local shapes = {}
  local y = 0
  for i = 1, fields.count or 3 do
    local color = mix(colors[(i + (fields.seed or 0)) % #colors + 1], palette.slate, 0.35)
    local h = random(0.45, 0.6)
    local yaw = random(-8, 8)
    scenery.join(shapes, {
      parts.box { center = { 0, y + h / 2, 0 }, size = { 1.8, h, 3.6 }, rotation = { 0, yaw, 0 }, bevel = 0.08,
                  color = color },
      parts.box { center = { 0, y + h * 0.7, 0 }, size = { 1.82, h * 0.25, 1.6 }, rotation = { 0, yaw, 0 },
                  color = mix(palette.glass, palette.slate, 0.4), finish = "gloss" },
    })
    y = y + h
  end
  return scenery.shaped { name = "CrushedCars", at = fields.at, yaw = fields.yaw, shapes = shapes,
                          colliders = { { size = { 2, y, 3.8 }, center = { 0, y / 2, 0 } } } }
end

-- A pile of old tyres: rings stacked `count` high.
function junk.tyres(fields)
  local shapes = {}
  for i = 1, fields.count or 4 do
    shapes[#shapes + 1] = parts.lathe {
      profile = { { 0.2, 0 }, { 0.38, 0 }, { 0.42, 0.12 }, { 0.38, 0.24 }, { 0.2, 0.24 } }, segments = 12,
      color = parts.tyre, position = { (i % 2) * 0.06, (i - 1) * 0.24, 0 },
    }
  end
  return scenery.shaped { name = "Tyres", at = fields.at, yaw = fields.yaw, shapes = shapes,
                          colliders = { { size = { 0.9, 0.24 * (fields.count or 4), 0.9 },
                                          center = { 0, 0.12 * (fields.count or 4), 0 } } } }
end

-- A corrugated steel fence from `from` to `to` {x, z}, 2.2 m high, on posts.
function junk.fence(fields)
  local l, yaw = scenery.span(fields.from, fields.to)
  local sheet = mix(palette.steel, palette.slate, 0.3)
  local shapes = { parts.box { center = { 0, 1.1, l / 2 }, size = { 0.06, 2.2, l }, color = sheet } }
  for i = 0, math.floor(l / 0.5) do
    shapes[#shapes + 1] = parts.box { center = { 0.04, 1.1, i * 0.5 }, size = { 0.03, 2.2, 0.12 },
                                      color = parts.shade(sheet, 0.85) }
  end
  for i = 0, math.floor(l / 4) do
    shapes[#shapes + 1] = parts.box { center = { 0.08, 1.15, i * 4 }, size = { 0.12, 2.3, 0.12 },
                                      color = palette.slate }
  end
  return scenery.shaped { name = "Fence", at = { fields.from[1], 0, fields.from[2] }, yaw = yaw, shapes = shapes,
                          colliders = { { size = { 0.3, 2.2, l }, center = { 0, 1.1, l / 2 } } } }
end

function junk.place(options)
  options = options or {}
  local gravel = mix(palette.pavement, palette.wood, 0.3)
  local children = {
    streets.field { at = { 0, 0, 0 }, color = mix(palette.grass, palette.pavement, 0.4) },
    site.ground { name = "Gravel", from = { -40, -30 }, to = { 40, 40 }, color = gravel },
    scenery.borders { from = { -40, -30 }, to = { 40, 40 } },
    scenery.shaped { name = "Apron", shadows = false, shapes = {
      streets.flat(-8, -20, 9, 4, 0.004, mix(gravel, palette.road, 0.4)),
      streets.flat(-5, -30, 5, -20, 0.004, mix(gravel, palette.road, 0.25)),
      -- Oil stains where wrecks have stood.
      streets.flat(-6.5, -2, -4.8, -0.6, 0.006, mix(palette.road, palette.ink, 0.5)),
      streets.flat(6.8, -14, 8.2, -12.8, 0.006, mix(palette.road, palette.ink, 0.5)),
    } },
    site.tyre_tracks { points = { { 0, -30 }, { -1, -20 }, { -2, -12 } }, gauge = 2.0 },
    junk.fence { from = { -40, -30 }, to = { -6, -30 } }, junk.fence { from = { 6, -30 }, to = { 40, -30 } },
    junk.fence { from = { 40, -30 }, to = { 40, 40 } }, junk.fence { from = { 40, 40 }, to = { -40, 40 } },
    junk.fence { from = { -40, 40 }, to = { -40, -30 } },
    streets.road { points = { { 0, -70 }, { 0, -30 } }, centre = false },
    site.cabin { at = { -28, 0, -22 }, color = palette.orange, yaw = 90 },
    site.heap { at = { 30, 0, 30 }, size = 7, color = mix(palette.steel, palette.brick, 0.4) },
  }
  -- Crushed cars stacked round the apron: a row to the north, a row to the east beyond the drop zones, two by the
  -- gate.
  local seed = 1
  for _, x in ipairs { -10, -6, -2, 2, 6, 10 } do
    seed = seed + 1
    children[#children + 1] = junk.crushed { at = { x, 0, 6.5 }, yaw = seed * 7 % 20 - 10, count = 2 + seed % 3,
                                             seed = seed }
  end
  for _, z in ipairs { -16, -11.5, -7, -2.5 } do
    seed = seed + 1
    children[#children + 1] = junk.crushed { at = { 10.5, 0, z }, yaw = 90 + seed % 9, count = 2 + seed % 2,
                                             seed = seed }
  end
  for _, x in ipairs { -14, 14 } do
    seed = seed + 1
    children[#children + 1] = junk.crushed { at = { x, 0, -24 }, yaw = 90, count = 3, seed = seed }
  end
  scenery.join(children, {
    junk.tyres { at = { -9, 0, -8 }, count = 5 }, junk.tyres { at = { -9.8, 0, -7.2 }, count = 3 },
    junk.tyres { at = { -9.2, 0, -6.0 }, count = 4 }, junk.tyres { at = { 14, 0, 2 }, count = 4 },
    props.parked_car { at = { -12, 0, 0 }, yaw = 80, color = mix(palette.teal, palette.slate, 0.3) },
    props.worker { at = { -8, 0, -13 }, look = 2, pose = "point", yaw = 60 },
    props.pallet { at = { 13.5, 0, -20 }, kind = "drums", color = palette.red },
    site.floodlight { at = { -14, 0, -20 }, yaw = 45 }, site.floodlight { at = { 14, 0, 18 }, yaw = -135 },
    props.woods { from = { -76, -60 }, to = { -46, 80 }, seed = 21, spacing = 6 },
    props.woods { from = { 46, -60 }, to = { 76, 80 }, seed = 22, spacing = 6 },
    props.woods { from = { -42, 46 }, to = { 42, 76 }, seed = 23, spacing = 6 },
  })
  scenery.join(children, options.extra or {})
  local look = scenery.look { fogColor = "E2E4E6", fogStartDistance = 48, fogEndDistance = 115 }
  return scenery.group { name = "Junkyard", components = { look }, children = children }
end

return junk
