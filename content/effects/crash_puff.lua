-- A knock: a quick burst of grey dust where the vehicle hit something, thinning away within a second. The level
-- leaves one at each counted crash; it clears itself away.
return object {
  name = "CrashPuff",
  components = {
    ParticleSystem {
      looping = false, duration = 0.2, rate = 0, bursts = { { time = 0, count = 12 } }, maxParticles = 12,
      lifetime = { 0.5, 0.9 }, speed = { 1.5, 3 }, spread = 70, radius = 0.3, drag = 2.5, gravity = 0.1,
      startSize = { 0.35, 0.35, 0.35 }, sizeScale = { 0.8, 1.3 }, endSize = 1.6,
      startColor = "CFC8BCE0", endColor = "CFC8BC00",
      model = "models/vehicles/coupling_puff", material = "materials/contact_shadow",
    },
    Destroyer { lifeTime = 1.5 },
  },
}
