-- The white veil a trailer flashes as it is coupled or uncoupled; "_TimeOffset" is when the flash began.
return Material {
  kind = "unlit", color = "FFFFFF80",
  floats = { _TimeOffset = 0 },
  queue = 3001,
  state = { blend = "Alpha", depthWrite = false },
}
