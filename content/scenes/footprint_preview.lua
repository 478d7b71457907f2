-- Footprints under crane hooks as the crane's camera sees them from 20 m: the empty hook's ring on the quay's
-- concrete, a box's frame turned green on a crate it could take, a red one on a pickup's bed that refuses the load,
-- a log's capsule about a log, and the container's, the panel's and the car's pictures on the bare
-- concrete. For `preview scenes/footprint_preview OUT.png --own-camera`.
local dims = require "vehicle_dimensions"
local footprint = require "footprint"
local palette = require "palette"
local scenery = require "scenery"

local function tinted(color)
  return Material {
    kind = "decal", color = color, queue = 2960,
    state = { blend = "Alpha", depthWrite = false, cull = "Off", depthOffset = 4 },
  }
end

-- A hook 10 m up at (x, z), showing `kind` in `color`.
local function hook(name, x, z, kind, color)
  local sizes = footprint.kinds[kind]
  local made, projector = footprint.projector {
    name = name, position = { x, 10, z }, material = tinted(color), texture = "textures/footprints/" .. kind,
  }
  projector.orthographicSize = sizes.size
  projector.aspectRatio = sizes.aspect
  return made
end

local ground = Model { shapes = { Box { center = { 0, -0.1, 0 }, size = { 60, 0.2, 60 }, color = "B9B4AA" } } }
local crate = Model { shapes = {
  Box { center = { 0, 0.6, 0 }, size = { 1.3, 1.2, 1.3 }, bevel = 0.05, color = palette.wood },
  Box { center = { 0, 1.2, 0 }, size = { 1.36, 0.08, 1.36 }, color = palette.brick },
} }
local log = Model { shapes = {
  Box { center = { 0, 0.25, 0 }, size = { 4.2, 0.5, 0.5 }, bevel = 0.2, color = palette.wood },
} }

return scene {
  objects = {
    object { name = "Quay", components = { MeshRenderer { model = ground } } },
    object { name = "Crate", position = { 0, 0, 0 }, components = { MeshRenderer { model = crate } } },
    object { name = "Log", position = { -3.6, 0, 4 }, components = { MeshRenderer { model = log } } },
    scenery.standing_vehicle { name = "Pickup", model = "pickup", wheel = "pickup_wheel", dims = dims.pickup,
                               at = { 3.8, 0, 0 }, heading = 0 },
    hook("EmptyHook", -3.6, -2, "hook", palette.footprintNeutral),
    hook("OverCrate", 0, 0, "box", palette.footprintCorrect),
    hook("OverBed", 3.8, -1.4, "box", palette.footprintIncorrect),
    hook("OverLog", -3.6, 4, "log", palette.footprintCorrect),
    hook("Container", -1.8, 7, "container", palette.footprintNeutral),
    hook("Panel", 3.7, 6, "panel", palette.footprintCorrect),
    hook("Car", 0, -5, "car", palette.footprintNeutral),
    object { name = "CraneCamera", position = { 0, 20, -12 }, rotation = { 62, 0, 0 },
             components = { Camera { fieldOfView = 50 } } },
  },
}
