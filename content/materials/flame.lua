-- Flames and embers: they add their light to what is behind them, so that they glow over smoke and walls alike.
return Material {
  kind = "unlit",
  queue = 3020,
  state = { blend = "Additive", depthWrite = false, cull = "Off" },
}
