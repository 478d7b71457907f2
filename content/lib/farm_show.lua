-- The farm show: a meadow with a dirt track round it, where a cart train takes visitors between its stations, each
-- a wooden platform under a striped canopy with its name board, benches and people waiting. Stalls, bunting, pens of
-- hay and the show's barn stand along the track.
--
-- Layout (metres): the track runs 6 m wide north from the gate at z -60 along x = 0 to z = 40, turns east along
-- z = 40 to x = 40 and south along x = 40 to z = -40, its corners rounded. A station stands on the train's left of
-- where its tractor stops: `farm_show.station { at, yaw }` takes that point and the train's heading (0 north, 90 east,
-- 180 south), with its platform 3 to 5.6 m to the side, alongside the carts. The stations of the shipped levels:
-- "Gate" at {0, 0, -14} heading north, "Barn" at {20, 0, 40} heading east, "Pens" at {40, 0, -10} heading south.
local palette = require "palette"
local props = require "props"
local scenery = require "scenery"
local streets = require "streets"
local farm = require "farm"

local parts = scenery.parts
local mix = scenery.mix
local show = {}

show.track = mix(palette.pavement, palette.wood, 0.35)
show.stations = {
  gate = { at = { 0, 0, -14 }, yaw = 0 },
  barn = { at = { 20, 0, 40 }, yaw = 90 },
  pens = { at = { 40, 0, -10 }, yaw = 180 },
}
-- The platform in a station's own space: x to the train's right, z along its heading from where the tractor stops.
local deck = { x0 = -5.6, x1 = -3.0, z0 = -12, z1 = -0.5, height = 0.18 }

-- A line of little flags between two points {x, y, z}, sagging in the middle.
local function bunting(from, to, colors)
  local shapes, n = {}, 12
  for i = 0, n - 1 do
    local t0, t1 = i / n, (i + 1) / n
    local function at(t)
      return { from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t - 0.5 * 4 * t * (1 - t),
               from[3] + (to[3] - from[3]) * t }
    end
    local a, b = at(t0), at(t1)
    local yaw = math.deg(math.atan(to[1] - from[1], to[3] - from[3])) + 90
    local mid = { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2, (a[3] + b[3]) / 2 }
    local half = math.sqrt((b[1] - a[1]) ^ 2 + (b[3] - a[3]) ^ 2) * 0.42
    for _, facing in ipairs { 0, 180 } do
      shapes[#shapes + 1] = parts.face {
        points = { { -half, 0 }, { half, 0 }, { 0, -0.38 } }, center = mid, rotation = { 0, yaw + facing, 0 },
        color = colors[i % #colors + 1],
      }
    end
  end
  return shapes
end

-- The platform with a yellow line along its edge, a rail along its back on posts hung with bunting, so that the
-- people on it stay in sight from above, and the ticket booth under its striped roof behind its far end.
local function platformShapes()
  local cx, cz = (deck.x0 + deck.x1) / 2, (deck.z0 + deck.z1) / 2
  local w, d = deck.x1 - deck.x0, deck.z1 - deck.z0
  local wood = parts.shade(palette.wood, 1.2)
  local shapes = {
    parts.box { center = { cx, deck.height / 2, cz }, size = { w, deck.height, d }, bevel = 0.03, color = wood },
    parts.box { center = { deck.x1 - 0.08, deck.height + 0.01, cz }, size = { 0.16, 0.02, d }, color = palette.yellow },
    parts.box { center = { deck.x0 + 0.05, 0.85, cz }, size = { 0.08, 0.08, d }, color = palette.white },
  }
  for _, z in ipairs { deck.z0 + 0.1, cz, deck.z1 - 0.1 } do
    shapes[#shapes + 1] = parts.tube { path = { { deck.x0 + 0.05, deck.height, z }, { deck.x0 + 0.05, 2.4, z } },
                                       radius = 0.06, sides = 8, color = palette.white }
  end
  for _, half in ipairs { { deck.z0 + 0.1, cz }, { cz, deck.z1 - 0.1 } } do
    scenery.join(shapes, bunting({ deck.x0 + 0.05, 2.35, half[1] }, { deck.x0 + 0.05, 2.35, half[2] },
                                 { palette.red, palette.yellow, palette.blue, palette.leaf }))
  end
  -- The booth: a counter and walls under a roof of red and cream stripes, its window towards the track.
  local bz, bx = deck.z0 - 1.4, cx
  scenery.join(shapes, {
    parts.box { center = { bx, 1.0, bz }, size = { 2.0, 2.0, 1.8 }, bevel = 0.04, color = palette.cream },
    parts.box { center = { bx + 1.0, 1.3, bz }, size = { 0.04, 0.7, 1.2 }, color = palette.glass, finish = "glass" },
    parts.box { center = { bx + 1.05, 0.95, bz }, size = { 0.2, 0.06, 1.3 }, color = wood },
  })
  for i = 0, 5 do
    shapes[#shapes + 1] = parts.box { center = { bx, 2.1, bz - 1.25 + 0.5 * i + 0.25 }, size = { 2.5, 0.12, 0.5 },
                                      color = i % 2 == 0 and palette.red or palette.cream, finish = "gloss" }
  end
  return shapes
end

--- A station: its platform beside the track on the train's left, a name board reading `name`, the booth, benches,
--- a crate of produce, and a PassengersContainer of `spots` (10) places to stand on, `waiting` of them taken as the
--- level starts. It gives the station's object and its container.
function show.station(fields)
  local places, children = {}, {}
  local spots = fields.spots or 10
  for i = 0, spots - 1 do
    local row, col = i % 2, i // 2
    places[#places + 1] = PassengerPlace {}
    children[#children + 1] = object {
      name = "Spot" .. (i + 1), position = { deck.x1 - 0.8 - row * 1.0, deck.height, deck.z1 - 1.2 - col * 2.0 + row },
      rotation = { 0, 90, 0 }, components = { places[#places] },
    }
  end
  local container = PassengersContainer { passengerPlaces = places, startSpawnCount = fields.waiting or 0 }
  local middle = { (deck.x0 + deck.x1) / 2, 0, (deck.z0 + deck.z1) / 2 }
  for _, child in ipairs(children) do
    child.position = { child.position[1] - middle[1], child.position[2], child.position[3] - middle[3] }
  end
  local pieces = {
    scenery.shaped { name = "Platform", shapes = platformShapes(),
                     colliders = { { size = { deck.x1 - deck.x0, deck.height, deck.z1 - deck.z0 },
                                     center = { middle[1], deck.height / 2, middle[3] } } } },
    props.sign { at = { deck.x0 - 0.5, 0, deck.z1 - 0.4 }, yaw = 90, text = fields.name or "Stop",
                 color = palette.pine },
    props.bench { at = { deck.x0 - 0.7, 0, middle[3] - 2 }, yaw = 90 },
    props.bench { at = { deck.x0 - 0.7, 0, middle[3] + 2.5 }, yaw = 90 },
    props.crate { at = { deck.x0 - 0.8, 0, deck.z0 + 0.8 }, yaw = 90, fruit = palette.orange },
    props.flowers { at = { deck.x1 + 0.2, 0, deck.z1 + 0.6 }, yaw = 0, color = palette.yellow },
    object { name = "Waiting", position = middle, components = { container }, children = children },
  }
  return scenery.group { name = fields.name or "Station", at = fields.at, yaw = fields.yaw, children = pieces },
         container
end

-- A stall: a counter under a striped awning, with produce on it.
local function stall(at, yaw, color, fruit)
  local shapes = {
    parts.box { center = { 0, 0.5, 0 }, size = { 2.6, 1.0, 1.0 }, bevel = 0.04,
                color = parts.shade(palette.wood, 1.2) },
    parts.box { center = { 0, 1.02, 0 }, size = { 2.7, 0.06, 1.1 }, color = palette.white },
  }
  for _, x in ipairs { -1.25, 1.25 } do
    shapes[#shapes + 1] = parts.tube { path = { { x, 0, -0.5 }, { x, 2.4, -0.5 } }, radius = 0.05, sides = 6,
                                       color = palette.white }
    shapes[#shapes + 1] = parts.tube { path = { { x, 0, 0.45 }, { x, 2.1, 0.45 } }, radius = 0.05, sides = 6,
                                       color = palette.white }
  end
  for i = 0, 5 do
    shapes[#shapes + 1] = parts.box { center = { -1.25 + 0.25 + i * 0.5, 2.3, 0 }, size = { 0.5, 0.05, 1.4 },
                                      rotation = { -12, 0, 0 }, color = i % 2 == 0 and color or palette.white,
                                      finish = "gloss" }
    shapes[#shapes + 1] = parts.ico { center = { -1.0 + (i % 3) * 0.35 + (i // 3) * 1.2, 1.18, (i % 2) * 0.2 - 0.1 },
                                      radius = { 0.16, 0.16, 0.16 }, subdivisions = 0, color = fruit }
  end
  return scenery.shaped { name = "Stall", at = at, yaw = yaw, shapes = shapes,
                          colliders = { { size = { 2.6, 1.0, 1.0 }, center = { 0, 0.5, 0 } } } }
end

--- The whole show ground with `stations` (objects of show.station) and the level's `extra` pieces.
function show.place(options)
  local children = {
    streets.field { at = { 0, 0, 0 }, color = mix(palette.grass, palette.leaf, 0.2) },
    streets.road { points = { { 0, -66 }, { 0, 32 }, { 2.5, 37.5 }, { 8, 40 }, { 32, 40 }, { 37.5, 37.5 }, { 40, 32 },
                              { 40, -46 } },
                   width = 6, color = show.track, centre = false, edge = mix(palette.grass, palette.cream, 0.35) },
    farm.barn { at = { 20, 0, 58 }, yaw = 180 },
    farm.silo { at = { 31, 0, 60 } },
    farm.bales { at = { 52, 0, -4 }, count = 3, yaw = 90 }, farm.bales { at = { 53, 0, -16 }, count = 2, yaw = 80 },
    farm.bales { at = { -12, 0, 6 }, count = 3 },
    farm.fence { from = { 48, -20 }, to = { 48, 12 } }, farm.fence { from = { 48, 12 }, to = { 58, 12 } },
    farm.fence { from = { 58, 12 }, to = { 58, -20 } }, farm.fence { from = { 58, -20 }, to = { 48, -20 } },
    farm.fence { from = { -70, -66 }, to = { -5, -66 } }, farm.fence { from = { 5, -66 }, to = { 70, -66 } },
    stall({ -9, 0, -34 }, 90, palette.blue, palette.red),
    stall({ -9, 0, -40 }, 90, palette.leaf, palette.yellow),
    stall({ 12, 0, 30 }, 180, palette.orange, palette.leaf),
    stall({ 28, 0, 30 }, 180, palette.plum, palette.red),
    stall({ 31, 0, -30 }, -90, palette.teal, palette.orange),
    props.parasol { at = { 10, 0, 6 }, color = palette.red },
    props.parasol { at = { 16, 0, 10 }, color = palette.teal },
    props.parasol { at = { 22, 0, 4 }, color = palette.yellow },
    props.tree { at = { -14, 0, -20 } }, props.tree { at = { -16, 0, 22 }, kind = "blossom" },
    props.tree { at = { 16, 0, 18 } }, props.tree { at = { 26, 0, -12 }, kind = "blossom" },
    props.tree { at = { 52, 0, 32 } }, props.tree { at = { 50, 0, -36 }, kind = "pine" },
    props.tree { at = { -12, 0, -54 }, kind = "pine" }, props.tree { at = { 12, 0, -52 } },
    props.woods { from = { -100, 75 }, to = { 100, 110 }, seed = 41, spacing = 7 },
    props.woods { from = { -110, -80 }, to = { -40, 75 }, seed = 42, spacing = 7 },
    props.woods { from = { 70, -80 }, to = { 110, 75 }, seed = 43, spacing = 7 },
  }
  scenery.join(children, options.stations or {})
  scenery.join(children, options.extra or {})
  local look = scenery.look { fogColor = "E4EED8", fogStartDistance = 55, fogEndDistance = 125, skyTop = "9FD6F4",
                              skyHorizon = "E8F1DC" }
  return scenery.group { name = "FarmShow", components = { look }, children = children }
end

return show
