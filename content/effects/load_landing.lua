-- The dust a load kicks up as it is set down: a low ring of grey-brown puffs that spread and fade in under a second.
-- The truck crane makes one and plays it again at every drop, where the load lands.
return object {
  name = "LoadLanding",
  components = {
    ParticleSystem {
      playOnStart = false, looping = false, duration = 0.8, rate = 0, bursts = { { time = 0, count = 18 } },
      lifetime = { 0.5, 0.9 }, speed = { 1.2, 2.6 }, spread = 85, radius = 0.8, drag = 2.5, gravity = -0.05,
      startSize = { 0.35, 0.35, 0.35 }, sizeScale = { 0.8, 1.4 }, endSize = 2.6,
      startColor = "D9C3A0", endColor = "D9C3A000",
      model = "models/vehicles/coupling_puff", material = "materials/contact_shadow",
    },
  },
}
