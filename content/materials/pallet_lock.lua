-- The green veil a pallet flashes as it locks into its slot; "_TimeOffset" is when the lock happened.
return Material {
  kind = "unlit", color = "3CEB6A70",
  floats = { _TimeOffset = 0 },
  queue = 3001,
  state = { blend = "Alpha", depthWrite = false },
}
