-- Dressing a block by rule, from a seed: houses along each side that faces a street, set back behind the pavement,
-- street lamps and trees along the kerb, and gardens in the middle of the block, so that a whole town reads as
-- built without placing every house. A level or a location names the sides and what stands at special spots.
local palette = require "palette"
local buildings = require "buildings"
local props = require "props"
local scenery = require "scenery"
local streets = require "streets"

local frontage = {}

local walls = { scenery.mix(palette.yellow, palette.white, 0.45), palette.coral, palette.mint, palette.cream,
                palette.sky, "F7C9D9", scenery.mix(palette.teal, palette.white, 0.55), "F5B78E" }
local roofs = { palette.roof, palette.brick, palette.steel, palette.coral, palette.roof, palette.brick }
local awnings = { palette.red, palette.teal, palette.blue, palette.orange, palette.leaf, palette.plum }
local kinds = { "flat", "gable", "gable_z", "flat", "gable" }
local fruits = { palette.red, palette.orange, palette.yellow, palette.grass }

-- The town's house designs: streets are built from these, so that houses alike share one model.
local designs = {}
do
  local random = scenery.random(77)
  local pick = function(list) return list[math.floor(random(0, #list)) + 1] end
  for i = 1, 12 do
    local floors = math.floor(random(1, 3.99))
    designs[i] = { width = 5.6 + (i % 4) * 0.6, floors = floors, wall = pick(walls), roof = pick(roofs),
                   roofKind = pick(kinds), shutters = random() < 0.3, awning = awnings[i % #awnings + 1] }
  end
end

-- The four sides of a block {from = {x0, z0}, to = {x1, z1}}: where each runs and which way its fronts face.
local function sides_of(block)
  local x0, z0, x1, z1 = block.from[1], block.from[2], block.to[1], block.to[2]
  return {
    south = { start = { x1, z0 }, yaw = 180, length = x1 - x0 },  -- fronts face -z
    north = { start = { x0, z1 }, yaw = 0, length = x1 - x0 },    -- fronts face +z
    west = { start = { x0, z0 }, yaw = -90, length = z1 - z0 },   -- fronts face -x
    east = { start = { x1, z1 }, yaw = 90, length = z1 - z0 },    -- fronts face +x
  }
end

-- A point `along` a side and `inward` from its kerb, in the world.
local function on_side(side, along, inward)
  local a = math.rad(side.yaw)
  -- Along the side runs the front's right hand; inward is against the way the fronts face.
  local rx, rz = math.cos(a), -math.sin(a)
  local fx, fz = math.sin(a), math.cos(a)
  return { side.start[1] + rx * along - fx * inward, side.start[2] + rz * along - fz * inward }
end

-- The pieces that dress one side: houses from `skip` metres after the corner up to `skip` before the next one (or
-- `clearStart` and `clearEnd`, where another side's houses turn the corner),
-- set back `setback` behind the kerb, and lamps and trees along the kerb. `shops` lists signs for the first
-- houses (their shop fronts get awnings); `keep` lists {from, to} stretches (metres along) left for other things.
function frontage.side(block, name, options)
  local side = sides_of(block)[name]
  local random = scenery.random(options.seed or 1)
  local y = streets.kerbHeight
  local setback, skip = options.setback or 3.2, options.skip or 3.4
  -- Houses keep clear of a corner where the other side's houses stand.
  local first, last = options.clearStart or skip, side.length - (options.clearEnd or skip)
  local pieces, houses, along, count = {}, {}, first, 0
  local previous
  local function kept(from, to)
    for _, span in ipairs(options.keep or {}) do
      if to > span[1] and from < span[2] then return span[2] end
    end
  end
  local shops = options.shops or {}
  while along < last - designs[4].width do
    local design = designs[math.floor(random(0, #designs)) + 1]
    -- The last house of a side is the narrowest design, to fit.
    if design.width > last - along then design = designs[4] end
    local w = design.width
    local resume = kept(along, along + w)
    if resume then
      along = resume
    else
      count = count + 1
      local p = on_side(side, along + w / 2, setback)
      local shop = shops[count]
      local pick = function(list) return list[math.floor(random(0, #list)) + 1] end
      local house = {
        at = { p[1], y, p[2] }, yaw = side.yaw, width = w, depth = options.depth or 7,
        floors = shop and shop.floors or design.floors, wall = design.wall, roof = design.roof,
        roofKind = design.roofKind, shutters = design.shutters,
      }
      if shop or random() < (options.shopShare or 0.25) then
        house.awning = shop and shop.awning or design.awning
        house.sign = shop and shop.sign
        house.roofKind = house.floors == 1 and "flat" or house.roofKind
      end
      -- A house's left side shows only where no house stood just before it; its right side, until the next one
      -- comes (set below).
      house.leftSide = not previous or previous.ends < along - 0.5
      if previous and not house.leftSide then previous.house.rightSide = false end
      previous = { house = house, ends = along + w }
      houses[#houses + 1] = house
      -- Something stands before most fronts, under a shop's awning or beside a house's front steps (which stand at
      -- its left end): crates of fruit before a shop, flower tubs or a bench before a house.
      local roll = random()
      local right = random() < 0.5 or not house.awning
      local front = on_side(side, along + w / 2 + (right and 1 or -1) * w * 0.22, setback - 1)
      local spot = { front[1], y, front[2] }
      if house.awning and roll < 0.6 then
        pieces[#pieces + 1] = props.crate { at = spot, yaw = side.yaw, fruit = fruits[count % #fruits + 1] }
      elseif roll < 0.35 then
        pieces[#pieces + 1] = props.flowers { at = spot, yaw = side.yaw, color = pick { palette.red, palette.yellow,
            palette.plum } }
      elseif roll < 0.55 then
        pieces[#pieces + 1] = props.bench { at = spot, yaw = side.yaw }
      end
      along = along + w + 0.2
    end
  end
  for _, house in ipairs(houses) do pieces[#pieces + 1] = buildings.house(house) end
  -- Along the kerb, 0.9 m in and clear of the corners: lamps and trees in turn, with a bin, a hydrant or a bollard
  -- now and then between them.
  local every, turn = options.every or 8, 0
  for s = skip + 3, side.length - skip - 2, every do
    if not kept(s - 1, s + 1) then
      local p = on_side(side, s, 0.9)
      local at = { p[1], y, p[2] }
      turn = turn + 1
      if turn % 3 == 1 then
        pieces[#pieces + 1] = props.lamp { at = at, yaw = side.yaw }
      elseif turn % 3 == 2 then
        pieces[#pieces + 1] = props.tree { at = at, size = random(0.85, 1.05),
                                           kind = random() < 0.25 and "blossom" or "leaf" }
      else
        local roll = random()
        local q = on_side(side, s, 0.6)
        if roll < 0.3 then
          pieces[#pieces + 1] = props.bin { at = at }
        elseif roll < 0.55 then
          pieces[#pieces + 1] = props.hydrant { at = at }
        elseif roll < 0.8 then
          pieces[#pieces + 1] = props.bollard { at = { q[1], y, q[2] } }
        end
      end
    end
  end
  return pieces
end

-- A garden in the middle of a block: a lawn with trees and bushes by rule, `margin` inside the block's edge.
function frontage.garden(block, options)
  local margin = options.margin or 11
  local x0, z0 = block.from[1] + margin, block.from[2] + margin
  local x1, z1 = block.to[1] - margin, block.to[2] - margin
  if x1 - x0 < 3 or z1 - z0 < 3 then return {} end
  local random = scenery.random(options.seed or 5)
  local y = streets.kerbHeight
  local pieces = { streets.lawn { from = { x0, z0 }, to = { x1, z1 } } }
  for x = x0 + 2, x1 - 1.5, 4.5 do
    for z = z0 + 2, z1 - 1.5, 4.5 do
      local roll = random()
      local at = { x + random(-1, 1), y, z + random(-1, 1) }
      if roll < 0.45 then
        pieces[#pieces + 1] = props.tree { at = at, size = random(0.9, 1.25),
                                           kind = roll < 0.12 and "blossom" or roll < 0.2 and "pine" or "leaf" }
      elseif roll < 0.7 then
        pieces[#pieces + 1] = props.bush { at = at, flowers = roll < 0.6 and palette.white or palette.yellow }
      end
    end
  end
  return pieces
end

-- A whole block: its pavement, the named sides dressed (`sides` = { north = {...}, west = {...} } of side options)
-- and a garden unless `garden = false`; `extra` pieces stand on it too.
function frontage.block(block)
  local children = {}
  local sides = block.sides or {}
  -- West and east sides give way at a corner to the south or north side's houses.
  local corner = function(name) return sides[name] and (sides[name].setback or 3.2) + (sides[name].depth or 7) + 0.6 end
  local clear = { west = { corner("south"), corner("north") }, east = { corner("north"), corner("south") } }
  for _, name in ipairs { "south", "north", "west", "east" } do
    local options = sides[name]
    if options then
      if clear[name] then
        options.clearStart, options.clearEnd = clear[name][1], clear[name][2]
      end
      scenery.join(children, frontage.side(block, name, options))
    end
  end
  if block.garden ~= false then scenery.join(children, frontage.garden(block, block.gardenOptions or {})) end
  scenery.join(children, block.extra or {})
  return streets.block { name = block.name, from = block.from, to = block.to, corner = block.corner,
                         children = children }
end

return frontage
