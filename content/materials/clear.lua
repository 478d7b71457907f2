-- Draws nothing: for shells that only an overlaid material shows (the coupling flash).
return Material {
  kind = "unlit", color = "FFFFFF00",
  queue = 3000,
  state = { blend = "Alpha", depthWrite = false },
}
