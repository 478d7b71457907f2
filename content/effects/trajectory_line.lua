-- One trajectory line: a translucent strip in the look's guidance blue with pale bands along its sides and white
-- chevrons pointing the way, fading out at its far end; rebuilt every frame along the curve ahead.
local palette = require "palette"

local strip = PathStrip {
  width = 0.9, step = 0.25, color = palette.trajectory .. "A0", material = "materials/guidance",
  edgeWidth = 0.12, edgeColor = "C9F7FF", chevronEvery = 2.4, chevronColor = "FFFFFFE6", fadeLength = 3,
}
return object {
  name = "TrajectoryLine",
  components = { strip, TrajectoryLine { meshCreator = strip } },
}
