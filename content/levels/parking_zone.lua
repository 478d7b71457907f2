-- The finish zone of a parking step: a trigger box that the step sizes to its vehicle, and the painted bay on the
-- ground (models/guidance/parking_zone: a green floor in a white border with a glow round its edge, drawn at its own
-- size, 2 by 4 m), stretched to the zone's size, with a soft pulse that swells out of it. A large "P" lies in its
-- middle at one size for every bay, reading from the step's -z side: the way into the bay along its length.
-- The bay lives in the zone's own axes, so it turns with the step.
local palette = require "palette"

local box = BoxCollider { trigger = true, size = {2.6, 2, 4.6}, center = {0, 1, 0} }
local bay = ParticleSystem {
  playOnStart = false, looping = false, flatOnGround = true, simulationSpace = "Local",
  duration = 1, rate = 0, bursts = { { time = 0, count = 1 } }, maxParticles = 1,
  lifetime = {1e6, 1e6}, speed = {0, 0}, spread = 0, startSize = {1, 1, 1}, endSize = 1,
  model = "models/guidance/parking_zone", material = "materials/guidance",
}
local pulse = ParticleSystem {
  playOnStart = false, flatOnGround = true, simulationSpace = "Local",
  duration = 1.6, rate = 0, bursts = { { time = 0, count = 1 } }, maxParticles = 2,
  lifetime = {1.6, 1.6}, speed = {0, 0}, spread = 0, startSize = {2, 1, 4}, endSize = 1.12,
  startColor = palette.zone .. "50", endColor = palette.zone .. "00", material = "materials/guidance",
}
local visual = ZoneVisual { mainEffect = bay, hideDelay = 0.3 }
return object {
  name = "ParkingZone", layer = "FinishZone",
  components = {
    box,
    DetectFinishZone {
      collider = box, colliderPadding = {0.3, 1, 0.3}, referenceSize = {2, 1, 4}, zoneVisual = visual,
    },
  },
  children = {
    object { name = "Visual", position = {0, 0.02, 0}, components = { visual, bay }, children = {
      object { name = "Pulse", position = {0, 0.01, 0}, components = { pulse } },
      object { name = "Letter", position = {0, 0.03, 0}, rotation = {90, 0, 0}, scale = {1, 1.35, 1},
               components = { WorldText { text = "P", fontSize = 2.6, color = palette.white } } },
    } },
  },
}
