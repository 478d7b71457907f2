-- A burst of banknotes that flies into the money counter: a dozen little stacks of the counter's own notes pop out
-- of the reward, tumbling and slowing, drift a moment, and are pulled one after another into the counter, shrinking
-- a little as they go. The notes live in the effector's space, in canvas units.
local burst = ParticleSystem {
  playOnStart = false, looping = false, duration = 0.5, rate = 0, bursts = { { time = 0, count = 14 } },
  maxParticles = 14, simulationSpace = "Local",
  -- Every way round: seen along the view, the notes spread all round the reward, the faster ones furthest.
  spread = 180, speed = { 750, 1300 }, drag = 4.5, gravity = 12,
  lifetime = { 2.6, 2.6 }, startSize = { 42, 42, 42 }, sizeScale = { 0.85, 1.15 }, endSize = 0.7,
  -- Turned and fluttering a little, the notes still show their faces.
  startRotation = { -25, 25 }, spin = { -40, 40 },
  model = "models/interface/cash",
}

return object {
  name = "MoneyEffector",
  components = {
    UiRect { size = { 10, 10 } },
    CurrencyEffector { type = "Default", currentParticles = burst, playAttractorDelay = { min = 0.3, max = 0.75 } },
  },
  children = {
    object { name = "Notes", components = { burst } },
  },
}
