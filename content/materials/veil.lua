-- A see-through veil laid over what lies behind (the blurred street behind the capsule machine), unlit, drawn before
-- every see-through thing in front of it (the machine's glass dome among them).
return Material {
  kind = "unlit",
  queue = 2990,
  state = { blend = "Alpha", depthWrite = false, cull = "Off" },
}
