-- Level 15, the tow truck: a coral car has broken down on the main street's west lane, bonnet up, a flat tyre and
-- its warning triangle out behind it. The tow truck stands in the east lane beside it; swing the jaw frame over the
-- car until the footprint turns green, and lift it.
local fleet = require "fleet"
local junk = require "junkyard"
local level = require "level"
local palette = require "palette"
local props = require "props"
local town = require "town"
local cargo = require "cargo"

local truck, truckSkin = fleet.towTruck { position = { 2.7, 0.05, -4 } }
local car = junk.brokenCar { at = { -2.8, 0, -2.5 }, color = palette.coral }

return level.scene {
  name = "Level15", seconds = 90,
  place = {
    town.place {}, car,
    junk.triangle { at = { -2.8, 0, -7.2 }, yaw = 180 },
    props.cone { at = { -3.6, 0, -6.4 } }, props.cone { at = { -1.6, 0, -6.6 } },
    -- The hook works 7 m up over the street.
    cargo.heightSurface { at = { 0, 7, -3 }, size = { 24, 24 } },
  },
  vehicles = { truck },
  steps = {
    level.tow { vehicle = truckSkin, car = car, position = { -2.8, 0, -2.5 } },
  },
}
