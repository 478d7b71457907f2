-- The horn button: the round glossy cap of the lights button, sky blue, with a horn sounding on it. It is pressed
-- along -z.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local ink = palette.glass
-- The horn's bell, opening to the left as the driver sees it, with its mouthpiece on the right.
local bell = { { 0.1, -0.05 }, { 0.1, 0.05 }, { 0.0, 0.06 }, { -0.13, 0.16 }, { -0.13, -0.16 }, { 0.0, -0.06 } }
local group = {
  dash.disc { profile = { { 0.39, 0.1 }, { 0.39, 0.24 }, { 0.35, 0.32 }, { 0.27, 0.35 }, { 0, 0.36 } },
              color = palette.sky, finish = "gloss" },
  parts.face { points = bell, center = { 0.06, 0, 0.37 }, color = ink },
  parts.face { points = parts.rect(0.05, 0.09, 0.02), segments = 1, center = { 0.18, 0, 0.37 }, color = ink },
}
-- Three strokes of sound fanning out from the bell.
for _, degrees in ipairs({ -35, 0, 35 }) do
  local a = math.rad(degrees)
  local function at(along, across)
    local r = 0.16 + along
    return { -r * math.cos(a) - across * math.sin(a), -r * math.sin(a) + across * math.cos(a) }
  end
  group[#group + 1] = parts.face { points = { at(0, -0.018), at(0, 0.018), at(0.08, 0.018), at(0.08, -0.018) },
                                   center = { -0.02, 0, 0.37 }, color = ink }
end

return parts.model(placing.place({ scale = 0.94 * 0.2 }, group))
