-- The semi-trailer: a 6 t box on two axles, loaded towards them, its front on the landing stand while it stands alone
-- and on the tractor's fifth wheel while it is towed. Coupled, the stand rises out of the way; coupling and
-- uncoupling puff at the king pin and flash the box white for a second.
local rig = require "vehicle_rig"
local dims = require("vehicle_dimensions").semiTrailer

local trailer, skin = rig.vehicle {
  name = "SemiTrailer", type = "EuroTruckWithTrailer", tuning = rig.semiTrailer, dims = dims, model = "semi_trailer",
  wheel = "truck_wheel",
  hulls = { { center = { 0, 2.1, 0 }, size = { 2.44, 1.86, 6.12 } } },
  footprint = { width = 2.48, length = 6.2, z = 0 }, roof = 3.05,
  hitch = dims.kingPin, trailer = true, comZ = -0.6,
}

-- The stand's leg collider carries the front down to the ground, a little longer than the legs look, so that the
-- king pin stands just above a tractor's fifth wheel and the tractor slides under it; the model rises by `travel`
-- once coupled.
local stand, reach = dims.landingStand, 0.08
local leg = BoxCollider { center = { 0, (1.17 - reach) / 2, stand.position[3] }, size = { 1.6, 1.17 + reach, 0.3 },
                         friction = 1 }
local lowered = { stand.position[1], stand.position[2] - reach, stand.position[3] }
local legs = object { name = "LandingStand", layer = "Vehicle", position = lowered,
                      components = { MeshRenderer { model = "models/vehicles/semi_trailer_landing_stand" } } }
local raised = { lowered[1], lowered[2] + stand.travel, lowered[3] }
local drop, slide = rig.motion("position", legs, raised, lowered, 0.8)
skin.physics.trailer.trailerStand = TrailerStand { colliders = { leg }, activateAnimation = drop }

-- The effects: a puff of air at the king pin, and a shell over the box that the flash draws on.
local function puff()
  return ParticleSystem {
    playOnStart = false, looping = false, duration = 0.6, rate = 0, bursts = { { time = 0, count = 14 } },
    lifetime = { 0.4, 0.7 }, speed = { 0.8, 1.8 }, spread = 75, radius = 0.3, drag = 2, gravity = -0.1,
    startSize = { 0.22, 0.22, 0.22 }, sizeScale = { 0.8, 1.3 }, endSize = 2.4,
    startColor = "FBF8F1", endColor = "FBF8F100",
    model = "models/vehicles/coupling_puff", material = "materials/contact_shadow",
  }
end
local coupled, uncoupled = puff(), puff()
local shell = MeshRenderer { model = "models/vehicles/semi_trailer_flash", materials = { "materials/clear" },
                             castShadows = false, receiveShadows = false }
local pin = dims.kingPin
skin.children[#skin.children + 1] = legs
skin.children[#skin.children + 1] = object { name = "CouplingPuff", layer = "Vehicle",
                                             position = { pin[1], pin[2] - 0.1, pin[3] }, components = { coupled } }
skin.children[#skin.children + 1] = object { name = "UncouplingPuff", layer = "Vehicle",
                                             position = { pin[1], pin[2] - 0.1, pin[3] }, components = { uncoupled } }
skin.children[#skin.children + 1] = object { name = "FlashShell", layer = "Vehicle", components = { shell } }
skin.components[#skin.components + 1] = leg
skin.components[#skin.components + 1] = slide
skin.components[#skin.components + 1] = drop
skin.components[#skin.components + 1] = skin.physics.trailer.trailerStand
skin.components[#skin.components + 1] = TrailerHandler {
  couplingFx = coupled, unCouplingFx = uncoupled, trailerRenderer = { shell },
  outlineMaterial = "materials/coupling_flash",
}
return trailer
