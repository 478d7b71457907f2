-- One trajectory line: a translucent strip in the look's guidance blue, rebuilt every frame along the curve ahead.
local strip = PathStrip { width = 0.9, step = 0.25, color = "35D6FF", material = "materials/guidance" }
return object {
  name = "TrajectoryLine",
  components = { strip, TrajectoryLine { meshCreator = strip } },
}
