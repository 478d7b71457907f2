-- The port seen as the street camera sees it behind the truck and its trailer: for
-- `preview scenes/port_preview OUT.png --own-camera`. `views` holds other spots worth a look; pick one by index.
local dims = require "vehicle_dimensions"
local port = require "port"
local scenery = require "scenery"

local views = {
  { at = { 2, 0, 0 }, heading = 0 },      -- up the main lane, the stacks on the left and the quay on the right
  { at = { 2, 0, -20 }, heading = 0 },    -- by the trailer yard
  { at = { -6, 0, 50 }, heading = 0 },    -- towards the warehouse's docks
}
local view = views[1]

local truck = dims.euroTruck
local trailer = dims.semiTrailer
local trailerAt = { truck.fifthWheel[1] - trailer.kingPin[1], 0, truck.fifthWheel[3] - trailer.kingPin[3] }

return scene {
  objects = {
    port.place {},
    scenery.standing_vehicle {
      name = "EuroTruck", model = "euro_truck", wheel = "truck_wheel", dims = truck, at = view.at,
      heading = view.heading,
      children = { scenery.standing_vehicle { name = "SemiTrailer", model = "semi_trailer", wheel = "truck_wheel",
                                              dims = trailer, at = trailerAt } },
    },
    scenery.street_camera(view),
  },
}
