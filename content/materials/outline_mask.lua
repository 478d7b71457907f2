-- The outline's mask: marks the outlined object's pixels in the stencil and draws nothing, so that the fill leaves
-- them alone. Each outline takes its own copy; its mode sets the depth test.
return Material {
  kind = "outline_mask",
  queue = 3100,
  state = {
    depthWrite = false, colorWrite = false, cull = "Off", depthCompare = "Always",
    stencil = { enabled = true, reference = 1, compare = "Always", pass = "Replace" },
  },
}
