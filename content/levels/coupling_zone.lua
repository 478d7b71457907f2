-- The marker around a trailer's hitch in a coupling step: an amber pulse on the ground that the step sizes to the
-- trailer's footprint, and a burst as the truck couples. Both live in the marker's own axes, which the step turns
-- to the trailer's heading, so that they lie along the trailer however it stands.
local pulse = ParticleSystem {
  playOnStart = false, flatOnGround = true, simulationSpace = "Local", duration = 1, rate = 2, maxParticles = 4,
  lifetime = {1, 1}, speed = {0, 0}, spread = 0, startSize = {1, 1, 1}, endSize = 1.15,
  startColor = "FFB52E", endColor = "FFB52E00", material = "materials/unlit",
}
local burst = ParticleSystem {
  playOnStart = false, looping = false, flatOnGround = true, simulationSpace = "Local",
  duration = 0.4, rate = 0, maxParticles = 3,
  bursts = { { time = 0, count = 3 } },
  lifetime = {0.5, 0.5}, speed = {0, 0}, spread = 0, startSize = {1, 1, 1}, endSize = 1.6,
  startColor = "FFE08A", endColor = "FFE08A00", material = "materials/unlit",
}
local visual = ZoneVisual { mainEffect = pulse, completeEffect = burst, hideDelay = 0.3 }
return object {
  name = "CouplingZone", layer = "IgnoreRaycast",
  components = { visual },
  children = {
    object { name = "Pulse", position = {0, 0.02, 0}, components = { pulse } },
    object { name = "Burst", position = {0, 0.03, 0}, components = { burst } },
  },
}
