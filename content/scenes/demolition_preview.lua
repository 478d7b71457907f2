-- The demolition site seen as the street camera sees it behind the bulldozer on the lane: for
-- `preview scenes/demolition_preview OUT.png --own-camera`. `views` holds other spots worth a look; pick one by index.
local demolition = require "demolition_site"
local dims = require "vehicle_dimensions"
local scenery = require "scenery"

local views = {
  { at = { 0, 0, -6 }, heading = 0 },     -- on the lane, the scrap bay ahead and the warehouse's ruin to the left
  { at = { 0, 0, -28 }, heading = 0 },    -- in at the gate
}
local view = views[1]

return scene {
  objects = {
    demolition.place {},
    scenery.standing_vehicle {
      name = "Bulldozer", model = "bulldozer", wheel = "bulldozer_wheel", dims = dims.bulldozer, at = view.at,
      heading = view.heading,
      children = { object { name = "Blade",
                            components = { MeshRenderer { model = "models/vehicles/bulldozer_blade" } } } },
    },
    scenery.street_camera(view),
  },
}
