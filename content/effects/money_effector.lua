-- A burst of banknotes that flies into the money counter: a dozen little stacks of the counter's own notes pop out
-- of the reward, tumbling and slowing, drift a moment, and are pulled one after another into the counter, shrinking
-- as they go so that they sink into it. The notes live in the effector's space, in canvas units.
local burst = ParticleSystem {
  playOnStart = false, looping = false, duration = 0.5, rate = 0, bursts = { { time = 0, count = 14 } },
  maxParticles = 14, simulationSpace = "Local",
  -- Every way round: seen along the view, the notes spread all round the reward, the faster ones furthest.
  spread = 180, speed = { 750, 1300 }, drag = 4.5, gravity = 12,
  lifetime = { 2.2, 2.2 }, startSize = { 42, 42, 42 }, sizeScale = { 0.85, 1.15 }, endSize = 0.35,
  -- Turned and fluttering a little, the notes still show their faces.
  startRotation = { -25, 25 }, spin = { -40, 40 },
  model = "models/interface/cash",
}

return object {
  name = "MoneyEffector",
  components = {
    UiRect { size = { 10, 10 } },
    -- The pull lands by the time the win screen moves on, 0.7 s after the move of 0.7 s.
    CurrencyEffector { type = "Default", currentParticles = burst, playAttractorDelay = { min = 0.3, max = 0.75 },
                       durationMult = 0.8 },
  },
  children = {
    object { name = "Notes", components = { burst } },
  },
}
