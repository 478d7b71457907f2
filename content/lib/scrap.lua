-- Scrap for the bulldozer and the areas it is pushed out of and into. A piece is a loose body on "Default" with one
-- box collider that gives its size, the scrap metal physics material, its model and an outline that tells the
-- player it still needs pushing. An area is a trigger on its own object (on "IgnoreRaycast", which wheel rays pass
-- through) with its ScrapContainer, its marking painted on the ground, and two looks that the step switches on by
-- the area's role: a red wash to clear, a green one to fill, each pulsing and growing in as it shows. Models are in
-- models/scrap/ and lie in the piece's own axes, its bottom at y = 0. Metres, kilograms, degrees.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local tweens = require "tweens"

local scrap = {}

-- What each piece is: its model, its box {x, y, z} and its mass.
scrap.kinds = {
  car = { model = "models/scrap/crushed_car", size = { 1.3, 0.72, 0.95 }, mass = 520 },
  van = { model = "models/scrap/crushed_van", size = { 1.3, 0.72, 0.95 }, mass = 560 },
  fridge = { model = "models/scrap/fridge", size = { 1.2, 0.68, 0.72 }, mass = 180 },
  drums = { model = "models/scrap/drums", size = { 1.25, 0.62, 0.62 }, mass = 240 },
  beams = { model = "models/scrap/beams", size = { 1.3, 0.46, 0.7 }, mass = 450 },
}

-- The colour of an outline on a piece still to push.
scrap.outlineColor = "FFC72E"

-- The Scrap of each piece made here, for the steps that list them.
local pieceOf = {}
function scrap.component(piece) return assert(pieceOf[piece], "not a piece of scrap.piece") end

-- One piece: `kind` names it in scrap.kinds, placed `at` {x, y, z} turned by `yaw`.
function scrap.piece(fields)
  local kind = assert(scrap.kinds[fields.kind], "no scrap called " .. tostring(fields.kind))
  local size = kind.size
  local renderer = MeshRenderer { model = kind.model }
  local outline = CustomOutline { renderers = { renderer }, width = 9, color = scrap.outlineColor }
  local component = Scrap { physicsMaterial = "physics/scrap_metal", outline = outline }
  -- The blade's clank as it meets the piece.
  local clank = AudioSource { clip = "sounds/machinery/blade_on_scrap", group = "Sounds", spatial = true,
                              volume = 0.7 }
  local piece = object {
    name = fields.name or "Scrap", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    components = {
      Body { mass = kind.mass, angularDrag = 0.6 },
      BoxCollider { size = size, center = { 0, size[2] / 2, 0 } },
      renderer, outline, component, clank,
      ImpactSound { source = clank, layers = { "Vehicle" }, minSpeed = 0.4, fullSpeed = 3, interval = 0.35 },
    },
  }
  pieceOf[piece] = component
  return piece
end

-- The looks of an area `w` by `l`: a steady wash of `color` and a ring that pulses out from it, flat on the ground,
-- and the timeline that grows them in from a little smaller as the area shows.
local function look(name, w, l, color)
  local wash = ParticleSystem {
    playOnStart = false, looping = false, flatOnGround = true, simulationSpace = "Local",
    duration = 1, rate = 0, bursts = { { time = 0, count = 1 } }, maxParticles = 1,
    lifetime = { 1e6, 1e6 }, speed = { 0, 0 }, spread = 0, startSize = { w, 1, l }, endSize = 1,
    startColor = color .. "48", endColor = color .. "48", material = "materials/guidance",
  }
  local pulse = ParticleSystem {
    playOnStart = false, flatOnGround = true, simulationSpace = "Local",
    duration = 1.4, rate = 0, bursts = { { time = 0, count = 1 } }, maxParticles = 2,
    lifetime = { 1.4, 1.4 }, speed = { 0, 0 }, spread = 0, startSize = { w, 1, l }, endSize = 1.15,
    startColor = color .. "70", endColor = color .. "00", material = "materials/guidance",
  }
  local holder = object { name = name, position = { 0, 0.03, 0 }, components = { wash },
                          children = { object { name = "Pulse", position = { 0, 0.01, 0 }, components = { pulse } } } }
  local grow = VeltweenScale { target = holder, startScale = { 0.85, 1, 0.85 }, endScale = { 1, 1, 1 },
                               duration = 0.35, easingMethod = "EaseOut", easingType = "Back" }
  local timeline = tweens.timeline { entries = { grow } }
  holder.components[#holder.components + 1] = timeline
  holder.components[#holder.components + 1] = grow
  return holder, wash, SingleTweenAnimation { tweenAnimation = timeline }
end

-- A flat band on the ground, each a little above the last so that overlaps never flicker.
local bands = 0
local function band(x, z, w, l, color, yaw)
  bands = bands + 1
  local hw, hl = w / 2, l / 2
  return parts.face { points = { { -hw, -hl }, { hw, -hl }, { hw, hl }, { -hw, hl } },
                      center = { x, bands * 0.0005, z }, facing = "up", color = color,
                      rotation = yaw and { 90, yaw, 0 } }
end

-- An area's marking `w` by `l`: to clear, a border of red and white blocks; to fill, a white border with a green
-- chevron at its open side (-z), which says where the scrap goes in.
function scrap.paintModel(w, l, role)
  local g, line = {}, 0.18
  bands = 0
  if role == "clear" then
    local block = 0.6
    for _, side in ipairs { { 0, l / 2 - line / 2, w, line }, { 0, -l / 2 + line / 2, w, line },
                            { w / 2 - line / 2, 0, line, l }, { -w / 2 + line / 2, 0, line, l } } do
      g[#g + 1] = band(side[1], side[2], side[3], side[4], palette.white)
      local along = side[3] > side[4]
      local length = along and side[3] or side[4]
      local n = math.floor(length / block / 2)
      for i = 0, n - 1 do
        local offset = -length / 2 + (2 * i + 0.5) * block
        local x, z = along and side[1] + offset or side[1], along and side[2] or side[2] + offset
        g[#g + 1] = band(x, z, along and block or line, along and line or block, palette.red)
      end
    end
  else
    for _, side in ipairs { { 0, l / 2 - line / 2, w, line }, { w / 2 - line / 2, 0, line, l },
                            { -w / 2 + line / 2, 0, line, l } } do
      g[#g + 1] = band(side[1], side[2], side[3], side[4], palette.white)
    end
    for _, x in ipairs { -w / 4, w / 4 } do
      for _, s in ipairs { -1, 1 } do
        g[#g + 1] = band(x + s * 0.28, -l / 2 + 0.7, 0.75, 0.2, palette.zone, s * 40)
      end
    end
  end
  return parts.model(g)
end

-- An area of `size` {width x, length z} at `at`, turned by `yaw`: `role` "clear" or "fill"; a fill area is Full with
-- more than `capacity` pieces (default 2) inside, and `threshold` (default 0) says up to how many it is only begun.
function scrap.area(fields)
  local w, l = fields.size[1], fields.size[2]
  local clearLook, clearFX, clearShow = look("ClearLook", w, l, palette.red)
  local fillLook, fillFX, fillShow = look("FillLook", w, l, palette.zone)
  local container = ScrapContainer {
    capacity = fields.capacity or 2, amountThreshold = fields.threshold or 0,
    clearAreaFX = clearFX, fillAreaFX = fillFX, clearShowAnimation = clearShow, fillShowAnimation = fillShow,
  }
  return object {
    name = fields.name or "ScrapArea", layer = "IgnoreRaycast", position = fields.at,
    rotation = { 0, fields.yaw or 0, 0 },
    components = { BoxCollider { trigger = true, size = { w, 2, l }, center = { 0, 1, 0 } }, container, clearShow,
                   fillShow },
    children = {
      object { name = "Paint", position = { 0, 0.012, 0 },
               components = { MeshRenderer { model = scrap.paintModel(w, l, fields.role), isStatic = true,
                                             castShadows = false } } },
      clearLook, fillLook,
    },
  }, container
end

-- Model builders ------------------------------------------------------------------------------------------------
-- The models of models/scrap/ are made here.

-- A car crushed into a block: its paint in dents and creases, a band of glass gone grey, a wheel rim pressed into
-- its side and rust at its edges.
function scrap.crushedCar(paint, length)
  local s = { length or 1.3, 0.72, 0.95 }
  local rust = "A0522D"
  local g = {
    parts.box { center = { 0, s[2] / 2, 0 }, size = s, bevel = 0.06, color = paint },
    parts.box { center = { 0, s[2] * 0.55, 0 }, size = { s[1] + 0.02, 0.14, s[3] + 0.02 }, color = palette.slate },
    parts.box { center = { 0.1, s[2] + 0.005, 0 }, size = { s[1] * 0.6, 0.02, s[3] * 0.7 },
                color = parts.shade(paint, 0.8) },
    parts.box { center = { 0, 0.05, 0 }, size = { s[1] + 0.02, 0.1, s[3] + 0.02 }, color = rust },
  }
  for i, crease in ipairs { -0.35, 0.1, 0.42 } do
    g[#g + 1] = placing.place({ position = { crease * s[1], s[2] * 0.3, s[3] / 2 }, rotation = { 0, 0, i * 9 - 18 } },
                              { parts.box { size = { 0.04, s[2] * 0.4, 0.03 }, color = parts.shade(paint, 0.7) } })
  end
  g[#g + 1] = placing.place({ position = { -s[1] * 0.25, s[2] * 0.3, -s[3] / 2 - 0.01 }, rotation = { 90, 0, 0 } }, {
    parts.lathe { profile = { { 0.2, 0 }, { 0.2, 0.03 }, { 0.08, 0.04 }, { 0, 0.04 } }, segments = 12,
                  color = palette.steel, finish = "gloss" },
  })
  return parts.model(g)
end

-- An old fridge lying on its back: white enamel, a chrome handle, a dark grille at its foot.
function scrap.fridgeModel()
  return parts.model {
    parts.box { center = { 0, 0.34, 0 }, size = { 1.2, 0.68, 0.72 }, bevel = 0.06, color = palette.white,
                finish = "gloss" },
    parts.box { center = { 0.22, 0.685, 0 }, size = { 0.02, 0.02, 0.66 }, color = palette.steel },
    parts.box { center = { 0.4, 0.7, 0.22 }, size = { 0.3, 0.04, 0.05 }, color = palette.chrome, finish = "gloss" },
    parts.box { center = { -0.61, 0.34, 0 }, size = { 0.03, 0.5, 0.55 }, color = palette.ink },
    parts.box { center = { -0.2, 0.05, 0 }, size = { 0.5, 0.1, 0.74 }, color = "C8A88A" },
  }
end

-- Two steel drums lying side by side along x, one red and one blue, their lids ribbed.
function scrap.drumsModel()
  local g = {}
  for i, color in ipairs { palette.red, palette.blue } do
    local z = (i - 1.5) * 0.31
    g[#g + 1] = placing.place({ position = { 0, 0.3, z }, rotation = { 0, 0, 90 } }, {
      parts.lathe { profile = { { 0.28, -0.6 }, { 0.3, -0.5 }, { 0.29, 0 }, { 0.3, 0.5 }, { 0.28, 0.6 }, { 0, 0.6 } },
                    segments = 14, color = color, finish = "gloss" },
      parts.lathe { profile = { { 0.305, -0.2 }, { 0.305, -0.16 } }, segments = 14, color = parts.shade(color, 0.7) },
      parts.lathe { profile = { { 0.305, 0.16 }, { 0.305, 0.2 } }, segments = 14, color = parts.shade(color, 0.7) },
    })
  end
  return parts.model(g)
end

-- A bundle of rusty I-beams strapped together.
function scrap.beamsModel()
  local g, rust = {}, "B5643A"
  for row = 0, 1 do
    for col = 0, 2 do
      local x, y, z = 0, 0.12 + row * 0.22, (col - 1) * 0.23
      g[#g + 1] = parts.box { center = { x, y - 0.09, z }, size = { 1.3, 0.04, 0.2 }, color = rust }
      g[#g + 1] = parts.box { center = { x, y + 0.09, z }, size = { 1.3, 0.04, 0.2 }, color = rust }
      g[#g + 1] = parts.box { center = { x, y, z }, size = { 1.3, 0.16, 0.04 }, color = parts.shade(rust, 0.8) }
    end
  end
  for _, x in ipairs { -0.4, 0.4 } do
    g[#g + 1] = parts.box { center = { x, 0.23, 0 }, size = { 0.05, 0.48, 0.72 }, color = palette.ink }
  end
  return parts.model(g)
end

return scrap
