-- The twinkle round a decoration that the player tries on in the customisation preview: a few white sparks that
-- spring out from its place and fade. Metres of the dashboard.
return object { name = "DecorTryOn", components = { ParticleSystem {
  playOnStart = false, looping = false, duration = 0.4, rate = 0, bursts = { { time = 0, count = 10 } },
  maxParticles = 10, simulationSpace = "Local", spread = 180, speed = { 0.25, 0.5 }, drag = 4, radius = 0.03,
  lifetime = { 0.35, 0.6 }, startSize = { 0.02, 0.02, 0.02 }, sizeScale = { 0.6, 1.2 }, endSize = 0,
  startColor = "FFFFFF", endColor = "FFF4C400", material = "materials/unlit",
} } }
