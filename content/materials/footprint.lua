-- The footprint a crane's projector lays under its hook: the picture tinted by the projector's state, over the
-- ground, the loads and the painted zones (guidance draws at 2950), pulled forward so that it never flickers.
return Material {
  kind = "decal",
  queue = 2960,
  state = { blend = "Alpha", depthWrite = false, cull = "Off", depthOffset = 4 },
}
