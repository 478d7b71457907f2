-- The capsule machine's dome: clear glass, so the capsules show through, with the glass's streaks.
return Material {
  kind = "glass",
  queue = 3000,
  state = { blend = "Alpha", depthWrite = false },
}
