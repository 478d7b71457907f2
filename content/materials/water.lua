-- Water in the air: the fire truck's jet and its spray, pale and see-through; the vertex alpha thins it out.
return Material {
  kind = "unlit",
  queue = 3010,
  state = { blend = "Alpha", depthWrite = false, cull = "Off" },
}
