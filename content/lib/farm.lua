-- The farm: a field of ripe corn in the middle of a meadow, a red barn with a silo and a yard of bales beside it,
-- and a dirt track along the field's south edge and up its east side to the barn. `farm.place { field = ... }`
-- returns the whole farm, with the field's controller for a harvester step.
--
-- Layout (metres): the field is `field.size` {x, z} about `field.at` (the origin by default), its shape the
-- rectangle or `field.shape`, a polygon in the field's metres. The track runs 8 m south of the field, then north
-- 9 m east of it to the barn, which stands 14 m east of the field's north-east corner; keep the 12 m round the field
-- clear, where the harvester turns at the headlands. Fences run round x -60 to 60, z -60 to 70.
local level = require "level"
local palette = require "palette"
local props = require "props"
local scenery = require "scenery"
local streets = require "streets"

local parts = scenery.parts
local mix = scenery.mix
local farm = {}

farm.soil = mix(palette.wood, palette.cream, 0.35)
farm.stubble = mix(palette.cream, palette.yellow, 0.35)
farm.track = mix(palette.pavement, palette.wood, 0.35)

-- The field: the ground of soil rows under the corn, the mask its harvester marks, the stalks, and the controller
-- that stamps its shape and tells the step when it is ready. Gives the object and the controller.
function farm.field(fields)
  local size = fields.size
  local hx, hz = size[1] / 2, size[2] / 2
  local shape = fields.shape or { { -hx, -hz }, { hx, -hz }, { hx, hz }, { -hx, hz } }
  local mask = PaintMask { size = size, resolution = { math.floor(size[1] * 3), math.floor(size[2] * 3) },
                           threshold = 127, textureProperty = "_NoGrassTex" }
  local stalks = StalkField { spacing = 0.6, jitter = 0.45, height = { 1.7, 2.1 }, width = 0.26,
                              material = "materials/corn" }
  local controller = CutCornController {
    cornMaterial = "materials/corn", cornMesh = stalks, paintTexture = mask, figure = shape,
    autoCompleteData = { duration = 0.6 },
  }
  -- Soil under the crop, in rows along z, and stubble-coloured where it has been cut: a darker earth in furrows.
  local ground = { streets.flat(-hx - 1, -hz - 1, hx + 1, hz + 1, 0.006, farm.soil) }
  for x = -hx, hx - 0.5, 1.2 do
    ground[#ground + 1] = streets.flat(x, -hz - 0.8, x + 0.5, hz + 0.8, 0.009, mix(farm.soil, farm.stubble, 0.45))
  end
  local soil = scenery.shaped { name = "Soil", shadows = false, shapes = ground }
  local crop = object { name = "Corn", position = { 0, 0.01, 0 }, components = { mask, stalks, controller } }
  return object { name = "Field", position = fields.at, children = { soil, crop } }, controller
end

-- The barn, its doors towards +z: red plank walls with white trim on a stone plinth, a steep grey roof with a hay
-- loft door, `width` by `depth`.
function farm.barn(fields)
  local w, d, eave, ridge = fields.width or 10, fields.depth or 14, 5, 8.5
  local red, white = palette.brick, palette.white
  local gable = { { -w / 2, 0 }, { w / 2, 0 }, { 0, ridge - eave - 0.3 } }
  local shapes = {
    parts.box { center = { 0, 0.3, 0 }, size = { w + 0.3, 0.6, d + 0.3 }, color = palette.steel },
    parts.box { center = { 0, eave / 2 + 0.3, 0 }, size = { w, eave, d }, color = red },
    parts.profile { points = { { -w / 2 - 0.6, eave + 0.2, 0 }, { 0, ridge, 0.1 }, { w / 2 + 0.6, eave + 0.2, 0 } },
                    width = d + 0.8, bevel = 0.1, color = palette.slate, rotation = { 0, 90, 0 } },
    parts.face { points = gable, center = { 0, eave + 0.3, d / 2 }, facing = "back", color = red },
    parts.face { points = gable, center = { 0, eave + 0.3, -d / 2 }, facing = "front", color = red },
    -- The doors, crossed in white, and the loft door above them.
    parts.box { center = { 0, 2.1, d / 2 + 0.04 }, size = { 4.4, 3.6, 0.1 }, color = parts.shade(red, 0.8) },
    parts.box { center = { 0, 3.95, d / 2 + 0.1 }, size = { 4.7, 0.18, 0.1 }, color = white },
    parts.box { center = { -2.25, 2.1, d / 2 + 0.1 }, size = { 0.18, 3.8, 0.1 }, color = white },
    parts.box { center = { 2.25, 2.1, d / 2 + 0.1 }, size = { 0.18, 3.8, 0.1 }, color = white },
    parts.box { center = { 0, 2.1, d / 2 + 0.1 }, size = { 0.14, 3.8, 0.1 }, color = white },
    parts.box { center = { -1.1, 2.1, d / 2 + 0.12 }, size = { 0.14, 4.2, 0.06 }, color = white,
                rotation = { 0, 0, 40 } },
    parts.box { center = { 1.1, 2.1, d / 2 + 0.12 }, size = { 0.14, 4.2, 0.06 }, color = white,
                rotation = { 0, 0, -40 } },
    parts.box { center = { 0, 6.3, d / 2 + 0.05 }, size = { 1.6, 1.4, 0.1 }, color = white },
    parts.box { center = { 0, 6.3, d / 2 + 0.09 }, size = { 1.3, 1.1, 0.1 }, color = parts.shade(red, 0.7) },
    parts.box { center = { 0, eave + 0.3, 0 }, size = { w + 0.1, 0.2, d + 0.1 }, color = white },
  }
  return scenery.shaped { name = "Barn", at = fields.at, yaw = fields.yaw, shapes = shapes,
                          colliders = { { size = { w, ridge, d }, center = { 0, ridge / 2, 0 } } } }
end

-- A silo: a tall steel drum with a domed cap and a ladder.
function farm.silo(fields)
  local h, r = fields.height or 11, fields.radius or 2.2
  local shapes = {
    parts.lathe { profile = { { r, 0 }, { r, h } }, segments = 16, color = palette.chrome, finish = "gloss" },
    parts.lathe { profile = { { r + 0.1, h }, { r * 0.7, h + r * 0.5 }, { 0, h + r * 0.65 } }, segments = 16,
                  color = palette.roof, finish = "gloss" },
  }
  for y = 1, h - 1, 2 do
    shapes[#shapes + 1] = parts.lathe { profile = { { r + 0.03, y - 0.06 }, { r + 0.03, y + 0.06 } }, segments = 16,
                                        color = palette.steel }
  end
  shapes[#shapes + 1] = parts.box { center = { r + 0.15, h / 2, 0 }, size = { 0.1, h, 0.5 }, color = palette.slate }
  return scenery.shaped { name = "Silo", at = fields.at, shapes = shapes,
                          colliders = { { size = { r * 2, h, r * 2 }, center = { 0, h / 2, 0 } } } }
end

-- A stack of round bales, lying along x, in rows.
function farm.bales(fields)
  local shapes, n = {}, fields.count or 3
  for i = 0, n - 1 do
    shapes[#shapes + 1] = parts.lathe { profile = { { 0, -0.6 }, { 0.5, -0.6 }, { 0.6, -0.5 }, { 0.6, 0.5 },
                                                    { 0.5, 0.6 }, { 0, 0.6 } },
                                        segments = 12, color = "E9C46A", rotation = { 0, 0, 90 },
                                        position = { (i - (n - 1) / 2) * 1.25, 0.6, 0 } }
  end
  if n >= 3 then
    shapes[#shapes + 1] = parts.lathe { profile = { { 0, -0.6 }, { 0.5, -0.6 }, { 0.6, -0.5 }, { 0.6, 0.5 },
                                                    { 0.5, 0.6 }, { 0, 0.6 } },
                                        segments = 12, color = parts.shade("E9C46A", 1.08), rotation = { 0, 0, 90 },
                                        position = { 0, 1.65, 0 } }
  end
  return scenery.shaped { name = "Bales", at = fields.at, yaw = fields.yaw, shapes = shapes,
                          colliders = { { size = { n * 1.25, 1.2, 1.2 }, center = { 0, 0.6, 0 } } } }
end

-- A post and rail fence from `from` to `to` ({x, z}).
function farm.fence(fields)
  local l, yaw = scenery.span(fields.from, fields.to)
  local n = math.max(1, math.floor(l / 3 + 0.5))
  local shapes = {
    parts.box { center = { 0, 0.5, l / 2 }, size = { 0.08, 0.12, l }, color = palette.white },
    parts.box { center = { 0, 0.95, l / 2 }, size = { 0.08, 0.12, l }, color = palette.white },
  }
  for i = 0, n do
    shapes[#shapes + 1] = parts.box { center = { 0, 0.6, l * i / n }, size = { 0.14, 1.2, 0.14 },
                                      color = palette.white }
  end
  return scenery.shaped { name = "Fence", at = { fields.from[1], 0, fields.from[2] }, yaw = yaw, shapes = shapes,
                          colliders = { { size = { 0.3, 1.2, l }, center = { 0, 0.6, l / 2 } } } }
end

function farm.place(options)
  local f = options.field
  local at = f.at or { 0, 0, 0 }
  local hx, hz = f.size[1] / 2, f.size[2] / 2
  local field, controller = farm.field { at = at, size = f.size, shape = f.shape }
  local south, east, north = at[3] - hz - 8, at[1] + hx + 9, at[3] + hz
  local children = {
    streets.field { at = { 0, 0, 0 }, color = mix(palette.grass, palette.leaf, 0.25) },
    field,
    streets.road { points = { { -70, south }, { east, south }, { east, north + 14 } }, width = 5,
                   color = farm.track, centre = false },
    farm.barn { at = { east + 14, 0, north + 6 }, yaw = -90 },
    farm.silo { at = { east + 14, 0, north + 18 } },
    farm.bales { at = { east + 6, 0, north + 20 }, count = 3 },
    farm.bales { at = { east + 6, 0, north + 23 }, count = 2, yaw = 10 },
    scenery.borders { from = { -61, -61 }, to = { 61, 71 } },
    farm.fence { from = { -60, -60 }, to = { 60, -60 } }, farm.fence { from = { 60, -60 }, to = { 60, 70 } },
    farm.fence { from = { 60, 70 }, to = { -60, 70 } }, farm.fence { from = { -60, 70 }, to = { -60, -60 } },
    props.tree { at = { at[1] - hx - 16, 0, at[3] } }, props.tree { at = { at[1] - hx - 18, 0, at[3] + 12 } },
    props.tree { at = { at[1] - hx - 15, 0, at[3] - 14 }, kind = "blossom" },
    props.tree { at = { east + 24, 0, south - 6 } }, props.tree { at = { east + 4, 0, north + 34 }, kind = "pine" },
    props.woods { from = { -100, 75 }, to = { 100, 110 }, seed = 31, spacing = 7 },
    props.woods { from = { -110, -70 }, to = { -66, 75 }, seed = 32, spacing = 7 },
    props.woods { from = { 66, -70 }, to = { 110, 75 }, seed = 33, spacing = 7 },
  }
  scenery.join(children, options.extra or {})
  local look = scenery.look { fogColor = "E4EED8", fogStartDistance = 55, fogEndDistance = 125, skyTop = "9FD6F4",
                              skyHorizon = "E8F1DC" }
  return scenery.group { name = "Farm", components = { look }, children = children }, controller
end

-- The camera zones on the two headlands of a field {size, at}: turning north of the field the camera comes round to
-- look south, and turning south of it back to look north, so that the corn ahead of the header stays above the
-- dashboard on every pass.
function farm.headlandCameras(f)
  local at = f.at or { 0, 0, 0 }
  local hz = f.size[2] / 2
  local size = { f.size[1] + 6, 3 }
  return {
    level.cameraZone { name = "NorthHeadland", at = { at[1], 0, at[3] + hz + 9.5 }, size = size, angle = 180,
                       seconds = 2 },
    level.cameraZone { name = "SouthHeadland", at = { at[1], 0, at[3] - hz - 9.5 }, size = size, angle = 0,
                       seconds = 2 },
  }
end

return farm
