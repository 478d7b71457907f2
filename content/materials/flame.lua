-- Flames and embers: flat, unlit and see-through at their edges as the particles fade, drawn over the smoke.
return Material {
  kind = "unlit",
  queue = 3020,
  state = { blend = "Alpha", depthWrite = false, cull = "Off" },
}
