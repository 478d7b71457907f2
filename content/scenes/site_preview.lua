-- The building site seen as the street camera sees it behind the dump truck: for
-- `preview scenes/site_preview OUT.png --own-camera`. `views` holds other spots worth a look; pick one by index.
local dims = require "vehicle_dimensions"
local scenery = require "scenery"
local site = require "building_site"

local views = {
  { at = { 0, 0, 2 }, heading = 0 },      -- at the foot of the ramp, the pit and the frame ahead
  { at = { 0, 3, 40 }, heading = 0 },     -- on the track along the pit's edge
  { at = { 0, 0, -34 }, heading = 0 },    -- through the gate, past the cabins
}
local view = views[1]

return scene {
  objects = {
    site.place {},
    scenery.standing_vehicle {
      name = "DumpTruck", model = "dump_truck", wheel = "dump_truck_wheel", dims = dims.dumpTruck, at = view.at,
      heading = view.heading,
      children = { object { name = "Tipper", position = dims.dumpTruck.tipper.hinge,
                            components = { MeshRenderer { model = "models/vehicles/dump_truck_body" } } } },
    },
    scenery.street_camera(view),
  },
}
