-- The burst round a decoration that the player equips in the customisation preview: golden stars that pop out of
-- its place, slow and shrink away. Metres of the dashboard.
return object { name = "DecorEquip", rotation = { 0, 90, 0 }, components = { ParticleSystem {
  playOnStart = false, looping = false, duration = 0.5, rate = 0, bursts = { { time = 0, count = 14 } },
  maxParticles = 14, simulationSpace = "Local", spread = 180, speed = { 0.5, 0.9 }, drag = 5,
  lifetime = { 0.5, 0.8 }, startSize = { 0.035, 0.035, 0.035 }, sizeScale = { 0.7, 1.3 }, endSize = 0,
  startRotation = { -20, 20 }, spin = { -90, 90 }, model = "models/interface/star",
} } }
