-- The footprint under a crane's hook. Each load has a picture of its own shape at full size
-- (`textures/footprints/`): a ring with a dot for the empty hook, frames with corner brackets for the loads. A
-- picture's up follows the jaw's forward axis, so a long load's long side lies across it, along the jaw's right.
--
--   local footprint = require "footprint"
--   local drawn, projector = footprint.projector { position = {0, -0.4, 0} }  -- an object to put under the hook
--   local crane = footprint.crane(projector)                                  -- the work mode's CraneProjector
--   local info = footprint.info("log")                                -- a ProjectorInfo for an item's components
--
-- The projector falls on every layer but "IgnoreProjector" (where the boom, the rope, the hook and a carried load
-- belong) and the dashboard's.
local palette = require "palette"

local footprint = {}

-- Sizes at full size: half the footprint's depth in metres, and its width over its depth.
footprint.kinds = {
  hook = { size = 1.1, aspect = 1 },
  log = { size = 0.55, aspect = 4 },
  box = { size = 0.8, aspect = 1 },
  container = { size = 1.45, aspect = 2.4 },
  panel = { size = 0.8, aspect = 2.2 },
  car = { size = 1.15, aspect = 2.1 },
  -- A car on the tow truck's frame lies along the frame's forward axis, the picture's up.
  towCar = { size = 2.1, aspect = 0.48, texture = "tow_car" },
}

function footprint.projector(fields)
  fields = fields or {}
  local projector = Projector {
    orthographicSize = footprint.kinds.hook.size, aspectRatio = 1,
    nearPlane = fields.nearPlane or 0.2, farPlane = fields.farPlane or 40,
    ignoreLayers = fields.ignoreLayers or { "IgnoreProjector", "VehicleDashboard" },
    material = fields.material or "materials/footprint", texture = fields.texture,
  }
  local made = object {
    name = fields.name or "Footprint", position = fields.position or {0, 0, 0}, rotation = {90, 0, 0},
    components = { projector },
  }
  return made, projector
end

function footprint.crane(projector)
  return CraneProjector {
    projector = projector, projectorMaterial = "materials/footprint",
    correctColor = palette.footprintCorrect, incorrectColor = palette.footprintIncorrect,
    neutralColor = palette.footprintNeutral,
  }
end

function footprint.info(kind, fields)
  local sizes = footprint.kinds[kind]
  assert(sizes, "no footprint for " .. tostring(kind))
  fields = fields or {}
  return ProjectorInfo {
    projectorTexture = "textures/footprints/" .. (sizes.texture or kind),
    orthographicSize = fields.size or sizes.size, aspectRatio = fields.aspect or sizes.aspect,
  }
end

return footprint
