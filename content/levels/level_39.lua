-- Level 39, the car: market day. Up the main street over its two zebra crossings, where people stop at the kerb, look
-- and cross, then into a free bay of the car park before the market, where shoppers walk round the stalls. Running
-- anyone over fails the level: wait for them.
local fleet = require "fleet"
local level = require "level"
local town = require "town"
local walkers = require "town_people"

local scene, group = {}, {}
local function walk(look, route, at, yaw)
  local person, movement = walkers.person { look = look, at = at, yaw = yaw, route = route, fail = true }
  scene[#scene + 1] = person
  group[#group + 1] = movement
end
local function route(type, points)
  local object, path = walkers.route { type = type, points = points }
  scene[#scene + 1] = object
  return path
end

-- Each walker has a route of its own: people on one route would take turns at its commands.
-- From `first`, round a loop of points: the walker stands at the point before it.
local function loop(points, first)
  local turned = {}
  for i = 0, #points - 1 do turned[#turned + 1] = points[(first - 1 + i) % #points + 1] end
  return route("Circle", turned)
end

-- A crossing of the main street at `z`: over on its south side, back on its north side, looking at each kerb.
local function crossing(z, look, first)
  return loop({
    { -3.9, z - 0.6, look, 0 }, { 3.9, z - 0.6, 0, 0 }, { 5.3, z - 0.6 }, { 5.3, z + 0.6, 1 },
    { 3.9, z + 0.6, look, 0 }, { -3.9, z + 0.6, 0, 0 }, { -5.3, z + 0.6 }, { -5.3, z - 0.6, 1 },
  }, first)
end
walk("Women_1", crossing(12, 2.5, 1), { -5.3, 0.2, 11.4 }, 90)
walk("Male_2", crossing(12, 4, 5), { 5.3, 0.2, 12.6 }, -90)
walk("Childe_2", crossing(28, 3, 1), { -5.3, 0.2, 27.4 }, 90)
walk("Male_3", crossing(28, 2, 5), { 5.3, 0.2, 28.6 }, -90)

-- Strollers up and down the main street's pavements.
walk("Women_3", route("PingPong", { { 5.6, 32 }, { 5.6, 56, 2 } }), { 5.6, 0.2, 32 })
walk("Male_1", route("PingPong", { { -5.6, 54 }, { -5.6, 31, 3 } }), { -5.6, 0.2, 54 })

-- Shoppers going round the stalls in front of the market, and two who leave it along the pavement.
local stalls = { { 2, 89.4 }, { 16, 89.4, 1.5 }, { 16, 91.8 }, { 2, 91.8, 2 } }
walk("Women_2", loop(stalls, 2), { 2, 0.2, 89.4 }, 90)
walk("Medic_1", loop(stalls, 4), { 16, 0.2, 91.8 }, -90)
walk("Childe_1", route("Circle", { { -8, 89.6 }, { -2, 89.6, 1 }, { -2, 91 }, { -8, 91, 2 } }), { -8, 0.2, 89.6 })
walk("Worker_1", route("OneTime", { { 24, 89.6 }, { 33, 89.6 }, { 34.6, 80, 1 } }), { 20, 0.2, 89.6 })
walk("Policeman_1", route("OneTime", { { -12, 89.2, 4 }, { -15, 89.2 }, { -15, 76 } }), { -10, 0.2, 89.2 })
scene[#scene + 1] = walkers.group { walkers = group }

local car, carSkin = fleet.car { position = { 2, 0.05, -38 } }
scene[#scene + 1] = car

return level.scene {
  name = "Level39", seconds = 75,
  place = { town.place {} },
  vehicles = scene,
  steps = { level.park { vehicle = carSkin, position = { 5.95, 0, 82.6 }, task = "ReachMarket" } },
}
