-- Pallets for the forklift and the slots they are set down in. A pallet is a wooden pallet of three runners under a
-- deck, goods on top that read from above (cardboard boxes, sacks, crates under wrap), and stands still where it is
-- put: it has no body of its own, and rides on the fork as part of the forklift. Its solid shape is exactly four
-- boxes, the quarters of its load from the deck up, so that the fork's tines pass under the deck between the
-- runners; they are the four colliders a slot counts. A thin zone over its top ("ForkliftZone") tells the fork when
-- something lies on it. While it rides, its footprint (a frame under it) is painted on the ground, white, and green
-- once it is over its slot. Models are in models/cargo/pallet_*, their bottom at y = 0, 1.2 m across x and 1 m
-- along z, which is the way the tines go in.
--
-- A slot is painted on the floor, `count` pallets side by side along x. Its trigger is small: a pallet is in range
-- once its middle is within `pallets.reach` of a place in the slot, where all four of its quarters overlap it.
local palette = require "palette"
local parts = require "vehicle_parts"
local scenery = require "scenery"
local cargo = require "cargo"

local pallets = {}

local mix = scenery.mix

pallets.size = { 1.2, 1.0 }
pallets.deck = 0.14      -- the top of the deck; the runners' underside is the floor
pallets.underside = 0.15  -- where the solid load starts, just over the deck: the tines go in below it
-- m a pallet's middle may stand off its place in a slot and still count as in it.
pallets.reach = 0.3

-- Goods -------------------------------------------------------------------------------------------------------------

local wood, board = parts.shade(palette.wood, 1.15), parts.shade(palette.wood, 1.3)
local cardboard, tape = "D6A56E", parts.shade("D6A56E", 0.82)

local function base()
  local g = {}
  for _, x in ipairs { -0.55, 0, 0.55 } do
    g[#g + 1] = parts.box { center = { x, 0.05, 0 }, size = { 0.1, 0.1, 1.0 }, color = wood }
  end
  for i = 0, 4 do
    g[#g + 1] = parts.box { center = { 0, 0.12, -0.42 + i * 0.21 }, size = { 1.2, 0.04, 0.15 }, color = board }
  end
  return g
end

-- Each kind's goods over the deck, and the height of the load's top.
local goods = {}

function goods.boxes()
  local g = {}
  for layer = 0, 1 do
    for ix = 0, 2 do
      for iz = 0, 1 do
        local x, z, y = -0.4 + ix * 0.4, -0.245 + iz * 0.49, pallets.deck + 0.19 + layer * 0.38
        g[#g + 1] = parts.box { center = { x, y, z }, size = { 0.38, 0.37, 0.47 }, bevel = 0.015,
                                color = parts.shade(cardboard, 1 - ((ix + iz + layer) % 2) * 0.06) }
        g[#g + 1] = parts.box { center = { x, y + 0.186, z }, size = { 0.08, 0.005, 0.47 }, color = tape }
      end
    end
  end
  return g, pallets.deck + 0.76
end

function goods.sacks()
  local g, colors = {}, { "EDE3CC", "E4D7B8" }
  for layer = 0, 2 do
    for i = 0, 2 do
      local across = layer % 2 == 0
      local x, z = across and 0 or (-0.38 + i * 0.38), across and (-0.33 + i * 0.33) or 0
      g[#g + 1] = parts.ico { center = { x, pallets.deck + 0.1 + layer * 0.19, z },
                              radius = across and { 0.56, 0.11, 0.16 } or { 0.18, 0.11, 0.48 }, subdivisions = 1,
                              color = colors[(i + layer) % 2 + 1] }
    end
  end
  -- A printed band on the top sacks.
  for i = 0, 2 do
    g[#g + 1] = parts.box { center = { 0, pallets.deck + 0.48, -0.33 + i * 0.33 }, size = { 0.3, 0.01, 0.12 },
                            color = palette.blue }
  end
  return g, pallets.deck + 0.49
end

function goods.crates()
  local g = {}
  local slat = parts.shade(palette.wood, 1.2)
  for ix = 0, 1 do
    local x = -0.29 + ix * 0.58
    g[#g + 1] = parts.box { center = { x, pallets.deck + 0.3, 0 }, size = { 0.56, 0.6, 0.96 }, bevel = 0.02,
                            color = parts.shade(palette.wood, 0.95) }
    for k = 0, 2 do
      g[#g + 1] = parts.box { center = { x, pallets.deck + 0.1 + k * 0.2, 0.485 }, size = { 0.56, 0.1, 0.02 },
                              color = slat }
      g[#g + 1] = parts.box { center = { x, pallets.deck + 0.1 + k * 0.2, -0.485 }, size = { 0.56, 0.1, 0.02 },
                              color = slat }
    end
    g[#g + 1] = parts.box { center = { x, pallets.deck + 0.605, 0 }, size = { 0.5, 0.01, 0.9 }, color = slat }
  end
  -- The wrap round the whole load: a clear sheen, a band of it showing over the top edge.
  for k = 0, 2 do
    g[#g + 1] = parts.box { center = { 0, pallets.deck + 0.12 + k * 0.2, 0 }, size = { 1.19, 0.14, 1.01 },
                            bevel = 0.02, color = mix(palette.sky, palette.glass, 0.25), finish = "glass" }
  end
  g[#g + 1] = parts.box { center = { 0, pallets.deck + 0.63, 0 }, size = { 1.0, 0.012, 0.14 },
                          color = palette.orange }
  return g, pallets.deck + 0.63
end

pallets.kinds = { "boxes", "sacks", "crates" }

--- The model of a pallet of `kind` (see pallets.kinds).
function pallets.model(kind)
  local make = assert(goods[kind], "no goods called " .. tostring(kind))
  return parts.model { parts.shadow { width = 1.35, length = 1.15, opacity = 0.45 }, base(), (make()) }
end

--- The veil a pallet of `kind` flashes as it locks into its slot: a shell just over its load.
function pallets.flashModel(kind)
  local _, top = goods[kind]()
  return Model { shapes = { Box { center = { 0, top / 2, 0 }, size = { 1.28, top + 0.08, 1.08 }, bevel = 0.05,
                                  color = "FFFFFF" } } }
end

--- A place's mark in a slot: brackets at the corners of a pallet's footprint.
function pallets.placeModel()
  local w, l, t, k = pallets.size[1] + 0.1, pallets.size[2] + 0.1, 0.07, 0.28
  local g = {}
  for _, sx in ipairs { -1, 1 } do
    for _, sz in ipairs { -1, 1 } do
      for _, bar in ipairs { { k, t, sx * (w / 2 - k / 2), sz * (l / 2 - t / 2) },
                             { t, k, sx * (w / 2 - t / 2), sz * (l / 2 - k / 2) } } do
        local hw, hl = bar[1] / 2, bar[2] / 2
        g[#g + 1] = parts.face { points = { { -hw, -hl }, { hw, -hl }, { hw, hl }, { -hw, hl } },
                                 center = { bar[3], 0, bar[4] }, facing = "up", color = palette.yellow }
      end
    end
  end
  return parts.model(g)
end

local tops = {}
for _, kind in ipairs(pallets.kinds) do
  local _, top = goods[kind]()
  tops[kind] = top
end

-- A pallet -----------------------------------------------------------------------------------------------------

-- The ForkliftCargo of each pallet object made here, for the steps that list them.
local cargoOf = {}

--- The ForkliftCargo of a pallet of pallets.pallet.
function pallets.cargoOf(pallet)
  return assert(cargoOf[pallet], "not a pallet of pallets.pallet")
end

--- A pallet of `goods` (default "boxes") standing `at` {x, y, z}, turned by `yaw`: the tines go in along its z.
function pallets.pallet(fields)
  local kind = fields.goods or "boxes"
  local top = assert(tops[kind], "no goods called " .. tostring(kind))
  local w, l = pallets.size[1], pallets.size[2]
  local bottom, height = pallets.underside, top - pallets.underside
  local quarters = {}
  for _, sx in ipairs { -1, 1 } do
    for _, sz in ipairs { -1, 1 } do
      quarters[#quarters + 1] = BoxCollider { center = { sx * w / 4, bottom + height / 2, sz * l / 4 },
                                              size = { w / 2, height, l / 2 }, friction = 0.8 }
    end
  end
  local load = object { name = "Load", layer = "CargoItem", components = quarters }
  local topZone = ForkliftTrigger {}
  local over = object {
    name = "TopTrigger", layer = "ForkliftZone", position = { 0, top + 0.1, 0 },
    components = { BoxCollider { size = { w - 0.1, 0.1, l - 0.1 }, trigger = true }, topZone },
  }
  local root = object { name = "RaycastRoot", position = { 0, 0.18, 0 } }
  local projector = Projector {
    orthographicSize = l / 2 + 0.22, aspectRatio = (w + 0.44) / (l + 0.44), nearPlane = 0, farPlane = 4,
    ignoreLayers = { "IgnoreProjector", "VehicleDashboard", "Vehicle" }, material = "materials/footprint",
    texture = "textures/footprints/box",
  }
  local footprint = object { name = "Footprint", position = { 0, 0.3, 0 }, rotation = { 90, 0, 0 },
                             components = { projector } }
  local flash = MeshRenderer { model = "models/cargo/pallet_flash_" .. kind, materials = { "materials/pallet_lock" },
                               castShadows = false, receiveShadows = false }
  local highlight = object { name = "LockHighlight", components = { flash } }
  local renderer = MeshRenderer { model = "models/cargo/pallet_" .. kind }
  local outline = CustomOutline { renderers = { renderer }, width = 9 }
  -- The goods and the solid quarters leave for "IgnoreProjector" while the pallet rides, so that its footprint
  -- falls past them onto the ground.
  local shown = object { name = "Goods", layer = "CargoItem", components = { renderer } }
  local changer = CollectionLayerChanger { changedObjects = { load, shown } }
  local pallet = ForkliftCargo {
    raycastIgnoreLayer = { "IgnoreProjector", "Vehicle", "ForkliftZone", "IgnoreRaycast", "VehicleDashboard" },
    cargoRaycastRoot = root, topTrigger = topZone, outlineRenderer = flash, outline = outline,
    layerChanger = changer, mainCollider = quarters[1], boundsProjector = projector,
    projectorDefaultColor = "FFFFFFB0", projectorInRangeColor = palette.footprintCorrect .. "E0",
    lockSound = "sounds/machinery/pallet_set_down",
  }
  local made = object {
    name = fields.name or "Pallet", layer = "CargoItem", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    components = { outline, changer, pallet },
    children = { shown, load, over, root, footprint, highlight },
  }
  cargoOf[made] = pallet
  return made
end

-- A slot ---------------------------------------------------------------------------------------------------------

--- A slot for `count` pallets (default 1) side by side along x, at `at` turned by `yaw`, painted in `color` (white).
function pallets.slot(fields)
  local count = fields.count or 1
  local pitch = pallets.size[1] + 0.3
  local w, l = count * pitch + 0.2, pallets.size[2] + 0.5
  local reach = pallets.reach
  local area = BoxCollider { trigger = true, size = { (count - 1) * pitch + 2 * reach, 2, 2 * reach },
                             center = { 0, 1, 0 } }
  local bay = ParticleSystem {
    playOnStart = false, looping = false, flatOnGround = true, simulationSpace = "Local",
    duration = 1, rate = 0, bursts = { { time = 0, count = 1 } }, maxParticles = 1,
    lifetime = { 1e6, 1e6 }, speed = { 0, 0 }, spread = 0, startSize = { w / 2, 1, l / 4 }, endSize = 1,
    model = "models/guidance/parking_zone", material = "materials/guidance",
  }
  local pulse = ParticleSystem {
    playOnStart = false, flatOnGround = true, simulationSpace = "Local",
    duration = 1.6, rate = 0, bursts = { { time = 0, count = 1 } }, maxParticles = 2,
    lifetime = { 1.6, 1.6 }, speed = { 0, 0 }, spread = 0, startSize = { w, 1, l }, endSize = 1.12,
    startColor = palette.zone .. "50", endColor = palette.zone .. "00", material = "materials/guidance",
  }
  local marker = object { name = "Marker", position = { 0, 0.03, 0 }, components = { bay },
                          children = { object { name = "Pulse", position = { 0, 0.01, 0 }, components = { pulse } } } }
  -- The marker grows into place as the slot opens and shrinks away as it closes.
  local grow = VeltweenScale { target = marker, startScale = { 0.6, 1, 0.6 }, endScale = { 1, 1, 1 }, duration = 0.35,
                               easingMethod = "EaseOut", easingType = "Cubic" }
  local timeline = VeltweenAnimation { tweensInfos = { { tween = grow } }, duration = 0.35 }
  local show = SingleTweenAnimation { tweenAnimation = timeline }
  local children = {
    object { name = "Paint", position = { 0, 0.012, 0 },
             components = { MeshRenderer { model = cargo.paintModel(w, l, fields.color or palette.white),
                                           isStatic = true, castShadows = false } } },
    marker,
  }
  -- A place mark on the floor for each pallet, so that the slot reads as so many places.
  for i = 1, count do
    local x = (i - (count + 1) / 2) * pitch
    children[#children + 1] = object {
      name = "Place" .. i, position = { x, 0.013, 0 },
      components = { MeshRenderer { model = "models/cargo/pallet_place", isStatic = true, castShadows = false } },
    }
  end
  local container = ForkliftCargoContainer { slotsToFill = fields.slots or count, zoneFX = bay, showAnimation = show }
  -- The trigger is on the slot's own object, which hears what enters it.
  return object {
    name = fields.name or "PalletSlot", layer = "ForkliftZone", position = fields.at,
    rotation = { 0, fields.yaw or 0, 0 },
    components = { container, area, grow, timeline, show }, children = children,
  }
end

--- Where the `i`-th place of a slot made with the same fields lies, {x, y, z}.
function pallets.slotPlace(fields, i)
  local count = fields.count or 1
  return scenery.transform({ (i - (count + 1) / 2) * (pallets.size[1] + 0.3), 0 }, fields.at, fields.yaw)
end

return pallets
