-- Fires for the fire truck's jobs: a blaze is the fire itself (flames, smoke and embers, a crackle, the box the
-- stream hits), and the burning pieces are scenery with a blaze on them: a garden shed, a car, a house. A blaze's
-- flames shrink as it takes water, by its clip, to a tenth of their size at the moment it goes out; then a cloud of
-- steam hisses up where it stood. Its box sits on "Fire", a layer that meets nothing and that only the water gun's
-- cast looks for, so that wheels and vehicles pass through it.
local buildings = require "buildings"
local palette = require "palette"
local props = require "props"
local scenery = require "scenery"

local parts = scenery.parts
local fire = {}

-- The flames of a blaze `size` across: tongues of flame licking up, with smoke and embers leaving them.
local function flames(size)
  local smoke = ParticleSystem {
    rate = 5, lifetime = { 2.4, 3.4 }, speed = { 0.9, 1.5 }, spread = 14, radius = 0.25 * size,
    startSize = { 0.9, 0.9, 0.9 }, sizeScale = { 0.8, 1.3 }, endSize = 3, spin = { -30, 30 },
    startColor = "3E4150C8", endColor = "8A8E9E00", simulationSpace = "Local", maxParticles = 24,
    model = "models/smoke_puff", material = "materials/contact_shadow",
  }
  local embers = ParticleSystem {
    rate = 14, lifetime = { 0.8, 1.4 }, speed = { 1.8, 3.4 }, spread = 32, radius = 0.3,
    startSize = { 0.07, 0.07, 0.07 }, sizeScale = { 0.7, 1.4 }, endSize = 0.3, gravity = -0.04,
    startColor = "FFC25A", endColor = "FF3A1000", simulationSpace = "Local", maxParticles = 30,
    material = "materials/flame",
  }
  return ParticleSystem {
    rate = 26, lifetime = { 0.6, 1.0 }, speed = { 0.7, 1.4 }, spread = 10, radius = 0.45,
    startSize = { 1.1, 1.7, 1.1 }, sizeScale = { 0.8, 1.25 }, endSize = 0.15, spin = { -60, 60 },
    startRotation = { 0, 360 }, startColor = "FFE08A", endColor = "F2452A60", simulationSpace = "Local",
    maxParticles = 40, model = "models/flame_tongue", material = "materials/flame",
  }, smoke, embers
end

--- A blaze at `at` {x, y, z}, `size` metres across (1), whose flames rise from a box `box` {x, y, z} that the stream
--- hits ({size, size, size} by default, standing on `at`); `putOut` is the seconds of water that put it out (2).
--- It gives the fire's object and its `FirePlace`.
function fire.blaze(desc)
  local size = desc.size or 1
  local box = desc.box or { size, size, size }
  local main, smoke, embers = flames(size)
  local flameObject = object { name = "Flames", components = { main }, children = {
    object { name = "Smoke", position = { 0, 1.1, 0 }, components = { smoke } },
    object { name = "Embers", position = { 0, 0.4, 0 }, components = { embers } },
  } }
  local blaze = object { name = "Blaze", position = desc.lift and { 0, desc.lift, 0 } or nil,
                         scale = { size, size, size }, children = { flameObject } }
  local shrink = VeltweenScale { target = blaze, startScale = { size, size, size },
                                 endScale = { size * 0.1, size * 0.1, size * 0.1 }, duration = 1 }
  local clip = VeltweenAnimation { tweensInfos = { { tween = shrink } }, duration = 1 }
  local target = BoxCollider { size = box, center = { 0, box[2] / 2, 0 }, trigger = true }
  local crackle = AudioSource { clip = "sounds/machinery/fire_crackle", volume = 0.5, loop = true,
                                playOnStart = true, spatial = true, group = "Effects" }
  local place = FirePlace {
    putOutDuration = desc.putOut or 2, clip = clip, particleSystem = main, colliders = { target },
    completeEffect = "effects/fire_out", sound = crackle,
  }
  return object {
    name = desc.name or "Fire", position = desc.at, components = { place, shrink, clip, crackle },
    children = { blaze, object { name = "Target", layer = "Fire", components = { target } } },
  }, place
end

-- A garden shed of planks with a felt roof, charred black where it burns; its door faces +z.
local function shed_model()
  local wood, dark, felt = palette.wood, parts.shade(palette.wood, 0.45), palette.slate
  local group = {
    parts.box { center = { 0, 0.05, 0 }, size = { 2.6, 0.1, 2.2 }, color = palette.steel },
    parts.box { center = { 0, 1.1, 0 }, size = { 2.4, 2.0, 2.0 }, color = wood },
    parts.profile { points = { { -1.15, 2.1, 0 }, { 0, 2.8, 0 }, { 1.15, 2.1, 0 } }, width = 2.0, color = wood },
    parts.box { center = { -0.7, 2.45, 0 }, size = { 1.5, 0.08, 2.3 }, rotation = { 0, 0, 31 }, color = felt },
    parts.box { center = { 0.7, 2.45, 0 }, size = { 1.5, 0.08, 2.3 }, rotation = { 0, 0, -31 }, color = dark },
    parts.box { center = { 0.2, 0.95, 1.01 }, size = { 0.9, 1.7, 0.04 }, color = parts.shade(wood, 0.8) },
    parts.box { center = { 0.55, 0.95, 1.04 }, size = { 0.06, 0.06, 0.04 }, color = palette.chrome },
    parts.box { center = { -0.75, 1.35, 1.01 }, size = { 0.5, 0.45, 0.04 }, color = palette.ink },
    -- Soot round the burning corner.
    parts.box { center = { 0.8, 1.7, 1.015 }, size = { 0.9, 0.8, 0.03 }, color = parts.shade(wood, 0.3) },
  }
  for i = -5, 5 do
    group[#group + 1] = parts.box { center = { i * 0.22, 1.1, 1.005 }, size = { 0.02, 2.0, 0.02 }, color = dark }
  end
  return scenery.model(group)
end

--- A burning garden shed at `at`, turned by `yaw`, its fire on its roof; `putOut` as for a blaze. It gives the
--- piece and its `FirePlace`.
function fire.shed(desc)
  local blaze, place = fire.blaze { at = { 0.4, 2.0, 0.2 }, size = 1.5, box = { 2.6, 1.6, 2.4 }, putOut = desc.putOut }
  local piece = scenery.piece {
    name = desc.name or "BurningShed", at = desc.at, yaw = desc.yaw, model = shed_model(),
    colliders = { { size = { 2.4, 2.8, 2.0 }, center = { 0, 1.4, 0 } } }, children = { blaze },
  }
  return piece, place
end

--- A burning car at `at`, turned by `yaw`, flames leaving its bonnet; `putOut` as for a blaze.
function fire.car(desc)
  local car = props.parked_car { at = desc.at, yaw = desc.yaw, color = desc.color or palette.ink,
                                 roof = parts.shade(palette.slate, 0.6) }
  -- The box takes in the car's own, so that the stream finds the fire wherever it hits the car.
  local blaze, place = fire.blaze { at = { 0, 0.9, 0.9 }, size = 1.2, box = { 2.1, 1.6, 4.1 }, putOut = desc.putOut }
  blaze.children[#blaze.children].position = { 0, -0.9, -0.9 }
  car.children[#car.children + 1] = blaze
  return car, place
end

--- A fire in an upstairs window of a building whose front faces along `yaw` (degrees; 90 faces +x), `at` the
--- window's middle on the front: flames licking out of it and up the wall, which is sooted round it. `putOut` as
--- for a blaze.
function fire.window(desc)
  local blaze, place = fire.blaze { at = { 0, -1.0, 0.6 }, size = 1.5, box = { 2.8, 3.0, 1.4 }, putOut = desc.putOut }
  local soot = scenery.shaped {
    name = "Soot", shadows = false,
    shapes = {
      parts.face { points = buildings.rect(2.2, 2.6, 0.6), center = { 0, 0.5, 0.09 }, color = "2A2730" },
      parts.face { points = buildings.rect(1.1, 1.3), center = { 0, -0.1, 0.1 }, color = "1A1418" },
    },
  }
  return object { name = desc.name or "WindowFire", position = desc.at, rotation = { 0, desc.yaw or 0, 0 },
                  children = { soot, blaze } }, place
end

--- A burning house at `at`, turned by `yaw` (its front along +z), fire in its upstairs windows; `house` holds the
--- fields of buildings.house, `putOut` as for a blaze.
function fire.house(desc)
  local fields = desc.house or {}
  fields.at, fields.yaw = desc.at, desc.yaw
  local house = buildings.house(fields)
  local blaze, place = fire.blaze { at = desc.fireAt or { 0, 3.2, 0.4 }, size = 2, box = { 6, 3, 1.2 },
                                    putOut = desc.putOut }
  house.children[#house.children + 1] = blaze
  return house, place
end

return fire
