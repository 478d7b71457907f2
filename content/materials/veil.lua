-- A see-through veil laid over what lies behind (the blurred street behind the capsule machine), unlit, drawn before
-- the other see-through things in front of it.
return Material {
  kind = "unlit",
  queue = 3005,
  state = { blend = "Alpha", depthWrite = false, cull = "Off" },
}
