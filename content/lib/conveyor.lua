-- A conveyor belt with parcels riding on it into a cage at its far end, for a port's or a factory's apron.
-- `conveyor.belt { at = {x, y, z}, yaw, length, speed, parcels }` stands the belt's frame on the ground, its running
-- surface 0.9 m up along its local +z (`length` m, 6; `speed` m/s, 0.6) and `parcels` (3) boxes spaced along it
-- from its near end; the cage past its end catches them. Only the parcels move: the belt itself stays in place and
-- carries them by its kinematic body (`ConveyorBelt`).
local palette = require "palette"
local scenery = require "scenery"

local parts = scenery.parts
local conveyor = {}

local top, width = 0.9, 1.1

local function frame(length)
  local group = {
    parts.box { center = { 0, top - 0.06, 0 }, size = { width, 0.12, length }, color = palette.slate },
    parts.box { center = { -width / 2, top - 0.02, 0 }, size = { 0.08, 0.2, length + 0.1 }, color = palette.yellow },
    parts.box { center = { width / 2, top - 0.02, 0 }, size = { 0.08, 0.2, length + 0.1 }, color = palette.yellow },
  }
  for z = -length / 2 + 0.4, length / 2 - 0.3, 1.4 do
    for _, x in ipairs { -width / 2 + 0.06, width / 2 - 0.06 } do
      group[#group + 1] = parts.box { center = { x, (top - 0.12) / 2, z }, size = { 0.08, top - 0.12, 0.08 },
                                      color = palette.steel }
    end
  end
  -- The cage that catches what rides off the end.
  local cage = length / 2 + 0.9
  for _, side in ipairs { { -0.8, 0, 0.06, 1.6 }, { 0.8, 0, 0.06, 1.6 }, { 0, 0.8, 1.66, 0.06 } } do
    group[#group + 1] = parts.box { center = { side[1], 0.35, cage + side[2] }, size = { side[3], 0.7, side[4] },
                                    color = palette.steel }
  end
  return scenery.model(group)
end

local function parcel(at, index)
  local look = scenery.model {
    parts.box { center = { 0, 0, 0 }, size = { 0.6, 0.45, 0.5 }, color = scenery.mix(palette.wood, palette.cream, 0.5),
                bevel = 0.03 },
    parts.box { center = { 0, 0, 0 }, size = { 0.62, 0.1, 0.52 }, color = palette.cream },
  }
  return object { name = "Parcel" .. index, position = at, layer = "CargoItem", components = {
    Body { mass = 12 }, BoxCollider { size = { 0.6, 0.45, 0.5 } }, MeshRenderer { model = look },
  } }
end

function conveyor.belt(fields)
  local length, speed, count = fields.length or 6, fields.speed or 0.6, fields.parcels or 3
  local surface = Body { kinematic = true, useGravity = false }
  local belt = ConveyorBelt { speed = speed, rigidBody = surface }
  local cage = length / 2 + 0.9
  local children = {
    object { name = "Surface", position = { 0, top - 0.06, 0 },
             components = { surface, BoxCollider { size = { width, 0.12, length } } } },
  }
  for i = 1, count do
    children[#children + 1] = parcel({ 0, top + 0.25, -length / 2 + 0.6 + (i - 1) * 1.5 }, i)
  end
  local piece = scenery.piece {
    name = "ConveyorBelt", at = fields.at, yaw = fields.yaw, model = frame(length),
    colliders = { { size = { 1.66, 0.7, 0.06 }, center = { 0, 0.35, cage + 0.8 } },
                  { size = { 0.06, 0.7, 1.6 }, center = { -0.8, 0.35, cage } },
                  { size = { 0.06, 0.7, 1.6 }, center = { 0.8, 0.35, cage } } },
    children = children,
  }
  piece.components[#piece.components + 1] = belt
  return piece
end

return conveyor
