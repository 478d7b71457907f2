-- The gear lever, about the slider that runs in the gate's slot: a steel block, a chrome shaft leaning out towards
-- the driver and a cream knob. It slides along y between the gate's D and R.
local palette = require "palette"
local parts = require "vehicle_parts"
local placing = require "placing"
local dash = require "dashboard_parts"

local k = 0.186  -- the gate's own scale

return parts.model(placing.place({ scale = k }, {
  parts.box { center = { 0, 0, 0 }, size = { 0.27, 0.22, 0.1 }, bevel = 0.04, color = palette.steel, finish = "gloss" },
  parts.tube { path = { dash.at(0, 0, -0.06), dash.at(-0.17, 0.56, 0.59) }, radius = 0.06, sides = 8,
               color = palette.chrome, finish = "gloss" },
  parts.ico { center = dash.at(-0.17, 0.58, 0.64), radius = { 0.235, 0.235, 0.235 }, subdivisions = 2,
              color = palette.cream, finish = "gloss" },
}))
