-- A pedestrian fading away at the end of a walk: matte, drawn see-through by its "color" alpha.
return Material {
  kind = "matte",
  queue = 3000,
  state = { blend = "Alpha", depthWrite = false },
}
