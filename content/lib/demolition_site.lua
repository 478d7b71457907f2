-- The demolition site: a fenced yard of packed earth where an old warehouse is coming down. Its west half still
-- stands in broken walls over rubble with an excavator at work on it; scrap cleared out of it waits in the yard for
-- the bulldozer, which pushes it into the scrap bay at the north end, a pen of concrete blocks open to the south.
-- Cabins, skips and the crew stand along the east fence. `demolition.place { extra }` returns the whole site.
--
-- Layout (metres): the gate on the town road at z -34; the yard x -30 to 30, z -32 to 58; the working lane along
-- x = 0 from the gate to the bay, kept clear for 8 m either side from z -20 to 40; the scrap bay's floor x -3.6 to
-- 3.6, z 24 to 30, its back wall at z 30.4; the broken warehouse x -26 to -12, z 6 to 30.
local palette = require "palette"
local placing = require "placing"
local props = require "props"
local scenery = require "scenery"
local site = require "building_site"
local streets = require "streets"

local parts = scenery.parts
local mix = scenery.mix
local demolition = {}

demolition.concrete = mix(palette.steel, palette.white, 0.35)
demolition.brick = mix(palette.brick, site.earth, 0.2)

-- The bay: concrete blocks (1.6 by 0.8 by 0.8 m, two courses) along both sides and the back of a floor `width` by
-- `depth`, open to the south; `at` is the middle of its floor.
function demolition.bay(fields)
  local w, d = fields.width or 7.2, fields.depth or 6
  local shapes, colliders = {}, {}
  local function wall(x0, z0, x1, z1)
    local length = math.max(math.abs(x1 - x0), math.abs(z1 - z0))
    local along = math.abs(x1 - x0) > math.abs(z1 - z0)
    local n = math.floor(length / 1.6 + 0.5)
    for course = 0, 1 do
      for i = 0, n - 1 do
        local t = (i + 0.5 + (course == 1 and 0.25 or 0)) / n
        if t < 1 then
          local x, z = x0 + (x1 - x0) * t, z0 + (z1 - z0) * t
          shapes[#shapes + 1] = parts.box {
            center = { x, 0.4 + course * 0.8, z }, size = along and { 1.56, 0.78, 0.8 } or { 0.8, 0.78, 1.56 },
            bevel = 0.04, color = (i + course) % 3 == 0 and mix(demolition.concrete, palette.slate, 0.12)
                                                       or demolition.concrete,
          }
        end
      end
    end
    colliders[#colliders + 1] = {
      center = { (x0 + x1) / 2, 0.8, (z0 + z1) / 2 },
      size = along and { length + 0.8, 1.6, 0.8 } or { 0.8, 1.6, length + 0.8 },
    }
  end
  wall(-w / 2 - 0.4, -d / 2, -w / 2 - 0.4, d / 2)
  wall(w / 2 + 0.4, -d / 2, w / 2 + 0.4, d / 2)
  wall(-w / 2 - 0.4, d / 2 + 0.4, w / 2 + 0.4, d / 2 + 0.4)
  -- A sign on the back wall, and hazard paint on the front blocks.
  shapes[#shapes + 1] = parts.box { center = { 0, 2.2, d / 2 + 0.42 }, size = { 2.4, 0.7, 0.06 },
                                    color = palette.yellow }
  shapes[#shapes + 1] = parts.box { center = { 0, 2.2, d / 2 + 0.38 }, size = { 2.2, 0.5, 0.04 }, color = palette.ink }
  for _, post in ipairs { -0.9, 0.9 } do
    shapes[#shapes + 1] = parts.box { center = { post, 1.8, d / 2 + 0.45 }, size = { 0.08, 0.6, 0.08 },
                                      color = palette.slate }
  end
  for _, side in ipairs { -1, 1 } do
    for i = 0, 2 do
      shapes[#shapes + 1] = placing.place({ position = { side * (w / 2 + 0.4), 0.4 + i * 0.42, -d / 2 + 0.02 },
                                            rotation = { 0, 0, side * 35 } },
                                          { parts.box { size = { 0.82, 0.16, 0.02 },
                                                        color = i % 2 == 0 and palette.yellow or palette.ink } })
    end
  end
  return scenery.shaped { name = "ScrapBay", at = fields.at, yaw = fields.yaw, shapes = shapes,
                          colliders = colliders }
end

-- What is left of a brick warehouse from `from` to `to` {x, z}: a slab, walls broken off at ragged heights with
-- their window holes, a steel frame standing bare at one end and rubble heaped inside.
function demolition.ruin(fields)
  local x0, z0, x1, z1, cx, cz, w, l = scenery.rect(fields)
  local random = scenery.random(fields.seed or 11)
  local shapes, colliders = {
    parts.box { center = { cx, 0.1, cz }, size = { w, 0.2, l }, color = demolition.concrete },
  }, {}
  local function wall(ax, az, bx, bz)
    local length = math.max(math.abs(bx - ax), math.abs(bz - az))
    local along = math.abs(bx - ax) > math.abs(bz - az)
    local n = math.floor(length / 2)
    for i = 0, n - 1 do
      local t = (i + 0.5) / n
      local h = 1.2 + random() * 4.5
      local x, z = ax + (bx - ax) * t, az + (bz - az) * t
      local color = i % 2 == 0 and demolition.brick or mix(demolition.brick, site.dirt, 0.2)
      shapes[#shapes + 1] = parts.box { center = { x, h / 2 + 0.2, z }, size = along and { 2.02, h, 0.35 }
                                                                             or { 0.35, h, 2.02 }, color = color }
      if h > 3.4 then
        shapes[#shapes + 1] = parts.box { center = { x, 2.6, z }, size = along and { 0.9, 1.1, 0.38 }
                                                                          or { 0.38, 1.1, 0.9 }, color = palette.ink }
      end
    end
    colliders[#colliders + 1] = { center = { (ax + bx) / 2, 1.5, (az + bz) / 2 },
                                  size = along and { length, 3, 0.4 } or { 0.4, 3, length } }
  end
  wall(x0, z0, x1, z0)
  wall(x0, z0, x0, z1)
  wall(x0, z1, x1 - 4, z1)
  -- The bare frame at the east end, where the wall is already down.
  for _, z in ipairs { z0 + 0.3, cz, z1 - 0.3 } do
    shapes[#shapes + 1] = parts.box { center = { x1 - 0.3, 3.2, z }, size = { 0.3, 6.4, 0.3 }, color = palette.slate }
  end
  shapes[#shapes + 1] = parts.box { center = { x1 - 0.3, 6.3, cz }, size = { 0.3, 0.35, l - 0.6 },
                                    color = palette.slate }
  colliders[#colliders + 1] = { center = { x1 - 0.3, 3, cz }, size = { 0.4, 6, l - 0.6 } }
  return scenery.shaped { name = "Ruin", shapes = shapes, colliders = colliders }
end

-- Broken bricks and concrete in a low heap `size` m across.
function demolition.rubble(fields)
  return site.heap { at = fields.at, size = fields.size or 5, color = mix(demolition.brick, demolition.concrete, 0.4) }
end

function demolition.place(options)
  options = options or {}
  local worker = props.worker
  local children = {
    streets.field { at = { 0, 0, 0 }, color = mix(palette.grass, site.earth, 0.3) },
    site.ground { name = "Yard", from = { -32, -34 }, to = { 32, 60 } },
    scenery.borders { from = { -32, -34 }, to = { 32, 60 } },
    site.patches { from = { -30, -32 }, to = { 30, 58 }, seed = 9 },
    site.fence_around { from = { -31, -33 }, to = { 31, 59 }, gate = 10, gateAt = 0 },
    streets.road { points = { { -70, -40 }, { 70, -40 } } },
    streets.road { points = { { 0, -40 }, { 0, 20 } }, color = site.gravel, centre = false, width = 8,
                   ruts = site.ruts, edge = site.weeds },
    demolition.bay { at = { 0, 0, 27 } },
    demolition.ruin { from = { -26, 6 }, to = { -12, 30 } },
    demolition.rubble { at = { -17, 0, 16 }, size = 6 }, demolition.rubble { at = { -21, 0, 24 }, size = 5 },
    demolition.rubble { at = { -12, 0, 36 }, size = 4 },
    site.excavator { at = { -13, 0, 2 }, yaw = -40, color = palette.orange },
    site.skip { at = { 18, 0, 30 }, yaw = 90 }, site.skip { at = { 18, 0, 22 }, yaw = 90, color = palette.teal },
    site.cabin { at = { 22, 0, -22 }, yaw = -90, color = palette.mint, stack = 2 },
    site.cabin { at = { 22, 0, -14 }, yaw = -90 },
    site.unit { at = { 19, 0, -28 } }, site.unit { at = { 20.4, 0, -28 } },
    site.floodlight { at = { 14, 0, 40 }, yaw = -120 }, site.floodlight { at = { -14, 0, -18 }, yaw = 60 },
    site.stack { at = { 17, 0, 8 }, kind = "bricks" }, site.stack { at = { 18.8, 0, 8.4 }, kind = "bricks", yaw = 8 },
    site.stack { at = { -16, 0, 44 }, kind = "pipes" },
    props.sign { at = { 6, 0, -31 }, yaw = 180, text = "!", color = palette.red },
    props.barrier { at = { -6.5, 0, -33 } }, props.barrier { at = { 6.5, 0, -33 } },
    props.cones { from = { -11, 12 }, to = { -11, 30 }, every = 4 },
    worker { at = { 16, 0, -18 }, look = 2, yaw = -100 }, worker { at = { 16.6, 0, -16.6 }, look = 4, yaw = -150 },
    worker { at = { -10.5, 0, -4 }, look = 1, pose = "point", yaw = 150 },
    worker { at = { 14, 0, 16 }, look = 5, pose = "carry", yaw = -60 },
    site.puddle { at = { 9, -8 }, size = 2.4 }, site.puddle { at = { -9, 42 }, size = 2 },
    site.tyre_tracks { points = { { 0, -30 }, { 0.5, -10 }, { -0.5, 10 }, { 0, 22 } }, gauge = 2.0 },
    site.tyre_tracks { points = { { -6, -6 }, { -10, 0 }, { -12, 8 } }, gauge = 2.6 },
    props.woods { from = { -70, -60 }, to = { -40, 100 }, seed = 12, spacing = 6 },
    props.woods { from = { 40, -60 }, to = { 70, 100 }, seed = 13, spacing = 6 },
    props.woods { from = { -40, 68 }, to = { 40, 90 }, seed = 14, spacing = 6 },
  }
  scenery.join(children, options.extra or {})
  local look = scenery.look { fogColor = "EFE3D2", fogStartDistance = 45, fogEndDistance = 110,
                              skyTop = "A8DDF7", skyHorizon = "F1E6D6", ambientGround = { 0.64, 0.55, 0.46 } }
  return scenery.group { name = "DemolitionSite", components = { look }, children = children }
end

return demolition
