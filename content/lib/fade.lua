-- The fade that covers a level change: a sky-blue page over every screen that swallows every touch and plays in
-- real time, so that a paused or slowed game still changes level. `fade()` gives the object and its `Transition`.
local ui = require "interface"

return function()
  local transition = ui.view {
    as = Transition, time = 0.3, unscaled = true, with = { type = "Fade", disableOnAwake = true },
  }
  local root = ui.canvas {
    name = "Fade", order = 1000, view = transition,
    children = {
      ui.panel { name = "Cover", stretch = true, color = "4FA3F5", bottom = "2F6FD8" },
    },
  }
  return root, transition
end
