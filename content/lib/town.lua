-- The town: a main street running north (+z) from x = 0, crossed by two streets, a side street to the east, a car
-- park before the market at its north end, a petrol station on the side street and a garage on the west cross
-- street. `town.place { ... }` returns the whole place as one object; a level adds its own pieces beside it.
--
-- Streets (8 m wide, asphalt): main street x -4..4; cross streets z 16..24 and z 60..68; side street x 36..44.
-- Places a level may use: the car park's ten bays, z 80 to 85.4 from x -10 to 19; the petrol station under its
-- canopy at x 56, z 42 (two pump islands along z, at x 54 and 58), its forecourt x 44 to 69;
-- the garage at x -24, z 27.6 facing south; six parallel bays along the west cross street's north kerb, x -52 to
-- -16, z 21.8 to 24.2, the third (x -40 to -34) left free.
local palette = require "palette"
local buildings = require "buildings"
local frontage = require "frontage"
local props = require "props"
local scenery = require "scenery"
local streets = require "streets"
local mark = streets.mark

local town = {}
local y = streets.kerbHeight

-- The main street's blocks and the rest, each dressed by rule on its street sides.
local function blocks()
  local list = {
    { name = "SouthWest", from = { -60, -50 }, to = { -4.2, 15.8 },
      sides = { east = { seed = 3, shops = { { sign = "TOYS", awning = palette.red } } }, north = { seed = 4 } } },
    { name = "SouthEast", from = { 4.2, -50 }, to = { 35.8, 15.8 },
      -- Its two northern corners stay low (flower beds), so that a camera swinging round a car that turns at either
      -- crossing looks over them.
      sides = { north = { seed = 6, keep = { { 0, 13 }, { 19.6, 32 } } }, east = { seed = 7, keep = { { 0, 12 } } },
                west = { seed = 8, keep = { { 27, 70 } } } },
      extra = {
        streets.lawn { from = { 7, -20 }, to = { 22, 10 }, path = true },
        props.tree { at = { 9.3, y, 2.4 }, kind = "blossom" }, props.tree { at = { 13, y, -4 }, size = 1.1 },
        props.tree { at = { 8.7, y, -12 }, size = 0.95 }, props.bush { at = { 8, y, 6.5 }, flowers = palette.yellow },
        props.bush { at = { 8.1, y, 5.2 }, flowers = palette.white }, props.bench { at = { 5.6, y, 0 }, yaw = 90 },
        props.picket { from = { 7.1, -19.5 }, to = { 7.1, 10.5 }, y = y },
        props.picket { from = { 7.1, 10.5 }, to = { 22.5, 10.5 }, y = y },
        props.hydrant { at = { 5.4, y, 13.5 } },
        props.bush { at = { 9, y, 13.2 }, flowers = palette.white }, props.bush { at = { 12.5, y, 12.6 } },
        props.flowers { at = { 7.4, y, 11.6 }, yaw = 0, color = palette.red },
        props.flowers { at = { 14.2, y, 13.4 }, yaw = 0, color = palette.yellow },
        props.bench { at = { 10.8, y, 14.6 }, yaw = 180 },
        props.bush { at = { 33.2, y, 13 } }, props.bush { at = { 27.5, y, 13.6 }, flowers = palette.yellow },
        props.flowers { at = { 30.4, y, 14.2 }, yaw = 0, color = palette.plum },
        props.flowers { at = { 34.1, y, 9.5 }, yaw = 90, color = palette.red },
        props.bench { at = { 34.6, y, 5.5 }, yaw = 270 },
        require("dressing").park { y = y },
      }, gardenOptions = { margin = 14 } },
    { name = "MiddleWest", from = { -60, 24.2 }, to = { -4.2, 59.8 },
      sides = { east = { seed = 9, shops = { { sign = "BAKERY", awning = palette.red, floors = 2 },
                                            { sign = "CAFE", awning = palette.teal, floors = 2 } } },
                south = { seed = 10, keep = { { 11, 30 } } }, north = { seed = 11 } } },
    -- Its corners facing the petrol station's crossing and the market's are flower beds too.
    { name = "MiddleEast", from = { 4.2, 24.2 }, to = { 35.8, 59.8 },
      sides = { west = { seed = 12, shops = { { sign = "BOOKS", awning = palette.blue } }, keep = { { 23, 36 } } },
                south = { seed = 13, keep = { { 0, 12 } } }, north = { seed = 14, keep = { { 0, 13 } } },
                east = { seed = 15, keep = { { 24, 36 } } } },
      extra = {
        props.bush { at = { 8.6, y, 56.8 }, flowers = palette.yellow }, props.bush { at = { 6.6, y, 51.5 } },
        props.flowers { at = { 12.2, y, 57.6 }, yaw = 0, color = palette.red },
        props.flowers { at = { 6.2, y, 54.4 }, yaw = 270, color = palette.white },
        props.bench { at = { 5.6, y, 47.5 }, yaw = 90 },
        props.bush { at = { 33, y, 27.2 }, flowers = palette.white }, props.bush { at = { 27.6, y, 26.8 } },
        props.flowers { at = { 30.2, y, 26.2 }, yaw = 180, color = palette.yellow },
        props.flowers { at = { 34.2, y, 31.5 }, yaw = 90, color = palette.red },
        props.bench { at = { 34.6, y, 35 }, yaw = 270 },
      } },
    { name = "NorthWest", from = { -60, 68.2 }, to = { -16, 110 },
      sides = { south = { seed = 16 }, east = { seed = 17 } } },
    { name = "Market", from = { -16, 88 }, to = { 35.8, 110 }, garden = false,
      sides = { south = { seed = 18, keep = { { 12, 40 } } }, east = { seed = 26 } },
      extra = {
        buildings.house { at = { 9, y, 94.5 }, yaw = 180, width = 13, depth = 7, floors = 1, wall = "FFE2A6",
                          roof = palette.roof, awning = palette.leaf, sign = "MARKET" },
        props.crate { at = { 4, y, 90.7 }, fruit = palette.red }, props.crate { at = { 5.3, y, 90.7 },
            fruit = palette.orange },
        props.crate { at = { 12.6, y, 90.7 }, fruit = palette.yellow }, props.crate { at = { 13.9, y, 90.7 },
            fruit = palette.grass },
      } },
    { name = "FarEast", from = { 44.2, -50 }, to = { 100, 15.8 }, sides = { west = { seed = 19 },
        north = { seed = 20 } } },
    { name = "PetrolEast", from = { 70, 24.2 }, to = { 100, 59.8 }, garden = false,
      sides = { south = { seed = 21 }, north = { seed = 22 }, west = { seed = 25, setback = 6 } } },
    { name = "NorthEast", from = { 44.2, 68.2 }, to = { 100, 110 },
      sides = { west = { seed = 23 }, south = { seed = 24 } } },
  }
  local out = {}
  for _, block in ipairs(list) do out[#out + 1] = frontage.block(block) end
  return out
end

local function markings()
  local list = {}
  -- Centre lines along every street.
  list[#list + 1] = mark.dashes { from = { 0, -50 }, to = { 0, 10 } }
  list[#list + 1] = mark.dashes { from = { 0, 30.5 }, to = { 0, 58 } }
  list[#list + 1] = mark.dashes { from = { 40, -50 }, to = { 40, 14 } }
  list[#list + 1] = mark.dashes { from = { 40, 30.5 }, to = { 40, 58 } }
  list[#list + 1] = mark.dashes { from = { 40, 70 }, to = { 40, 110 } }
  for _, z in ipairs { 20, 64 } do
    list[#list + 1] = mark.dashes { from = { -60, z }, to = { -6, z } }
    list[#list + 1] = mark.dashes { from = { 6, z }, to = { 34, z } }
    list[#list + 1] = mark.dashes { from = { 46, z }, to = { 100, z } }
  end
  -- Crossings before the junctions.
  list[#list + 1] = mark.crossing { at = { 0, 12 }, along = "x" }
  list[#list + 1] = mark.crossing { at = { 0, 28 }, along = "x" }
  list[#list + 1] = mark.crossing { at = { 8.6, 64 }, along = "z" }
  list[#list + 1] = mark.crossing { at = { 40, 28 }, along = "x" }
  -- The car park before the market: ten bays along its back, opening south.
  list[#list + 1] = mark.bays { at = { -10, 80 }, count = 10, width = 2.9, depth = 5.4 }
  list[#list + 1] = mark.letter_p { at = { 25.5, 78 }, size = 3 }
  -- Parking along the west cross street's north kerb.
  list[#list + 1] = mark.bays { at = { -52, 21.8 }, count = 6, width = 6, depth = 2.4 }
  -- Stop lines and arrows in the lanes that come up to the junctions.
  list[#list + 1] = mark.line { from = { 0.2, 14.6 }, to = { 4, 14.6 }, width = 0.4 }
  list[#list + 1] = mark.line { from = { 36.2, 14.6 }, to = { 40, 14.6 }, width = 0.4 }
  list[#list + 1] = mark.arrow { at = { 2.1, 4 } }
  list[#list + 1] = mark.arrow { at = { 38.1, 6 }, turn = "left" }
  list[#list + 1] = mark.arrow { at = { -30, 17.9 }, yaw = -90 }
  for _, p in ipairs { { 2.6, -1.6 }, { 6, 18 }, { -20, 62.5 }, { 30, 21 }, { 2.5, 44 } } do
    list[#list + 1] = mark.drain { at = p }
  end
  return streets.markings(list)
end

-- Cars standing in the street's parking places, and in the car park, leaving gaps for a level to use.
local function parked_cars(options)
  local colors = { palette.plum, palette.yellow, palette.blue, palette.teal, palette.red, palette.mint }
  local list = {}
  for i, x in ipairs { -49, -43, -31, -25 } do
    list[#list + 1] = props.parked_car { at = { x, 0, 23 }, yaw = 90, color = colors[i % #colors + 1] }
  end
  if options.carPark ~= false then
    for i, x in ipairs { -8.55, -2.75, 11.75, 17.55 } do
      list[#list + 1] = props.parked_car { at = { x, 0, 82.6 }, yaw = 180, color = colors[(i + 2) % #colors + 1] }
    end
  end
  return list
end

-- The whole town. `options.carPark = false` leaves the car park's bays empty.
function town.place(options)
  options = options or {}
  local children = {
    streets.field { at = { 20, 0, 30 } },
    streets.ground { at = { 20, 0, 30 }, size = { 176, 176 } },
    scenery.borders { from = { -68, -58 }, to = { 108, 118 } },
    markings(),
    -- Woods round the town, beyond the ring road.
    props.woods { from = { -74, -68 }, to = { 114, -60 }, seed = 1 },
    props.woods { from = { -74, 120 }, to = { 114, 128 }, seed = 2 },
    props.woods { from = { -78, -56 }, to = { -70, 116 }, seed = 3 },
    props.woods { from = { 110, -56 }, to = { 118, 116 }, seed = 4 },
  }
  scenery.join(children, blocks(), parked_cars(options), {
    buildings.petrol_station { at = { 56, 0, 42 }, yaw = -90 },
    buildings.garage { at = { -24, y, 27.6 }, yaw = 180 },
    props.sign { at = { 22, y, 88.5 }, yaw = 180 },
    -- The café's tables stand out by the kerb, between its lamps and trees, where the shops' awnings leave room.
    props.parasol { at = { -5.2, y, 41.4 }, yaw = 90, color = palette.orange },
    props.parasol { at = { -5.2, y, 33.4 }, yaw = 90, color = palette.teal },
  })
  scenery.join(children, options.extra or {})
  -- The look's own sunny street: clear air, a pale blue haze.
  local look = scenery.look { fogColor = "D5EEF8", fogStartDistance = 48, fogEndDistance = 115 }
  return scenery.group { name = "Town", components = { look }, children = children }
end

return town
