-- The bulldozer's sprocket hub, where the rig's wheel turns inside a track: a toothed steel ring on a yellow hub,
-- drawn on the frame's outer face so that the tracks are seen to drive.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"

return function()
  local g = {
    parts.lathe { profile = { { 0.2, -0.02 }, { 0.2, 0.03 }, { 0.12, 0.05 }, { 0, 0.06 } }, segments = 14,
                  color = palette.steel, finish = "gloss" },
    parts.lathe { profile = { { 0.09, 0.05 }, { 0.08, 0.09 }, { 0, 0.1 } }, segments = 10, color = palette.yellow },
  }
  for i = 0, 7 do
    g[#g + 1] = parts.box { center = { 0.21, 0.015, 0 }, size = { 0.06, 0.05, 0.06 }, rotation = { 0, i * 45, 0 },
                            color = palette.slate }
  end
  -- The hub's outer face sits at the outer face of the track's frame.
  return placing.place({ position = { 0.3, 0, 0 }, rotation = { 0, 0, -90 } }, g)
end
