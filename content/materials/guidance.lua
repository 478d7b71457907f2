-- Guidance drawn on the ground (the parking bay, the trajectory line): unlit and translucent, over the road and
-- under everything else translucent, the letters painted on a bay among them.
return Material {
  kind = "unlit",
  queue = 2950,
  state = { blend = "Alpha", depthWrite = false, cull = "Off" },
}
