-- Level 35, a round of the farm show with three stops: eight visitors board at the gate; at the barn three get off
-- and two more climb in; at the pens by the hay everyone left gets off. The track turns twice, north, then east past
-- the barn and south to the pens.
local fleet = require "fleet"
local level = require "level"
local show = require "farm_show"

local train, skin = fleet.cartTrain { position = { 0, 0.05, -44 } }
local gate, gateWaiting = show.station { name = "Gate", at = show.stations.gate.at, yaw = 0, waiting = 8 }
local barn, barnWaiting = show.station { name = "Barn", at = show.stations.barn.at, yaw = 90, waiting = 3 }
local pens, pensWaiting = show.station { name = "Pens", at = show.stations.pens.at, yaw = 180, waiting = 1 }

return level.scene {
  name = "Level35", seconds = 170,
  place = { show.place { stations = { gate, barn, pens } } },
  vehicles = { train },
  cameraZones = {
    level.cameraZone { at = { 0, 0, 30 }, size = { 8, 8 }, angle = 80 },
    level.cameraZone { at = { 36, 0, 40 }, size = { 8, 8 }, angle = 170 },
  },
  steps = {
    level.cartTrain { vehicle = skin, position = show.stations.gate.at, yaw = 0, station = gateWaiting, board = 8 },
    level.cartTrain { vehicle = skin, position = show.stations.barn.at, yaw = 90, station = barnWaiting, leave = 3,
                      board = 2 },
    level.cartTrain { vehicle = skin, position = show.stations.pens.at, yaw = 180, station = pensWaiting, leave = 12,
                      cameraAngle = 80 },
  },
}
