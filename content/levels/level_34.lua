-- Level 34, the cart train's first run at the farm show: six visitors wait at the gate station, a short way up the
-- track from where the train stands. Draw up beside the platform to let them climb into the carts, then take them
-- up the track and round the corner to the barn station, where they all get off.
local fleet = require "fleet"
local level = require "level"
local pickups = require "pickups"
local show = require "farm_show"

local train, skin = fleet.cartTrain { position = { 0, 0.05, -44 } }
local gate, gateWaiting = show.station { name = "Gate", at = show.stations.gate.at, yaw = 0, waiting = 6 }
local barn, barnWaiting = show.station { name = "Barn", at = show.stations.barn.at, yaw = 90, waiting = 2 }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 0, -41.0 }, { 0, -38.3 }, { 0, -35.6 }, { 0, -32.9 }, { 0, -30.2 }, { 0, -27.5 }, { 0, -24.8 },
} }

return level.scene {
  name = "Level34", seconds = 100,
  place = { gears, show.place { stations = { gate, barn } } },
  vehicles = { train },
  cameraZones = { level.cameraZone { at = { 0, 0, 30 }, size = { 8, 8 }, angle = 80 } },
  steps = {
    level.cartTrain { vehicle = skin, position = show.stations.gate.at, yaw = 0, station = gateWaiting, board = 6 },
    level.cartTrain { vehicle = skin, position = show.stations.barn.at, yaw = 90, station = barnWaiting, leave = 6 },
  },
}
