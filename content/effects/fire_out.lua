-- A fire put out: a cloud of white steam that puffs up, spreads and thins away over two seconds, with the hiss of
-- water on embers. A fire leaves one where it stood, scaled by its own size.
return object {
  name = "FireOut",
  components = {
    ParticleSystem {
      looping = false, duration = 0.6, rate = 14, bursts = { { time = 0, count = 16 } }, maxParticles = 40,
      lifetime = { 1.4, 2.2 }, speed = { 0.8, 1.8 }, spread = 40, radius = 0.5, drag = 0.8, gravity = -0.03,
      startSize = { 0.6, 0.6, 0.6 }, sizeScale = { 0.8, 1.4 }, endSize = 3,
      startColor = "F4F6FAD0", endColor = "F4F6FA00",
      model = "models/vehicles/coupling_puff", material = "materials/contact_shadow",
    },
    AudioSource { clip = "sounds/machinery/fire_hiss", volume = 0.6, playOnStart = true, spatial = true,
                  group = "Effects" },
  },
}
