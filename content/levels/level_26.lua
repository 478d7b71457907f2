-- Level 26, the bulldozer: clear the scrap off the lane, out of the red and white area, and push at least three
-- pieces into the scrap bay at the north end of the yard, whose floor is marked in green.
local demolition = require "demolition_site"
local fleet = require "fleet"
local level = require "level"
local scrap = require "scrap"
local pickups = require "pickups"

local dozer, dozerSkin = fleet.bulldozer { position = { 0, 0.05, -10 } }

local pieces = {
  scrap.piece { kind = "car", at = { -0.8, 0.02, 5 }, yaw = -3 },
  scrap.piece { kind = "beams", at = { 0.8, 0.02, 5.2 }, yaw = 5 },
  scrap.piece { kind = "van", at = { -0.7, 0.02, 7.4 }, yaw = 6 },
  scrap.piece { kind = "drums", at = { 0.8, 0.02, 7.5 }, yaw = 88 },
}
local lane = scrap.area { role = "clear", at = { 0, 0, 6 }, size = { 6, 6 } }
-- Full with more than two pieces inside.
local bay = scrap.area { role = "fill", at = { 0, 0, 27 }, size = { 7.2, 6 }, capacity = 2 }

-- Gears to pick up along the way, on the levels that collect them.
local gears = pickups.gears { points = {
  { 0, -6.8 }, { 0, -3.2 }, { 0, 0.4 }, { 0, 4 }, { 0, 7.6 }, { 0, 11.2 }, { 0, 14.8 }, { 0, 18.4 },
} }

return level.scene {
  name = "Level26", seconds = 75,
  place = { gears, demolition.place { extra = { lane, bay, table.unpack(pieces) } } },
  vehicles = { dozer },
  steps = { level.bulldoze { vehicle = dozerSkin, clear = { lane }, fill = { bay }, pieces = pieces } },
}
