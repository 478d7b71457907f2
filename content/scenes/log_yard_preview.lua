-- The log yard seen as the street camera sees it behind the log truck and its trailer on the apron: for
-- `preview scenes/log_yard_preview OUT.png --own-camera`. `views` holds other spots worth a look; pick one by index.
local dims = require "vehicle_dimensions"
local yard = require "log_yard"
local scenery = require "scenery"

local views = {
  { at = { 0, 0, 0 }, heading = 0 },      -- on the apron, the shed ahead and the log stacks either side
  { at = { 0, 0, -34 }, heading = 0 },    -- in at the gate
}
local view = views[1]

local truck, trailer = dims.logTruck, dims.logTrailer
local trailerAt = { truck.hitch[1] - trailer.kingPin[1], 0, truck.hitch[3] - trailer.kingPin[3] }

return scene {
  objects = {
    yard.place {},
    scenery.standing_vehicle {
      name = "LogTruck", model = "log_truck/log_truck", wheel = "truck_wheel", dims = truck, at = view.at,
      heading = view.heading,
      children = { scenery.standing_vehicle { name = "LogTrailer", model = "log_truck/log_trailer",
                                              wheel = "truck_wheel", dims = trailer, at = trailerAt } },
    },
    scenery.street_camera(view),
  },
}
