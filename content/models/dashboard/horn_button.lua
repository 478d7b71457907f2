-- The horn button: the round glossy cap of the lights button, sky blue, with a horn sounding on it. It is pressed
-- along -z.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local ink = palette.glass
-- The horn's bell, opening to the right as the driver sees it, and three waves beyond it.
local bell = { { 0.08, -0.05 }, { 0.08, 0.05 }, { -0.02, 0.06 }, { -0.14, 0.14 }, { -0.14, -0.14 }, { -0.02, -0.06 } }
local group = {
  dash.disc { profile = { { 0.39, 0.1 }, { 0.39, 0.24 }, { 0.35, 0.32 }, { 0.27, 0.35 }, { 0, 0.36 } },
              color = palette.sky, finish = "gloss" },
  parts.face { points = bell, center = { 0.04, 0, 0.37 }, color = ink },
  parts.face { points = parts.rect(0.06, 0.07, 0.02), segments = 1, center = { 0.15, 0, 0.37 }, color = ink },
}
for i = 1, 3 do
  local r, wave = 0.05 + i * 0.055, {}
  for k = 0, 6 do
    local a = math.rad(-40 + k * 80 / 6)
    wave[#wave + 1] = { -(r * math.cos(a)), r * math.sin(a) }
  end
  for k = 6, 0, -1 do
    local a = math.rad(-40 + k * 80 / 6)
    wave[#wave + 1] = { -((r + 0.025) * math.cos(a)), (r + 0.025) * math.sin(a) }
  end
  group[#group + 1] = parts.face { points = wave, center = { -0.05, 0, 0.37 }, color = ink }
end

return parts.model(placing.place({ scale = 0.94 * 0.2 }, group))
