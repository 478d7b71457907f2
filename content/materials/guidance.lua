-- Guidance drawn on the ground (the trajectory line): unlit and translucent, over the road and under nothing.
return Material {
  kind = "unlit",
  queue = 3000,
  state = { blend = "Alpha", depthWrite = false, cull = "Off" },
}
