-- The scene dressing seen as the street camera sees it: the town's park (the ferris wheel, the water channel, the
-- grass by the kerb), for `preview scenes/dressing_preview OUT.png --own-camera --seconds 2`.
local dims = require "vehicle_dimensions"
local scenery = require "scenery"
local town = require "town"

local view = { at = { 2, 0, -14 }, heading = 10 }

return scene {
  objects = {
    town.place {},
    scenery.standing_vehicle { name = "Car", model = "car", wheel = "car_wheel", dims = dims.car, at = { 2, 0, -14 },
                               heading = 0 },
    scenery.street_camera(view),
  },
}
