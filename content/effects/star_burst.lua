-- The pop where a star of the win screen's summary leaves its row for the star track: a handful of little golden
-- stars bursts out of it, slows and shrinks away. In the units of the star it is put on; turned as the star's
-- model is, so that the little stars face the screen.
local burst = ParticleSystem {
  playOnStart = false, looping = false, duration = 0.5, rate = 0, bursts = { { time = 0, count = 12 } },
  maxParticles = 12, simulationSpace = "Local", spread = 180, speed = { 500, 900 }, drag = 5,
  lifetime = { 0.55, 0.8 }, startSize = { 20, 20, 20 }, sizeScale = { 0.7, 1.3 }, endSize = 0,
  startRotation = { -20, 20 }, spin = { -90, 90 },
  model = "models/interface/star",
}

return object { name = "StarBurst", rotation = { 0, 90, 0 }, components = { burst } }
