-- Scene dressing that moves or glows: a ferris wheel whose cabins hang and swing as it turns, its lamps flickering
-- between two colours like a fair's at dusk; a stepped water channel whose water runs; ornamental grass that leans
-- away from the vehicle as it passes; and a car carrier parked for show, its cars' wheels turning on the deck rollers.
-- Each function returns one object to put beside a place's other pieces; `at` {x, y, z}, `yaw` degrees, metres.
local palette = require "palette"
local parts = require "vehicle_parts"
local props = require "props"
local scenery = require "scenery"

local dressing = {}

local mix = scenery.mix
local shared = props.shared

local function group(name, at, yaw, components, children)
  return object { name = name, position = at, rotation = { 0, yaw or 0, 0 }, components = components,
                  children = children }
end

local function spin(target, seconds, axis)
  return VeltweenRotation { target = target, startRotation = { 0, 0, 0 }, endRotation = axis, duration = seconds,
                            easingMethod = "None", loopType = "Loop", playOnAwake = true }
end

-- The ferris wheel -------------------------------------------------------------------------------------------------

local wheelRadius, hubHeight, cabinCount = 6, 9, 8

-- The rim, spokes and hub, turning about x; the lamps on the rim glow.
local function wheel_model()
  return shared("ferris_wheel", function()
    local shapes = {}
    local segments = 20
    for ring = -1, 1, 2 do
      for i = 0, segments - 1 do
        local a = (i + 0.5) * 2 * math.pi / segments
        local length = 2 * wheelRadius * math.sin(math.pi / segments) + 0.1
        shapes[#shapes + 1] = parts.box {
          position = { ring * 0.7, math.cos(a) * wheelRadius, math.sin(a) * wheelRadius },
          size = { 0.22, 0.26, length }, rotation = { math.deg(a), 0, 0 }, color = palette.white, finish = "gloss",
        }
      end
      for i = 0, cabinCount - 1 do
        local a = i * 2 * math.pi / cabinCount
        shapes[#shapes + 1] = parts.box {
          position = { ring * 0.45, math.cos(a) * wheelRadius / 2, math.sin(a) * wheelRadius / 2 },
          size = { 0.12, wheelRadius, 0.12 }, rotation = { math.deg(a), 0, 0 }, color = palette.steel,
        }
      end
    end
    for i = 0, 2 * cabinCount - 1 do
      local a = (i + 0.5) * math.pi / cabinCount
      shapes[#shapes + 1] = parts.ico { center = { 0.82, math.cos(a) * wheelRadius, math.sin(a) * wheelRadius },
                                        radius = { 0.16, 0.16, 0.16 }, subdivisions = 0, color = palette.lamp,
                                        finish = "glow" }
    end
    shapes[#shapes + 1] = parts.lathe { profile = { { 0, -0.9 }, { 0.55, -0.9 }, { 0.55, 0.9 }, { 0, 0.9 } },
                                        segments = 10, color = palette.red, rotation = { 0, 0, 90 }, finish = "gloss" }
    return scenery.model(shapes)
  end)
end

-- A cabin hanging from its pivot: a round-cornered car with a roof and windows, `color` paint.
local function cabin_model(color)
  return shared("ferris_cabin" .. color, function()
    return scenery.model {
      parts.box { center = { 0, -0.45, 0 }, size = { 0.12, 0.9, 0.12 }, color = palette.steel },
      parts.box { center = { 0, -1.35, 0 }, size = { 1.3, 0.14, 1.3 }, bevel = 0.06, color = palette.white,
                  finish = "gloss" },
      parts.box { center = { 0, -1.85, 0 }, size = { 1.2, 0.8, 1.2 }, bevel = 0.12, color = palette.glass,
                  finish = "glass" },
      parts.box { center = { 0, -2.35, 0 }, size = { 1.3, 0.45, 1.3 }, bevel = 0.12, color = color,
                  finish = "gloss" },
    }
  end)
end

-- The two A-frames either side of the wheel and the platform riders board from.
local function stand_model()
  return shared("ferris_stand", function()
    local shapes = {
      parts.box { center = { 0, 0.15, 0 }, size = { 4.4, 0.3, 6 }, bevel = 0.08, color = palette.cream },
      parts.box { center = { 0, 0.4, -wheelRadius - 0.6 }, size = { 2.6, 0.5, 1.6 }, bevel = 0.08,
                  color = palette.coral },
    }
    for side = -1, 1, 2 do
      for leg = -1, 1, 2 do
        shapes[#shapes + 1] = parts.box { position = { side * 1.3, hubHeight / 2, leg * 1.45 },
                                          size = { 0.3, hubHeight + 0.4, 0.3 }, rotation = { -leg * 20, 0, 0 },
                                          color = palette.blue, finish = "gloss" }
      end
      shapes[#shapes + 1] = parts.box { center = { side * 1.3, 2.2, 0 }, size = { 0.2, 0.2, 4.4 },
                                        color = palette.blue }
    end
    shapes[#shapes + 1] = parts.ico { center = { 0, 0.02, 0 }, radius = { 4, 0.01, 4.6 }, subdivisions = 1,
                                      color = "000000", finish = "shadow" }
    return scenery.model(shapes)
  end)
end

--- A ferris wheel, its axle along the piece's x, so that it faces a camera looking along z when `yaw` is 90.
function dressing.ferris_wheel(fields)
  local colors = { palette.red, palette.yellow, palette.teal, palette.plum }
  local cabins = {}
  for i = 0, cabinCount - 1 do
    local a = i * 2 * math.pi / cabinCount
    cabins[#cabins + 1] = object {
      name = "Cabin", position = { 0, math.cos(a) * wheelRadius, math.sin(a) * wheelRadius },
      components = { MeshRenderer { model = cabin_model(colors[i % #colors + 1]) },
                     FerrisWheelCabin { timeOffset = i * 1.3, speed = 1.1, maxAngle = 6 } },
    }
  end
  local rim = object { name = "Wheel", position = { 0, hubHeight, 0 },
                       components = { MeshRenderer { model = wheel_model() } }, children = cabins }
  rim.components[2] = spin(rim, 50, { 360, 0, 0 })

  -- The fair's lamps: the wheel and its cabins take a warm glow that flickers to pink and back.
  local light = FakeLight { shadowColor = "FFC72E", intensity = 0.25, isOn = true }
  local lightObject = object { name = "Lamps", components = { light } }
  local lamps = FakeLightRenderersController {
    objectsRoot = { rim }, fakeLight = light,
    lightStages = {
      { duration = 0.5, startSettings = { color = "FFC72E", intensity = 0.22 } },
      { duration = 0.5, startSettings = { color = "FA9A80", intensity = 0.3 } },
    },
  }
  local pulse = object { name = "Pulse" }
  pulse.components = { lamps, VeltweenScale {
    target = pulse, startScale = { 1, 1, 1 }, endScale = { 1, 1, 1 }, duration = 2, easingMethod = "None",
    loopType = "Loop", playOnAwake = true,
    tweenEvents = {
      { eventName = "warm", time = 0.05, executeFlag = "Forward",
        currentEvent = { call(lamps, "CollectAllRenderers"), call(lamps, "SetupLight", 0) } },
      { eventName = "pink", time = 1, executeFlag = "Forward", currentEvent = { call(lamps, "SetupLight", 1) } },
    },
  } }

  local stand = scenery.piece { name = "Stand", model = stand_model(),
                                colliders = { { size = { 3.2, 2, 3.6 }, center = { 0, 1, 0 } } } }
  return group("FerrisWheel", fields.at, fields.yaw, nil, { stand, rim, lightObject, pulse })
end

-- Running water ----------------------------------------------------------------------------------------------------

--- A stepped stone channel `length` m long down to a round basin, along the piece's +z, its water running down.
function dressing.water_channel(fields)
  local length = fields.length or 6
  local stone = shared("channel_stone" .. length, function()
    local shapes = {}
    for side = -1, 1, 2 do
      shapes[#shapes + 1] = parts.box { center = { side * 0.65, 0.3, length / 2 }, size = { 0.3, 0.6, length },
                                        bevel = 0.08, color = palette.pavement }
    end
    shapes[#shapes + 1] = parts.box { center = { 0, 0.08, length / 2 }, size = { 1.2, 0.16, length },
                                      color = palette.steel }
    shapes[#shapes + 1] = parts.lathe { profile = { { 1.7, 0 }, { 1.8, 0.45 }, { 1.55, 0.5 }, { 1.45, 0.1 },
                                                    { 0, 0.1 } },
                                        segments = 16, color = palette.pavement, position = { 0, 0, length + 1.4 } }
    shapes[#shapes + 1] = parts.box { center = { 0, 0.55, -0.2 }, size = { 1.7, 1.1, 0.5 }, bevel = 0.1,
                                      color = mix(palette.pavement, palette.brick, 0.3) }
    return scenery.model(shapes)
  end)
  local water = shared("channel_water" .. length, function()
    return Model { materials = { "materials/running_water" }, shapes = {
      Box { center = { 0, 0.2, length / 2 }, size = { 1.0, 0.04, length }, color = "4FA6DE" },
      Lathe { profile = { { 1.5, 0.36 }, { 0, 0.36 } }, segments = 16, color = "4FA6DE",
              position = { 0, 0, length + 1.4 } },
    } }
  end)
  local surface = MeshRenderer { model = water, castShadows = false }
  local flowing = object { name = "Water", components = { surface } }
  flowing.components[2] = SlideWaterEffect { waterMaterial = surface, speed = 0.1 }
  local channel = scenery.piece { name = "Channel", model = stone,
                                  colliders = { { size = { 1.6, 0.6, length }, center = { 0, 0.3, length / 2 } },
                                                { size = { 3.6, 0.5, 3.6 }, center = { 0, 0.25, length + 1.4 } } } }
  return group("WaterChannel", fields.at, fields.yaw, nil, { channel, flowing })
end

-- Foliage that bends -----------------------------------------------------------------------------------------------

local grassMaterials = { "materials/foliage", "materials/foliage_sunlit" }

local function grass_model()
  return shared("tall_grass", function()
    local blades = {}
    for i = 0, 6 do
      local a = i * 2 * math.pi / 7
      local lean = 8 + (i % 3) * 5
      blades[#blades + 1] = Box { position = { math.cos(a) * 0.12, 0.5 + (i % 2) * 0.1, math.sin(a) * 0.12 },
                                  size = { 0.09, 1 + (i % 2) * 0.2, 0.03 },
                                  rotation = { math.sin(a) * lean, math.deg(a), math.cos(a) * -lean },
                                  color = i % 2 == 0 and mix(palette.leaf, palette.grass, 0.5) or palette.leaf }
    end
    blades[#blades + 1] = Icosphere { center = { 0, 0.12, 0 }, radius = { 0.32, 0.16, 0.32 }, subdivisions = 0,
                                      color = palette.pine }
    return Model { materials = { "materials/foliage" }, shapes = blades }
  end)
end

--- Ornamental grass in a row from `from` to `to` {x, z} at height `y`, a clump every `spacing` m, leaning away from
--- the vehicle as it goes by; `skip` lists {from, to} distances along the row left bare.
function dressing.grass_row(fields)
  local length = scenery.span(fields.from, fields.to)
  local spacing = fields.spacing or 1.5
  local clumps = {}
  local count = math.floor(length / spacing)
  for i = 0, count do
    local along = i * spacing
    local bare = false
    for _, gap in ipairs(fields.skip or {}) do
      if along >= gap[1] and along <= gap[2] then bare = true end
    end
    if not bare then
      local t = count > 0 and along / length or 0
      local x = fields.from[1] + (fields.to[1] - fields.from[1]) * t
      local z = fields.from[2] + (fields.to[2] - fields.from[2]) * t
      clumps[#clumps + 1] = object { name = "Grass", position = { x, fields.y or 0, z }, rotation = { 0, i * 47, 0 },
                                     components = { MeshRenderer { model = grass_model(), castShadows = false,
                                                                   isStatic = true },
                                                    MaterialRandomizer { materials = grassMaterials } } }
    end
  end
  return object { name = "Grass", components = { InteractFoliage { materials = grassMaterials } },
                  children = clumps }
end

-- A car carrier on show ----------------------------------------------------------------------------------------------

local function show_car_model(paint)
  return shared("show_car_body" .. paint, function() return scenery.model(props.car_shapes(paint, palette.white)) end)
end

local function wheel_shape()
  return shared("show_wheel", function()
    return scenery.model {
      parts.lathe { profile = { { 0, -0.17 }, { 0.31, -0.17 }, { 0.37, -0.11 }, { 0.37, 0.11 }, { 0.31, 0.17 },
                                { 0, 0.17 } },
                    segments = 10, color = parts.tyre, rotation = { 0, 0, 90 } },
      parts.box { center = { 0.18, 0, 0 }, size = { 0.03, 0.52, 0.1 }, color = palette.chrome, finish = "gloss" },
      parts.box { center = { 0.18, 0, 0 }, size = { 0.03, 0.1, 0.52 }, color = palette.chrome, finish = "gloss" },
    }
  end)
end

-- A car on the deck whose wheels turn at `speed` m/s, as if the rollers under them were testing it. Each wheel faces
-- outwards, the left ones turned round, which is why they turn the other way about their own x.
local function show_car(paint, at, speed)
  local wheels, infos = {}, {}
  for _, s in ipairs { 1, -1 } do
    for _, z in ipairs { 1.3, -1.3 } do
      local wheel = object { name = "Wheel", position = { s * 0.82, 0.35, z },
                             rotation = { 0, s > 0 and 0 or 180, 0 },
                             components = { MeshRenderer { model = wheel_shape() } } }
      wheels[#wheels + 1] = wheel
      infos[#infos + 1] = { root = wheel, side = s > 0 and "Right" or "Left" }
    end
  end
  return object { name = "ShowCar", position = at, components = {
    MeshRenderer { model = show_car_model(paint), isStatic = true },
    WheelsRotator { speed = speed, baseRadius = 0.35, wheels = infos },
  }, children = wheels }
end

local function carrier_model()
  return shared("show_carrier", function()
    local shapes = {
      -- The cab, low and square, in front.
      parts.box { center = { 0, 1.4, 8.2 }, size = { 2.4, 2.2, 2 }, bevel = 0.2, color = palette.orange,
                  finish = "gloss" },
      parts.box { center = { 0, 2, 9.1 }, size = { 2.1, 0.8, 0.3 }, bevel = 0.06, color = palette.glass,
                  finish = "glass" },
      -- The deck on its frame, and a ramp at the back.
      parts.box { center = { 0, 0.75, 0 }, size = { 1.2, 0.3, 16 }, color = palette.slate },
      parts.box { center = { 0, 1.05, -0.5 }, size = { 2.5, 0.12, 14 }, color = palette.steel },
      parts.box { position = { 0, 0.6, -7.8 }, size = { 2.3, 0.1, 1.6 }, rotation = { -14, 0, 0 },
                  color = palette.steel },
    }
    for _, s in ipairs { 1, -1 } do
      shapes[#shapes + 1] = parts.box { center = { s * 1.2, 1.35, -0.5 }, size = { 0.1, 0.5, 14 },
                                        color = palette.yellow }
      for _, z in ipairs { 8.2, 1.5, 0.3, -4.5, -5.7 } do
        shapes[#shapes + 1] = parts.lathe {
          profile = { { 0, -0.2 }, { 0.45, -0.2 }, { 0.5, -0.12 }, { 0.5, 0.12 }, { 0.45, 0.2 }, { 0, 0.2 } },
          segments = 10, color = parts.tyre, position = { s * 1.05, 0.5, z }, rotation = { 0, 0, 90 },
        }
      end
    end
    shapes[#shapes + 1] = parts.ico { center = { 0, 0.02, 0.5 }, radius = { 1.8, 0.01, 9.5 }, subdivisions = 1,
                                      color = "000000", finish = "shadow" }
    return scenery.model(shapes)
  end)
end

--- A car carrier parked along the piece's +z with three cars on its deck, their wheels turning.
function dressing.show_carrier(fields)
  local deck = 1.11
  local cars = {
    show_car(palette.red, { 0, deck, 3.6 }, 1.2),
    show_car(palette.teal, { 0, deck, -0.8 }, 1.6),
    show_car(palette.yellow, { 0, deck, -5.1 }, 1.0),
  }
  local carrier = scenery.piece { name = "Carrier", model = carrier_model(),
                                  colliders = { { size = { 2.6, 2.6, 18 }, center = { 0, 1.3, 0.5 } } } }
  return group("ShowCarrier", fields.at, fields.yaw, nil, { carrier, object { name = "Cars", children = cars } })
end

-- Balloons on the wind ----------------------------------------------------------------------------------------------

--- Balloons drifting from `from` to `to` {x, y, z} every `spacing` m at `speed` m/s, growing in at the start and
--- shrinking away at the end, then back from the start.
function dressing.balloons(fields)
  local first = object { name = "From", position = fields.from }
  local second = object { name = "To", position = fields.to }
  local holder = object { name = "Balloons" }
  return object { name = "BalloonDrift", components = { ScrollObjectController {
    firstPoint = first, secondPoint = second, holder = holder, objectTemplate = "dressing/balloon",
    randomRotateRange = { min = -40, max = 40 }, distanceBetweenSpawn = fields.spacing or 6,
    scrollSpeed = fields.speed or 1.2,
    scaleInfo = { startScale = { 0, 0, 0 }, finishScale = { 1, 1, 1 },
                  scaleCurve = { { 0, 0 }, { 0.12, 1 }, { 0.88, 1 }, { 1, 0 } } },
  } }, children = { first, second, holder } }
end

-- Where the dressing stands --------------------------------------------------------------------------------------

--- The town's park south of the first crossing (the lawn x 7 to 22, z -20 to 10): the ferris wheel, the water channel
--- and the grass along the main street's kerb, `y` the pavement's height.
function dressing.park(fields)
  local y = fields.y
  return object { name = "ParkDressing", children = {
    dressing.ferris_wheel { at = { 13, y, -9 }, yaw = 90 },
    dressing.water_channel { at = { 20.5, y, -20 }, length = 6 },
    dressing.grass_row { from = { 4.75, -17 }, to = { 4.75, 9 }, y = y, spacing = 1.6, skip = { { 15, 19.5 } } },
    dressing.balloons { from = { 7, 5, -26 }, to = { 10, 8, 14 }, spacing = 7, speed = 1.2 },
  } }
end

return dressing
