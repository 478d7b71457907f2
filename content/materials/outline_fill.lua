-- The outline's fill: the mesh pushed out by the width, in one flat colour, wherever no mask marked the stencil.
-- Drawn after every mask, so that outlined objects side by side rim the group and not each other.
return Material {
  kind = "outline_fill",
  queue = 3110,
  colors = { _OutlineColor = "FFFFFF" },
  floats = { _OutlineWidth = 6 },
  state = {
    depthWrite = false, cull = "Off", blend = "Alpha", depthCompare = "LessEqual",
    stencil = { enabled = true, reference = 1, compare = "NotEqual", writeMask = 0 },
  },
}
