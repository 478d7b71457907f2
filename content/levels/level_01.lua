-- Level 1, the car: up the main street, over the crossing, straight into a bay. Holding the wheel without turning it
-- wins.
local fleet = require "fleet"
local level = require "level"
local people = require "people"
local streets = require "streets"
local town = require "town"

-- The café's customers at their tables on the west pavement, and people passing the time beside them.
local y = streets.kerbHeight
local cafe = {
  people.chair { at = { -5.2, y, 32.5 }, yaw = 0 },
  people.standing { look = "Women_1", idle = "SitOnChair", at = { -5.2, y, 32.5 }, yaw = 0 },
  people.chair { at = { -5.2, y, 34.3 }, yaw = 180, color = "FA9A80" },
  people.standing { look = "Male_3", idle = "SitOnChair", at = { -5.2, y, 34.3 }, yaw = 180 },
  people.chair { at = { -6.1, y, 41.4 }, yaw = 90 },
  people.standing { look = "Male_1", idle = "SitOnChair", at = { -6.1, y, 41.4 }, yaw = 90 },
  people.standing { look = "Women_2", idle = "Drinking", at = { -4.4, y, 42.3 }, yaw = -110 },
  people.standing { look = "Childe_1", idle = "Happy", at = { -6.6, y, 37.2 }, yaw = 60 },
  people.standing { look = "Policeman_1", idle = "LookingAround", at = { 6.9, y, 14.6 }, yaw = -90 },
}

local car, carSkin = fleet.car { position = { 2, 0.05, -38 } }

return level.scene {
  name = "Level01", seconds = 40,
  place = { town.place { extra = cafe } },
  vehicles = { car },
  steps = { level.park { vehicle = carSkin, position = { 2, 0, 48 } } },
}
