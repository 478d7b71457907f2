-- The stops where people wait for a taxi or a bus, each with its passenger container: places for the people (seats
-- on a bench, where they sit, and spots to stand on) that the container fills at the start, `waiting` of them
-- taken, with people of the kinds in `kinds` (any kind when empty). A stop stands on the pavement `at` {x, y, z},
-- turned by `yaw`: in its own axes the road lies towards -x and the kerb runs along z, so that a vehicle pulls in
-- alongside it heading +z. Each builder gives the stop's object and its container, for the step that serves it.
local palette = require "palette"
local parts = require "vehicle_parts"
local props = require "props"
local scenery = require "scenery"

local stops = {}
local shared = props.shared

-- The people's places: bench seats at `seats` and standing spots at `spots` ({x, z} in the stop's axes), everyone
-- facing the road.
local function container(fields, seats, spots)
  local places, children = {}, {}
  local function add(name, at, state, height)
    local place = PassengerPlace { passengerState = state }
    places[#places + 1] = place
    children[#children + 1] = object { name = name, position = { at[1], height, at[2] }, rotation = { 0, -90, 0 },
                                       components = { place } }
  end
  for i, at in ipairs(seats) do add("Seat" .. i, at, "Sitting", 0) end
  for i, at in ipairs(spots) do add("Spot" .. i, at, "None", 0) end
  local people = PassengersContainer {
    passengerPlaces = places, startSpawnCount = fields.waiting or 0, availableTypes = fields.kinds,
  }
  return people, children
end

-- The bus shelter: a glass back and sides under a flat roof on two posts, a bench along its back, and a blue sign
-- with the bus's letter on a pole at the kerb end.
local function shelterModel()
  return shared("bus_shelter", function()
    local roof, frame = palette.roof, palette.chrome
    local group = {
      parts.box { center = { 0.1, 2.55, 0 }, size = { 1.7, 0.12, 3.6 }, bevel = 0.05, color = roof, finish = "gloss" },
      parts.box { center = { 0.1, 2.64, 0 }, size = { 1.5, 0.06, 3.4 }, color = parts.shade(roof, 1.2) },
      parts.box { center = { 0.72, 1.45, 0 }, size = { 0.05, 1.9, 3.3 }, color = palette.sky, finish = "glass" },
      parts.box { center = { 0.3, 1.45, 1.65 }, size = { 0.8, 1.9, 0.05 }, color = palette.sky, finish = "glass" },
      parts.box { center = { 0.3, 1.45, -1.65 }, size = { 0.8, 1.9, 0.05 }, color = palette.sky, finish = "glass" },
      parts.box { center = { 0.72, 0.2, 0 }, size = { 0.12, 0.4, 3.4 }, color = palette.slate },
      -- The bench.
      parts.box { center = { 0.45, 0.46, 0 }, size = { 0.42, 0.07, 2.6 }, bevel = 0.02, color = palette.wood },
      parts.box { center = { 0.64, 0.78, 0 }, size = { 0.06, 0.3, 2.6 }, bevel = 0.02, color = palette.wood },
    }
    for _, z in ipairs({ -1.65, 1.65 }) do
      group[#group + 1] = parts.box { center = { 0.72, 1.28, z }, size = { 0.1, 2.56, 0.1 }, color = frame,
                                      finish = "gloss" }
      group[#group + 1] = parts.box { center = { -0.55, 1.28, z }, size = { 0.1, 2.56, 0.1 }, color = frame,
                                      finish = "gloss" }
    end
    for _, z in ipairs({ -1.0, 1.0 }) do
      group[#group + 1] = parts.box { center = { 0.45, 0.22, z }, size = { 0.34, 0.44, 0.08 }, color = palette.slate }
    end
    -- A timetable board on the back wall.
    group[#group + 1] = parts.box { center = { 0.69, 1.55, 1.0 }, size = { 0.03, 0.8, 0.6 }, color = palette.white }
    group[#group + 1] = parts.box { center = { 0.675, 1.7, 1.0 }, size = { 0.01, 0.14, 0.5 }, color = palette.teal }
    return scenery.model(group)
  end)
end

--- A bus stop: the shelter with a bench for `seats` (3) people and standing room for four more, and its sign.
function stops.busStop(fields)
  local seats, spots = {}, {}
  for i = 1, fields.seats or 3 do seats[i] = { 0.45, -1.1 + (i - 1) * 2.2 / math.max((fields.seats or 3) - 1, 1) } end
  for _, at in ipairs({ { -0.5, -0.7 }, { -0.6, 0.6 }, { -0.9, 2.4 }, { -0.9, -2.4 } }) do spots[#spots + 1] = at end
  local people, places = container(fields, seats, spots)
  local sign = props.sign { at = { -1.2, 0, 2.6 }, yaw = -90, text = "BUS", color = palette.blue }
  local shelter = scenery.piece {
    name = "Shelter", model = shelterModel(),
    colliders = { { size = { 0.2, 2.6, 3.4 }, center = { 0.72, 1.3, 0 } },
                  { size = { 0.12, 2.6, 0.12 }, center = { -0.55, 1.3, 1.65 } },
                  { size = { 0.12, 2.6, 0.12 }, center = { -0.55, 1.3, -1.65 } } },
  }
  local children = { shelter, sign }
  for _, place in ipairs(places) do children[#children + 1] = place end
  return scenery.group { name = fields.name or "BusStop", at = fields.at, yaw = fields.yaw,
                         components = { people }, children = children }, people
end

--- A taxi rank: its sign on a pole, a bench for two, and room for four to stand in line along the kerb.
function stops.taxiRank(fields)
  local seats = { { 0.8, -0.45 }, { 0.8, 0.45 } }
  local spots = { { -0.5, -1.6 }, { -0.5, -0.5 }, { -0.5, 0.6 }, { -0.5, 1.7 } }
  local people, places = container(fields, seats, spots)
  local children = {
    props.sign { at = { -1.2, 0, 3.0 }, yaw = -90, text = "TAXI", color = palette.orange },
    props.bench { at = { 0.9, 0, 0 }, yaw = -90 },
  }
  for _, place in ipairs(places) do children[#children + 1] = place end
  return scenery.group { name = fields.name or "TaxiRank", at = fields.at, yaw = fields.yaw,
                         components = { people }, children = children }, people
end

return stops
