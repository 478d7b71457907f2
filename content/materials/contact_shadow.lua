-- Soft blobs on the ground under things: the vertex alpha fades them out.
return Material {
  kind = "unlit",
  queue = 3000,
  state = { blend = "Alpha", depthWrite = false, cull = "Off" },
}
