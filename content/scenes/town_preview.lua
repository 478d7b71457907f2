-- The town seen as the street camera sees it while a car drives through: for
-- `preview scenes/town_preview OUT.png --own-camera`. `views` holds other spots worth a look; pick one by index.
local dims = require "vehicle_dimensions"
local scenery = require "scenery"
local town = require "town"

local views = {
  { at = { 2, 0, 34 }, heading = 0 },     -- up the main street, shops on the left
  { at = { 40, 0, 30 }, heading = 0 },    -- the side street, the petrol station on the right
  { at = { -30, 0, 20 }, heading = -90 }, -- along the west cross street, past the garage and the parked cars
  { at = { 2, 0, 70 }, heading = 0 },     -- into the car park before the market
}
local view = views[1]

return scene {
  objects = {
    town.place {},
    scenery.standing_vehicle { name = "Car", model = "car", wheel = "car_wheel", dims = dims.car, at = view.at,
                               heading = view.heading },
    scenery.street_camera(view),
  },
}
