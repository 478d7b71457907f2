-- A fair's balloon that drifts across the park on the wind, for a ScrollObjectController to send along its line.
local palette = require "palette"
local scenery = require "scenery"
local parts = require "vehicle_parts"

return object { name = "Balloon", components = {
  MeshRenderer { model = scenery.model {
    parts.ico { center = { 0, 0.6, 0 }, radius = { 0.45, 0.55, 0.45 }, color = palette.white },
    parts.box { center = { 0, -0.4, 0 }, size = { 0.02, 1.4, 0.02 }, color = palette.white },
  } },
  -- Its paint, picked as it is made.
  MaterialRandomizer { materials = { "materials/balloon_red", "materials/balloon_blue", "materials/balloon_yellow" } },
  ScrollObject {},
} }
