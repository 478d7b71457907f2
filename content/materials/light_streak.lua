-- Streaks of light left behind fast lamps (a getaway car's tail lamps): unlit, translucent, seen from both sides.
return Material {
  kind = "unlit",
  queue = 3000,
  state = { blend = "Alpha", depthWrite = false, cull = "Off" },
}
