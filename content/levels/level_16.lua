-- Level 16, the junkyard: the tow truck has come in through the gate with a broken-down car hanging on its frame
-- over the bed. Swing the car off the truck to the white zone on the apron, on the truck's right, and set it down.
local cargo = require "cargo"
local fleet = require "fleet"
local junk = require "junkyard"
local level = require "level"
local palette = require "palette"

local truck, truckSkin = fleet.towTruck { position = { -2, 0.05, -6 } }
local car = junk.brokenCar { at = { 0, 0, 0 }, color = palette.teal }
-- On the frame from the start: the truck's skin changer hangs it there as the truck is made.
truckSkin.carRoot.children = { car }

local zone = cargo.zone { name = "DropZone", role = "target", at = { 4.6, 0, -5 }, size = { 3.4, 5.6 } }

return level.scene {
  name = "Level16", seconds = 90,
  place = {
    junk.place {}, zone,
    cargo.heightSurface { at = { 0, 7, -5 }, size = { 30, 30 } },
  },
  vehicles = { truck },
  steps = {
    level.tow { vehicle = truckSkin, car = car, into = zone, position = { 4.6, 0, -5 } },
  },
}
