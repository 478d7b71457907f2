-- The horn button: the round glossy cap of the lights button, sky blue, with a horn sounding on it. It is pressed
-- along -z.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local ink = palette.glass
-- The horn's bell, opening to the left as the driver sees it, with its mouthpiece on the right. A face's points are
-- as the driver sees them, but its place is in the model, whose +x is the driver's left.
local bell = { { 0.1, -0.05 }, { 0.1, 0.05 }, { 0.0, 0.06 }, { -0.13, 0.16 }, { -0.13, -0.16 }, { 0.0, -0.06 } }
local group = {
  dash.disc { profile = { { 0.39, 0.1 }, { 0.39, 0.24 }, { 0.35, 0.32 }, { 0.27, 0.35 }, { 0, 0.36 } },
              color = palette.sky, finish = "gloss" },
  parts.face { points = bell, center = { -0.07, 0, 0.37 }, color = ink },
  parts.face { points = parts.rect(0.05, 0.09, 0.02), segments = 1, center = { -0.2, 0, 0.37 }, color = ink },
}
-- Three strokes of sound fanning out from the bell.
for _, degrees in ipairs({ -35, 0, 35 }) do
  local a = math.rad(degrees)
  group[#group + 1] = parts.face { points = parts.rect(0.07, 0.036, 0.012), segments = 1,
                                   center = { 0.01 + 0.145 * math.cos(a), -0.145 * math.sin(a), 0.37 },
                                   rotation = { 0, 180, degrees }, color = ink }
end

return parts.model(placing.place({ scale = 0.94 * 0.2 }, group))
