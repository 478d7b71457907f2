-- The building site: packed earth inside a site fence, haul roads, a pit with a raised track along its edge and
-- ramps up to it, spoil heaps, a building going up in its scaffold under a tower crane, site cabins, stacks of
-- bricks, pipes, timber and rebar, pallets, puddles and tyre tracks, and the people at work. The pieces take
-- `at`/`from`/`to` like the town's; `site.place { ... }` returns the whole site.
--
-- Layout (metres): the gate on the town road at z -40, the haul road running north along x = 0; the ramp from z 10
-- up to the track at 3 m, the track along the pit's west edge from z 25 to 60 (x -3 to 3), the pit x 3 to 23,
-- z 22 to 62, 4 m deep; the ramp down from z 60 to 75; the tipping area round x 0, z 90, a concrete beam across
-- its end at z 96.6.
local palette = require "palette"
local buildings = require "buildings"
local props = require "props"
local scenery = require "scenery"
local streets = require "streets"

local parts = scenery.parts
local mix = scenery.mix
local site = {}

site.earth = mix("D9B07E", palette.pavement, 0.35) -- packed dry earth
site.dirt = mix(site.earth, palette.wood, 0.45) -- the cut faces of the pit and the heaps' shade side
site.gravel = mix(palette.steel, site.earth, 0.62) -- warm, so that the haul road reads as the site's own
site.ruts = mix(site.gravel, site.dirt, 0.35)
site.weeds = mix(palette.grass, site.earth, 0.3) -- grass coming up where nothing drives

-- Ground ----------------------------------------------------------------------------------------------------------

-- Flat ground of `color` from `from` to `to` {x, z}, its top at `y` (default 0), held by a box collider `depth` deep.
function site.ground(fields)
  local x0, z0, x1, z1 = scenery.rect(fields)
  local top, depth = fields.y or 0, fields.depth or 1
  return scenery.piece {
    name = fields.name or "Ground", shadows = false,
    model = scenery.model { parts.box { center = { (x0 + x1) / 2, top - 0.25, (z0 + z1) / 2 },
                                        size = { x1 - x0, 0.5, z1 - z0 }, color = fields.color or site.earth } },
    colliders = { { size = { x1 - x0, depth, z1 - z0 }, center = { (x0 + x1) / 2, top - depth / 2, (z0 + z1) / 2 } } },
  }
end

-- A pit from `from` to `to` {x, z}, `depth` m deep: a floor and four cut faces in bands of earth. The ground round
-- it must leave its rectangle open (site.place lays its ground that way).
function site.pit(fields)
  local x0, z0, x1, z1, cx, cz, w, l = scenery.rect(fields)
  local d = fields.depth or 4
  local shapes = {
    parts.box { center = { cx, -d - 0.25, cz }, size = { w, 0.5, l }, color = mix(site.dirt, palette.slate, 0.2) },
  }
  local bands = { site.dirt, mix(site.dirt, site.earth, 0.5), mix(site.dirt, palette.brick, 0.25), site.dirt }
  for i, color in ipairs(bands) do
    local top, bottom = -(i - 1) * d / #bands, -i * d / #bands
    local h, y = top - bottom, (top + bottom) / 2
    scenery.join(shapes, {
      parts.box { center = { cx, y, z0 + 0.05 }, size = { w, h, 0.1 }, color = color },
      parts.box { center = { cx, y, z1 - 0.05 }, size = { w, h, 0.1 }, color = color },
      parts.box { center = { x0 + 0.05, y, cz }, size = { 0.1, h, l }, color = color },
      parts.box { center = { x1 - 0.05, y, cz }, size = { 0.1, h, l }, color = color },
    })
  end
  -- Puddles and boulders on the floor.
  local random = scenery.random(fields.seed or 3)
  for _ = 1, math.floor(w * l / 60) do
    local x, z = random(x0 + 2, x1 - 2), random(z0 + 2, z1 - 2)
    if random() < 0.4 then
      shapes[#shapes + 1] = parts.lathe { profile = { { random(1, 2.2), 0 }, { 0, 0.01 } }, segments = 9,
                                          color = mix(palette.sky, palette.steel, 0.4), finish = "gloss",
                                          position = { x, -d + 0.01, z } }
    else
      local r = random(0.4, 0.9)
      shapes[#shapes + 1] = parts.ico { center = { x, -d + r * 0.4, z }, radius = { r, r * 0.7, r }, jitter = 0.12,
                                        seed = math.floor(x * 3), subdivisions = 0,
                                        color = mix(palette.steel, site.dirt, 0.5) }
    end
  end
  return scenery.shaped {
    name = "Pit", shapes = shapes,
    colliders = { { size = { w, 1, l }, center = { cx, -d - 0.5, cz } } },
  }
end

-- A raised track from `from` to `to` {x, z} (running along z), `height` m up (default 3), with sloping sides of
-- earth and a gravel top; its sides drop straight down for physics, so a wheel over the edge falls.
function site.track(fields)
  local _, _, _, _, cx, cz, w, l = scenery.rect(fields)
  local h = fields.height or 3
  local shapes = {
    parts.profile { points = { { -w / 2 - 1.2, 0, 0 }, { w / 2 + 1.2, 0, 0 }, { w / 2, h, 0.2 }, { -w / 2, h, 0.2 } },
                    width = l, position = { cx, 0, cz }, rotation = { 0, 90, 0 }, color = site.dirt },
    parts.box { center = { cx, h + 0.03, cz }, size = { w - 0.2, 0.06, l }, color = site.gravel },
  }
  -- Ruts along the top.
  for _, s in ipairs { -1, 1 } do
    shapes[#shapes + 1] = parts.box { center = { cx + s * 1.1, h + 0.065, cz }, size = { 0.5, 0.01, l - 0.4 },
                                      color = mix(site.gravel, palette.slate, 0.25) }
  end
  return scenery.shaped {
    name = "Track", shapes = shapes,
    colliders = { { size = { w, h, l }, center = { cx, h / 2, cz } } },
  }
end

-- A ramp from `from` {x, z} at the ground to `to` {x, z} at `height` m (default 3), `width` wide (default 6): an
-- earth wedge with a gravel top, held by one tilted box.
function site.ramp(fields)
  local a, b, h, w = fields.from, fields.to, fields.height or 3, fields.width or 6
  local l, yaw = scenery.span(a, b)
  local slope = math.deg(math.atan(h, l))
  local length, thick = math.sqrt(l * l + h * h), 1
  local shapes = {
    parts.profile { points = { { 0, 0, 0 }, { l, 0, 0 }, { l, h, 0 } }, width = w + 2.4, color = site.dirt },
  }
  shapes[2] = parts.box { position = { 0, h / 2 + 0.03, l / 2 }, size = { w - 0.2, 0.06, length },
                          rotation = { -slope, 0, 0 }, color = site.gravel }
  return scenery.shaped {
    name = "Ramp", at = { a[1], 0, a[2] }, yaw = yaw, shapes = shapes,
    colliders = { {
      size = { w, thick, length + 0.6 }, yaw = 0, tilt = -slope,
      center = { 0, h / 2 - thick / 2 * math.cos(math.rad(slope)), l / 2 + thick / 2 * math.sin(math.rad(slope)) },
    } },
  }
end

-- A heap of spoil `size` m across (default 8) and half as high: lumpy earth, lighter on top, held by a sphere.
function site.heap(fields)
  local s = fields.size or 8
  local model = props.shared("heap" .. s .. tostring(fields.color), function()
    local color = fields.color or site.dirt
    return scenery.model {
      parts.ico { center = { 0, 0, 0 }, radius = { s / 2, s * 0.42, s / 2 }, jitter = 0.1, seed = math.floor(s * 7),
                  color = color, top = mix(color, site.earth, 0.7) },
      parts.ico { center = { s * 0.25, s * 0.05, s * 0.2 }, radius = { s * 0.3, s * 0.3, s * 0.3 }, jitter = 0.12,
                  seed = 5, color = color, top = mix(color, site.earth, 0.7) },
    }
  end)
  return object {
    name = "Heap", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    components = { MeshRenderer { model = model, isStatic = true },
                   SphereCollider { radius = s * 0.45, center = { 0, -s * 0.1, 0 } } },
  }
end

-- Worn ground over a rectangle from `from` to `to` {x, z}: darker and lighter patches of earth, tyre marks and
-- scattered stones, by rule from `seed`, so that bare earth reads as a worked site.
function site.patches(fields)
  local random = scenery.random(fields.seed or 2)
  local x0, z0, x1, z1 = scenery.rect(fields)
  local shapes = {}
  local tones = { mix(site.earth, site.dirt, 0.4), mix(site.earth, palette.white, 0.25), site.weeds,
                  mix(site.earth, palette.steel, 0.3) }
  for _ = 1, math.floor((x1 - x0) * (z1 - z0) / 60) do
    local x, z = random(x0, x1), random(z0, z1)
    local inPit = x > site.pitArea.from[1] - 1 and x < site.pitArea.to[1] + 1 and z > site.pitArea.from[2] - 1
      and z < site.pitArea.to[2] + 1
    if not inPit then
      local r = random(1.2, 3.5)
      local points = {}
      for k = 0, 8 do
        local a = k * math.pi / 4.5
        local q = r * random(0.75, 1.15)
        points[#points + 1] = { x + math.cos(a) * q, z + math.sin(a) * q * 0.7 }
      end
      shapes[#shapes + 1] = parts.face { points = points, center = { 0, 0.006 + random() * 0.004, 0 }, facing = "up",
                                         color = tones[math.floor(random(0, #tones)) + 1] }
      if random() < 0.5 then
        shapes[#shapes + 1] = parts.ico { center = { x + r, 0.08, z }, radius = { 0.25, 0.16, 0.25 }, subdivisions = 0,
                                          color = mix(palette.steel, site.dirt, 0.4) }
      end
    end
  end
  return scenery.shaped { name = "Patches", shapes = shapes, shadows = false }
end

-- Fences and works ------------------------------------------------------------------------------------------------

-- A site fence from `from` to `to` {x, z}: mesh panels on concrete feet, a coloured banner every few panels.
function site.fence(fields)
  local a, b = fields.from, fields.to
  local l, yaw = scenery.span(a, b)
  local n = math.max(1, math.floor(l / 3.5 + 0.5))
  local panel = l / n
  local shapes = {}
  local banner = fields.banner or palette.orange
  for i = 0, n - 1 do
    local z = panel * (i + 0.5)
    scenery.join(shapes, {
      parts.box { center = { 0, 0.08, panel * i }, size = { 0.7, 0.16, 0.24 }, color = palette.steel, bevel = 0.04 },
      parts.box { center = { 0, 1.05, panel * i }, size = { 0.06, 2.0, 0.06 }, color = palette.chrome },
      parts.box { center = { 0, 1.98, z }, size = { 0.05, 0.05, panel }, color = palette.chrome },
      parts.box { center = { 0, 0.25, z }, size = { 0.05, 0.05, panel }, color = palette.chrome },
    })
    if i % 2 == 1 then
      shapes[#shapes + 1] = parts.box { center = { 0, 1.1, z }, size = { 0.04, 1.3, panel - 0.3 }, color = banner }
      shapes[#shapes + 1] = parts.box { center = { 0, 1.1, z }, size = { 0.05, 0.18, panel - 0.3 },
          color = palette.white }
    else
      for k = 1, 7 do
        shapes[#shapes + 1] = parts.box { center = { 0, 1.1, panel * i + panel * k / 8 }, size = { 0.02, 1.7, 0.02 },
                                          color = palette.steel }
      end
    end
  end
  shapes[#shapes + 1] = parts.box { center = { 0, 0.08, l }, size = { 0.7, 0.16, 0.24 }, color = palette.steel }
  shapes[#shapes + 1] = parts.box { center = { 0, 1.05, l }, size = { 0.06, 2.0, 0.06 }, color = palette.chrome }
  return scenery.shaped {
    name = "Fence", at = { a[1], 0, a[2] }, yaw = yaw, shapes = shapes,
    colliders = { { size = { 0.3, 2, l }, center = { 0, 1, l / 2 } } },
  }
end

-- A fence round a rectangle from `from` to `to`, with a gap `gate` m wide (default 10) in its south side at x
-- `gateAt` (default the middle).
function site.fence_around(fields)
  local x0, z0, x1, z1 = scenery.rect(fields)
  local g, gx = (fields.gate or 10) / 2, fields.gateAt or (x0 + x1) / 2
  return scenery.group { name = "SiteFence", children = {
    site.fence { from = { x0, z0 }, to = { gx - g, z0 } }, site.fence { from = { gx + g, z0 }, to = { x1, z0 } },
    site.fence { from = { x1, z0 }, to = { x1, z1 } }, site.fence { from = { x1, z1 }, to = { x0, z1 } },
    site.fence { from = { x0, z1 }, to = { x0, z0 } },
  } }
end

-- A site cabin, 6 by 2.5 m, its door and windows on its front (+z); `stack = 2` puts a second on top with stairs.
function site.cabin(fields)
  local color = fields.color or palette.blue
  local function cabin(y)
    local g = {
      parts.box { center = { 0, y + 1.3, 0 }, size = { 6, 2.6, 2.5 }, color = color, bevel = 0.06 },
      parts.box { center = { 0, y + 2.62, 0 }, size = { 6.1, 0.08, 2.6 }, color = palette.white },
      parts.box { center = { 0, y + 0.08, 0 }, size = { 6.1, 0.16, 2.6 }, color = palette.slate },
      parts.box { center = { -2.1, y + 1.05, 1.26 }, size = { 0.9, 2, 0.04 }, color = palette.white },
    }
    for _, x in ipairs { -0.6, 1.4 } do
      scenery.join(g, buildings.window { at = { x, y + 1.5, 1.25 }, width = 1.2, height = 0.8 })
    end
    return g
  end
  local shapes = cabin(0)
  local h = 2.6
  if fields.stack == 2 then
    scenery.join(shapes, cabin(2.66))
    h = 5.3
    for k = 0, 6 do
      shapes[#shapes + 1] = parts.box { center = { 3.5, 0.2 + k * 0.38, 0.9 - k * 0.3 }, size = { 1, 0.06, 0.32 },
                                        color = palette.steel }
    end
    shapes[#shapes + 1] = parts.tube { path = { { 4, 0.9, 1.1 }, { 4, 3.6, -1 }, { 4, 3.6, -1.25 } }, radius = 0.04,
                                       color = palette.yellow }
  end
  shapes[#shapes + 1] = parts.shadow { width = 6, length = 2.5, softness = 0.8 }
  return scenery.shaped { name = "Cabin", at = fields.at, yaw = fields.yaw, shapes = shapes,
                          colliders = { { size = { 6.2, h, 2.7 }, center = { 0, h / 2, 0 } } } }
end

-- A portable toilet, a water tank on legs or a generator (`kind` "toilet", "tank" or "generator"): the small
-- things that stand round site cabins.
function site.unit(fields)
  local kind = fields.kind or "toilet"
  local model = props.shared("unit" .. kind, function()
    if kind == "tank" then
      return scenery.model {
        parts.box { center = { 0, 0.6, 0 }, size = { 1.6, 1.2, 1.6 }, color = palette.steel },
        parts.lathe { profile = { { 0.9, 1.2 }, { 0.9, 2.6 }, { 0.6, 2.9 }, { 0, 2.95 } }, segments = 10,
                      color = palette.white, position = { 0, 0, 0 } },
        parts.shadow { width = 1.6, length = 1.6 },
      }
    elseif kind == "generator" then
      return scenery.model {
        parts.box { center = { 0, 0.7, 0 }, size = { 1.3, 1.3, 2.4 }, color = palette.leaf, bevel = 0.1 },
        parts.box { center = { 0, 1.38, 0.3 }, size = { 0.9, 0.06, 1 }, color = palette.slate },
        parts.tube { path = { { 0.4, 1.3, -0.8 }, { 0.4, 1.9, -0.8 } }, radius = 0.08, color = palette.ink },
        parts.box { center = { 0.66, 0.8, 0.4 }, size = { 0.02, 0.5, 0.8 }, color = palette.slate },
        parts.shadow { width = 1.3, length = 2.4 },
      }
    end
    return scenery.model {
      parts.box { center = { 0, 1.15, 0 }, size = { 1.2, 2.3, 1.2 }, color = palette.teal, bevel = 0.08 },
      parts.box { center = { 0, 2.35, 0 }, size = { 1.3, 0.12, 1.3 }, color = palette.white, bevel = 0.04 },
      parts.box { center = { 0, 1.1, 0.61 }, size = { 0.8, 1.9, 0.04 }, color = parts.shade(palette.teal, 0.85) },
      parts.box { center = { 0.25, 1.8, 0.64 }, size = { 0.2, 0.08, 0.02 }, color = palette.red },
      parts.shadow { width = 1.2, length = 1.2 },
    }
  end)
  local size = kind == "tank" and { 1.8, 3, 1.8 } or kind == "generator" and { 1.3, 1.4, 2.4 } or { 1.2, 2.4, 1.2 }
  return scenery.standing("Unit", fields, model, size)
end

-- A building going up: a concrete frame of `floors` slabs on columns (the top one unfinished), a scaffold with
-- orange boards along its front, and a heap of blocks; `width` by `depth` m, front at +z.
function site.frame(fields)
  local w, d, floors = fields.width or 16, fields.depth or 10, fields.floors or 3
  local concrete = mix(palette.steel, palette.white, 0.35)
  local shapes = { parts.shadow { width = w, length = d, softness = 1.2, opacity = 0.3 } }
  for f = 0, floors do
    local y = f * 3
    shapes[#shapes + 1] = parts.box { center = { 0, y + 0.15, 0 }, size = { w, 0.3, d }, color = concrete }
    if f < floors then
      for i = 0, 4 do
        for k = 0, 2 do
          local x, z = -w / 2 + 0.3 + i * (w - 0.6) / 4, -d / 2 + 0.3 + k * (d - 0.6) / 2
          shapes[#shapes + 1] = parts.box { center = { x, y + 1.65, z }, size = { 0.4, 2.7, 0.4 }, color = concrete }
        end
      end
    end
  end
  -- A half-built wall of blocks on the first floor.
  shapes[#shapes + 1] = parts.box { center = { -w / 4, 3.3 + 0.6, -d / 2 + 0.3 }, size = { w / 2, 1.2, 0.3 },
                                    color = mix(palette.pavement, palette.steel, 0.3) }
  -- The scaffold along the front.
  local front = d / 2 + 1
  for i = 0, 6 do
    local tall = floors * 3 + 1
    shapes[#shapes + 1] = parts.box { center = { -w / 2 + i * w / 6, tall / 2, front }, size = { 0.08, tall, 0.08 },
                                      color = palette.chrome }
  end
  for f = 1, floors do
    shapes[#shapes + 1] = parts.box { center = { 0, f * 3 - 0.05, front }, size = { w + 0.2, 0.08, 0.9 },
                                      color = palette.orange }
    shapes[#shapes + 1] = parts.box { center = { 0, f * 3 + 1, front + 0.45 }, size = { w, 0.06, 0.06 },
                                      color = palette.yellow }
  end
  return scenery.shaped {
    name = "Frame", at = fields.at, yaw = fields.yaw, shapes = shapes,
    colliders = { { size = { w, floors * 3 + 0.3, d }, center = { 0, (floors * 3 + 0.3) / 2, 0 } },
                  { size = { w, floors * 3, 1 }, center = { 0, floors * 1.5, front } } },
  }
end

-- A pallet of bricks, a stack of pipes or a pile of timber: `kind` "bricks", "pipes" or "timber".
function site.stack(fields)
  local kind = fields.kind or "bricks"
  local model = props.shared("stack" .. kind, function()
    local wood = parts.shade(palette.wood, 1.2)
    local g = { parts.box { center = { 0, 0.08, 0 }, size = { 1.3, 0.16, 1.1 }, color = wood } }
    if kind == "bricks" then
      for k = 0, 2 do
        g[#g + 1] = parts.box { center = { 0, 0.36 + k * 0.38, 0 }, size = { 1.2, 0.36, 1.0 },
                                color = parts.shade(palette.brick, 1 - k * 0.04) }
      end
      g[#g + 1] = parts.box { center = { 0, 1.3, 0 }, size = { 1.22, 0.05, 1.02 }, color = palette.white }
    elseif kind == "pipes" then
      g = {}
      for row = 0, 2 do
        for i = 0, 3 - row do
          g[#g + 1] = parts.lathe { profile = { { 0.3, -2 }, { 0.3, 2 }, { 0.2, 2 }, { 0.2, -2 } }, segments = 8,
                                    color = row % 2 == 0 and palette.orange or palette.teal,
                                    position = { (i - (3 - row) / 2) * 0.62, 0.3 + row * 0.54, 0 },
                                    rotation = { 90, 0, 0 } }
        end
      end
    else
      for k = 0, 4 do
        g[#g + 1] = parts.box { center = { 0, 0.26 + k * 0.2, 0 }, size = { 1.2, 0.18, 3.6 },
            color = parts.shade(wood, 1 - k * 0.05) }
      end
    end
    return scenery.model(g)
  end)
  local size = kind == "pipes" and { 2.6, 1.6, 4 } or kind == "timber" and { 1.3, 1.3, 3.6 } or { 1.3, 1.4, 1.1 }
  return scenery.standing("Stack", fields, model, size)
end

-- A skip half full of rubble, of `color`.
function site.skip(fields)
  local color = fields.color or palette.yellow
  local model = props.shared("skip" .. color, function()
    return scenery.model {
      parts.profile { points = { { -2, 0, 0 }, { 2, 0, 0 }, { 2.6, 1.5, 0 }, { -2.6, 1.5, 0 } }, width = 1.9,
                      color = color, bevel = 0.05 },
      parts.box { center = { 0, 1.25, 0 }, size = { 4.4, 0.2, 1.6 }, color = mix(palette.steel, site.dirt, 0.5) },
      parts.ico { center = { 0.6, 1.35, 0 }, radius = { 1.2, 0.4, 0.6 }, jitter = 0.15, seed = 2, subdivisions = 0,
                  color = mix(palette.brick, palette.steel, 0.4) },
      parts.shadow { width = 4, length = 1.9 },
    }
  end)
  return scenery.standing("Skip", fields, model, { 4.6, 1.5, 1.9 })
end

-- A tall floodlight mast with four lamps.
function site.floodlight(fields)
  local model = props.shared("floodlight", function()
    local g = {
      parts.box { center = { 0, 0.2, 0 }, size = { 1, 0.4, 1 }, color = palette.steel },
      parts.tube { path = { { 0, 0, 0 }, { 0, 9, 0 } }, radius = 0.12, color = palette.slate },
      parts.box { center = { 0, 9.1, 0 }, size = { 2.2, 0.15, 0.3 }, color = palette.slate },
    }
    for i = 0, 3 do
      g[#g + 1] = parts.box { center = { -0.8 + i * 0.53, 9.4, 0.05 }, size = { 0.45, 0.4, 0.2 },
          color = palette.slate }
      g[#g + 1] = parts.box { center = { -0.8 + i * 0.53, 9.4, 0.16 }, size = { 0.36, 0.3, 0.04 }, color = palette.lamp,
                              finish = "glow" }
    end
    return scenery.model(g)
  end)
  return scenery.standing("Floodlight", fields, model, { 1, 9, 1 })
end

-- An excavator parked on its tracks, facing +z, its arm reaching forward and its bucket down.
function site.excavator(fields)
  local color = fields.color or palette.yellow
  local model = props.shared("excavator" .. color, function()
    local g = { parts.shadow { width = 2.6, length = 3.6 } }
    for _, s in ipairs { -1, 1 } do
      g[#g + 1] = parts.profile {
        points = { { -1.8, 0, 0.4 }, { 1.8, 0, 0.4 }, { 1.8, 0.8, 0.4 }, { -1.8, 0.8, 0.4 } }, width = 0.7,
        offset = 0, position = { s * 1.05, 0, 0 }, color = palette.slate, bevel = 0.04,
      }
    end
    scenery.join(g, {
      parts.box { center = { 0, 1.05, -0.2 }, size = { 2.4, 0.5, 2.6 }, color = palette.slate },
      parts.box { center = { 0, 1.65, -0.4 }, size = { 2.5, 0.8, 2.8 }, color = color, bevel = 0.12 },
      parts.box { center = { 0, 1.7, -1.9 }, size = { 2.4, 0.9, 0.6 }, color = palette.slate, bevel = 0.1 },
      parts.box { center = { -0.6, 2.65, 0.3 }, size = { 1, 1.3, 1.3 }, color = color, bevel = 0.1 },
      parts.box { center = { -0.6, 2.7, 0.96 }, size = { 0.84, 0.9, 0.04 }, color = palette.glass, finish = "glass" },
      parts.box { center = { -1.11, 2.7, 0.3 }, size = { 0.04, 0.9, 1.1 }, color = palette.glass, finish = "glass" },
      parts.box { center = { 0.5, 2.9, 1.6 }, size = { 0.45, 0.5, 3 }, color = color, rotation = { -30, 0, 0 } },
      parts.box { center = { 0.5, 2.6, 3.45 }, size = { 0.4, 0.45, 2.3 }, color = color, rotation = { 55, 0, 0 } },
      parts.box { center = { 0.5, 0.5, 4.1 }, size = { 0.9, 0.7, 0.6 }, color = palette.slate, bevel = 0.08 },
      parts.box { center = { 0.5, 2.2, -1.3 }, size = { 0.3, 0.6, 0.3 }, color = palette.ink },
      parts.ico { center = { -0.6, 3.4, 0.3 }, radius = { 0.12, 0.1, 0.12 }, subdivisions = 0, color = palette.orange,
                  finish = "glow" },
    })
    return scenery.model(g)
  end)
  return scenery.piece { name = "Excavator", at = fields.at, yaw = fields.yaw, model = model,
                         colliders = { { size = { 2.8, 3.2, 3.8 }, center = { 0, 1.6, -0.2 } },
                                       { size = { 1, 1, 1 }, center = { 0.5, 0.5, 4.1 } } } }
end

-- A line of water-filled plastic barriers from `from` to `to` {x, z}: 1.2 m blocks, red and white in turn, that
-- mark off a haul road's edge. Held by one box along the line.
function site.barriers(fields)
  local length, yaw, middle = scenery.span(fields.from, fields.to)
  local n = math.max(1, math.floor(length / 1.2 + 0.5))
  local l = length / n
  local shapes = {}
  for i = 0, n - 1 do
    local z = -length / 2 + l * (i + 0.5)
    shapes[#shapes + 1] = parts.profile {
      points = { { -0.3, 0, 0 }, { 0.3, 0, 0 }, { 0.14, 0.8, 0.05 }, { -0.14, 0.8, 0.05 } }, width = l - 0.06,
      position = { 0, 0, z }, rotation = { 0, 90, 0 }, color = i % 2 == 0 and palette.red or palette.white,
    }
  end
  return scenery.shaped { name = "Barriers", at = { middle[1], 0, middle[2] }, yaw = yaw, shapes = shapes,
                          colliders = { { size = { 0.6, 0.8, length }, center = { 0, 0.4, 0 } } } }
end

-- A bundle of reinforcing bars on two timber bearers, 6 m along z, rusty brown.
function site.rebar(fields)
  local model = props.shared("rebar", function()
    local rust = mix(palette.brick, palette.slate, 0.35)
    local g = { parts.shadow { width = 1.1, length = 6, softness = 0.5, opacity = 0.25 } }
    for _, z in ipairs { -2, 2 } do
      g[#g + 1] = parts.box { center = { 0, 0.06, z }, size = { 1.2, 0.12, 0.14 }, color = parts.shade(palette.wood,
          1.1) }
    end
    for layer = 0, 2 do
      for i = 0, 5 - layer do
        g[#g + 1] = parts.box { center = { (i - (5 - layer) / 2) * 0.16, 0.15 + layer * 0.06, 0 },
                                size = { 0.05, 0.05, 6 }, color = parts.shade(rust, 1 - (i % 2) * 0.12) }
      end
    end
    return scenery.model(g)
  end)
  return scenery.standing("Rebar", fields, model, { 1.2, 0.3, 6 })
end

-- Tyre tracks across bare earth along `points` {x, z}: two darker bands `gauge` m apart (default 2.2), as a
-- loaded truck leaves them where it turned off the haul road.
function site.tyre_tracks(fields)
  local gauge, color = (fields.gauge or 2.2) / 2, fields.color or mix(site.earth, site.dirt, 0.55)
  local shapes = {}
  for i = 1, #fields.points - 1 do
    local length, yaw, middle = scenery.span(fields.points[i], fields.points[i + 1])
    local a = math.rad(yaw)
    for _, side in ipairs { -gauge, gauge } do
      local x, z = middle[1] + side * math.cos(a), middle[2] - side * math.sin(a)
      shapes[#shapes + 1] = parts.box { position = { x, 0.012, z },
                                        size = { 0.5, 0.004, length + 0.4 }, rotation = { 0, yaw, 0 }, color = color }
    end
  end
  return scenery.shaped { name = "TyreTracks", shapes = shapes, shadows = false }
end

-- A puddle of rain on the earth `at` {x, z}, `size` m across (default 2.5), glossy, with a darker wet rim; `y`
-- lifts it onto a road (0.03 for a haul road).
function site.puddle(fields)
  local s, p, y = (fields.size or 2.5) / 2, fields.at, fields.y or 0
  local random = scenery.random(math.floor(p[1] * 13 + p[2] * 7))
  local rim, water = {}, {}
  for k = 0, 9 do
    local a, q = k * math.pi / 5, random(0.8, 1.15)
    rim[#rim + 1] = { p[1] + math.cos(a) * s * q * 1.25, p[2] + math.sin(a) * s * q * 0.9 }
    water[#water + 1] = { p[1] + math.cos(a) * s * q, p[2] + math.sin(a) * s * q * 0.65 }
  end
  return scenery.shaped { name = "Puddle", shadows = false, shapes = {
    parts.face { points = rim, center = { 0, y + 0.009, 0 }, facing = "up",
                 color = mix(site.dirt, palette.slate, 0.3) },
    parts.face { points = water, center = { 0, y + 0.014, 0 }, facing = "up",
                 color = mix(palette.sky, palette.steel, 0.35),
                 finish = "gloss" },
  } }
end

-- A tower crane standing `height` m tall (default 30): a lattice mast on a concrete base, a jib reaching 32 m along
-- +z with a trolley and a hook holding a bundle of bars, a counter-jib with its weights, and the driver's cab at the
-- top. Only its base is held; a place keeps the jib clear of the camera's line to the routes.
function site.tower_crane(fields)
  local h = fields.height or 30
  local model = props.shared("towercrane" .. h, function()
    local yellow, w = palette.yellow, 1.6
    local g = {
      parts.box { center = { 0, 0.4, 0 }, size = { 4, 0.8, 4 }, color = mix(palette.steel, palette.white, 0.35) },
      parts.shadow { width = 4, length = 4, opacity = 0.3 },
    }
    for _, x in ipairs { -w / 2, w / 2 } do
      for _, z in ipairs { -w / 2, w / 2 } do
        g[#g + 1] = parts.box { center = { x, h / 2, z }, size = { 0.16, h, 0.16 }, color = yellow }
      end
    end
    -- Cross bracing on each face of the mast, one diagonal a storey.
    for y = 0.8, h - 3, 3 do
      for _, s in ipairs { -1, 1 } do
        scenery.join(g, {
          parts.box { position = { 0, y + 1.5, s * w / 2 }, size = { 0.08, 3.4, 0.08 }, rotation = { 0, 0, s * 28 },
                      color = yellow },
          parts.box { position = { s * w / 2, y + 1.5, 0 }, size = { 0.08, 3.4, 0.08 }, rotation = { s * 28, 0, 0 },
                      color = yellow },
          parts.box { center = { 0, y, s * w / 2 }, size = { w, 0.08, 0.08 }, color = yellow },
          parts.box { center = { s * w / 2, y, 0 }, size = { 0.08, 0.08, w }, color = yellow },
        })
      end
    end
    local top = h + 0.5
    scenery.join(g, {
      parts.box { center = { 0, top, 0 }, size = { 2.2, 1, 2.2 }, color = palette.slate },
      parts.box { center = { 1.5, top + 0.2, 1.2 }, size = { 1.4, 1.6, 1.6 }, color = palette.white, bevel = 0.08 },
      parts.box { center = { 1.5, top + 0.35, 2.01 }, size = { 1.2, 0.9, 0.04 }, color = palette.glass,
                  finish = "glass" },
      parts.box { center = { 0, top + 1.6, 0 }, size = { 0.5, 3.2, 0.5 }, color = yellow },
      -- The jib, a triangle of chords with rungs, and the counter-jib behind.
      parts.box { center = { 0.6, top + 0.8, 16 }, size = { 0.14, 0.14, 32 }, color = yellow },
      parts.box { center = { -0.6, top + 0.8, 16 }, size = { 0.14, 0.14, 32 }, color = yellow },
      parts.box { center = { 0, top + 2, 15 }, size = { 0.14, 0.14, 30 }, color = yellow },
      parts.box { center = { 0, top + 0.8, -5 }, size = { 1.4, 0.3, 10 }, color = yellow },
      parts.box { center = { 0, top + 0.2, -8.5 }, size = { 1.6, 1.8, 2.4 }, color = mix(palette.steel, palette.white,
          0.3) },
      parts.tube { path = { { 0, top + 3.2, 0 }, { 0, top + 2, 28 } }, radius = 0.04, color = palette.ink },
      parts.tube { path = { { 0, top + 3.2, 0 }, { 0, top + 0.9, -9 } }, radius = 0.04, color = palette.ink },
      parts.box { center = { 0, top + 0.5, 20 }, size = { 1.4, 0.4, 1 }, color = palette.slate },
      parts.tube { path = { { 0, top + 0.3, 20 }, { 0, 8, 20 } }, radius = 0.03, color = palette.ink },
      parts.box { center = { 0, 7.8, 20 }, size = { 0.5, 0.3, 0.3 }, color = palette.orange },
      parts.box { center = { 0, 7.2, 20 }, size = { 0.6, 0.4, 4 }, color = mix(palette.brick, palette.slate, 0.35) },
      parts.ico { center = { 0, top + 3.3, 0 }, radius = { 0.15, 0.15, 0.15 }, subdivisions = 0, color = palette.red,
                  finish = "glow" },
    })
    for z = 2, 30, 2 do
      g[#g + 1] = parts.box { center = { 0, top + 0.8, z }, size = { 1.3, 0.08, 0.08 }, color = yellow }
      g[#g + 1] = parts.box { center = { 0.3, top + 1.4, z }, size = { 0.06, 1.4, 0.06 }, color = yellow,
                              rotation = { 0, 0, 26 } }
      g[#g + 1] = parts.box { center = { -0.3, top + 1.4, z }, size = { 0.06, 1.4, 0.06 }, color = yellow,
                              rotation = { 0, 0, -26 } }
    end
    return scenery.model(g)
  end)
  return scenery.piece { name = "TowerCrane", at = fields.at, yaw = fields.yaw, model = model,
                         colliders = { { size = { 4, 0.8, 4 }, center = { 0, 0.4, 0 } },
                                       { size = { 1.8, h, 1.8 }, center = { 0, h / 2, 0 } } } }
end

-- The site -----------------------------------------------------------------------------------------------------------

site.pitArea = { from = { 3, 22 }, to = { 23, 62 }, depth = 4 }

-- The whole site. `options.extra` adds a level's own pieces.
function site.place(options)
  options = options or {}
  local p = site.pitArea
  local x0, z0, x1, z1 = p.from[1], p.from[2], p.to[1], p.to[2]
  local children = {
    streets.field { at = { 0, 0, 0 }, color = mix(palette.grass, site.earth, 0.3), hole = p },
    site.patches { from = { -36, -38 }, to = { 46, 106 }, seed = 4 },
    scenery.borders { from = { -40, -45 }, to = { 50, 110 } },
    -- Earth all round the pit, which stays open.
    site.ground { name = "West", from = { -40, -45 }, to = { x0, 110 } },
    site.ground { name = "East", from = { x1, -45 }, to = { 50, 110 } },
    site.ground { name = "South", from = { x0, -45 }, to = { x1, z0 } },
    site.ground { name = "North", from = { x0, z1 }, to = { x1, 110 } },
    site.pit { from = p.from, to = p.to, depth = p.depth },
    -- The haul road: up the ramp, along the track by the pit's edge, down to the tipping area.
    site.ramp { from = { 0, 10 }, to = { 0, 25 }, height = 3 },
    site.track { from = { -3, 25 }, to = { 3, 60 }, height = 3 },
    site.ramp { from = { 0, 75 }, to = { 0, 60 }, height = 3 },
    streets.road { points = { { 0, -60 }, { 0, 10 } }, color = site.gravel, centre = false, ruts = site.ruts,
                   edge = site.weeds },
    streets.road { points = { { 0, 75 }, { 0, 96 } }, color = site.gravel, centre = false, width = 10,
                   ruts = site.ruts, edge = site.weeds },
    -- A concrete beam at the tipping edge stops the wheels where the load should drop.
    scenery.shaped { name = "TippingBeam", shapes = {
      parts.box { center = { 0, 0.3, 96.6 }, size = { 10, 0.6, 0.6 }, color = mix(palette.steel, palette.white, 0.3) },
      parts.box { center = { 0, 0.61, 96.6 }, size = { 9.6, 0.02, 0.3 }, color = palette.yellow },
    }, colliders = { { size = { 10, 0.6, 0.6 }, center = { 0, 0.3, 96.6 } } } },
    site.fence_around { from = { -38, -40 }, to = { 48, 108 }, gate = 10, gateAt = 0 },
    -- A town road outside the gate.
    streets.road { points = { { -80, -48 }, { 90, -48 } } },
  }
  scenery.join(children, {
    site.frame { at = { -20, 0, 40 }, yaw = 90, width = 18, depth = 11, floors = 3 },
    site.excavator { at = { 14, -4, 50 }, yaw = 200 }, site.excavator { at = { 28, 0, 30 }, yaw = -80 },
    site.excavator { at = { -14, 0, 78 }, yaw = 150, color = palette.orange },
    site.cabin { at = { -12, 0, -30 }, stack = 2 }, site.cabin { at = { -19, 0, -30 }, color = palette.teal },
    site.cabin { at = { -26, 0, -30 }, color = palette.blue, stack = 2 },
    site.unit { at = { -8, 0, -28 } }, site.unit { at = { -6.6, 0, -28 }, yaw = 10 },
    site.unit { at = { -9, 0, -23 }, kind = "tank" }, site.unit { at = { -20, 0, -25 }, kind = "generator", yaw = 90 },
    props.parked_car { at = { -17, 0, -37 }, yaw = 90, color = palette.white, roof = palette.orange },
    props.barrier { at = { -6.5, 0, -40 } }, props.barrier { at = { 6.5, 0, -40 } },
    site.heap { at = { 9, 0, 4 }, size = 4, color = mix(site.earth, palette.yellow, 0.35) },
    site.stack { at = { 8, 0, -24 }, kind = "timber", yaw = 5 }, site.stack { at = { 8.2, 0, -20 }, kind = "pipes" },
    site.heap { at = { 30, 0, 90 }, size = 11 }, site.heap { at = { 38, 0, 78 }, size = 8 },
    site.heap { at = { -16, 0, 92 }, size = 9, color = mix(site.dirt, palette.steel, 0.35) },
    site.heap { at = { 33, 0, 12 }, size = 7 }, site.heap { at = { -28, 0, 66 }, size = 6 },
    site.stack { at = { -8, 0, 20 }, kind = "bricks" }, site.stack { at = { -9.6, 0, 20 }, kind = "bricks" },
    site.stack { at = { -8.8, 0, 22 }, kind = "bricks", yaw = 10 },
    site.stack { at = { -10, 0, 55 }, kind = "pipes" }, site.stack { at = { -8, 0, 70 }, kind = "timber", yaw = 20 },
    site.skip { at = { 9, 0, -10 }, yaw = 90 }, site.skip { at = { -9, 0, 6 }, yaw = 80, color = palette.orange },
    site.floodlight { at = { -6, 0, 28 }, yaw = 90 }, site.floodlight { at = { 27, 0, 40 }, yaw = -90 },
    site.floodlight { at = { 6, 0, -20 } },
    props.barrier { at = { 4, 0, 16 }, yaw = 90 }, props.barrier { at = { 26, 0, 64 } },
    props.cones { from = { -4.2, -30 }, to = { -4.2, 6 }, every = 4 },
    props.cones { from = { 4.2, -30 }, to = { 4.2, 6 }, every = 4 },
    props.sign { at = { 5.5, 0, -36 }, yaw = 180, text = "SITE", color = palette.orange },
    props.woods { from = { -70, -80 }, to = { -48, 130 }, seed = 5, spacing = 6 },
    props.woods { from = { 58, -80 }, to = { 80, 130 }, seed = 6, spacing = 6 },
    props.woods { from = { -44, 116 }, to = { 54, 128 }, seed = 7, spacing = 6 },
  })
  -- The yard beside the haul road: goods waiting, the people at work, the crane over the frame, wet and worn earth.
  local worker = props.worker
  scenery.join(children, {
    site.fence { from = { -14, -20 }, to = { -14, 14 }, banner = palette.blue },
    site.barriers { from = { -5.6, -37 }, to = { -5.6, -31 } },
    site.barriers { from = { 5.6, -37 }, to = { 5.6, -31 } },
    site.barriers { from = { 5.6, 80 }, to = { 5.6, 86 } },
    site.fence { from = { 14, -34 }, to = { 14, -2 }, banner = palette.teal },
    site.tower_crane { at = { -25, 0, 4 }, height = 28 },
    props.pallet { at = { -7.2, 0, -16 }, kind = "sacks" }, props.pallet { at = { -7.2, 0, -14.6 }, kind = "sacks" },
    props.pallet { at = { -8.6, 0, -15.4 }, yaw = 8 }, props.pallet { at = { -8.4, 0, -12.6 }, kind = "boxes" },
    site.rebar { at = { -9.5, 0, -5 }, yaw = 4 }, site.rebar { at = { -11, 0, -4.6 }, yaw = -3 },
    worker { at = { -7.2, 0, -9 }, look = 3, pose = "carry", yaw = 170 },
    worker { at = { -7.8, 0, -24.5 }, look = 2, yaw = 120 }, worker { at = { -10.6, 0, -26.4 }, look = 5, yaw = -40 },
    site.puddle { at = { -6.6, -1.5 }, size = 2.2 }, site.puddle { at = { 6.8, -5 }, size = 3 },
    site.puddle { at = { 2.6, -21 }, size = 1.8, y = 0.03 }, site.puddle { at = { -2.8, -7 }, size = 1.5, y = 0.03 },
    site.puddle { at = { 3, 84 }, size = 2, y = 0.03 },
    props.pallet { at = { 7, 0, -14.5 }, kind = "drums", color = palette.red },
    props.pallet { at = { 7.4, 0, -13 }, kind = "drums", color = palette.blue },
    worker { at = { 6.3, 0, -11.2 }, look = 1, pose = "point", yaw = -100 },
    site.unit { at = { 12, 0, -31 }, yaw = -90 }, site.unit { at = { 12, 0, -29.6 }, yaw = -90 },
    site.unit { at = { 12, 0, -28.2 }, yaw = -90 },
    site.cabin { at = { 11.5, 0, -22 }, yaw = -90, color = palette.mint },
    -- The site office's front: tubs of flowers, a tree in a planter, a bench, and the people on their break.
    props.flowers { at = { -10.5, 0, -28.4 }, yaw = 0, color = palette.red },
    props.flowers { at = { -17.6, 0, -28.4 }, yaw = 0, color = palette.yellow },
    props.planter { at = { -30, 0, -26 } }, props.bench { at = { -16.5, 0, -26.2 }, yaw = 180 },
    worker { at = { -16, 0, -24.8 }, look = 4, yaw = 200 }, worker { at = { -17.4, 0, -24.6 }, look = 6,
        yaw = 150 },
    props.tree { at = { -33, 0, -35 }, size = 1.1 }, props.tree { at = { -30, 0, -37.5 }, kind = "blossom" },
    props.tree { at = { 19, 0, -37 } }, props.bush { at = { 17, 0, -38 }, flowers = palette.yellow },
    props.bush { at = { 22, 0, -36.5 }, flowers = palette.white },
    worker { at = { 7.4, 0, -30 }, look = 3, pose = "point", yaw = -90 },
    site.tyre_tracks { points = { { 3, -16 }, { 6, -12 }, { 8, -11 } } },
    site.tyre_tracks { points = { { -3, 0 }, { -6, 4 }, { -8, 6 } } },
    site.tyre_tracks { points = { { 4, 12 }, { 10, 12 }, { 26, 16 }, { 32, 12 } }, gauge = 2.6 },
    -- Along the track and the frame.
    site.puddle { at = { -7, 14 }, size = 2.6 }, props.pallet { at = { -10.4, 0, 36 }, kind = "boxes" },
    props.pallet { at = { -10.6, 0, 37.5 }, kind = "sacks" }, props.pallet { at = { -9.8, 0, 38.8 }, high = 7 },
    worker { at = { -12, 0, 33 }, look = 4, yaw = 80 }, worker { at = { -11.8, 0, 45 }, look = 6, pose = "carry",
        yaw = 190 },
    site.rebar { at = { -9.8, 0, 49 } }, site.unit { at = { -9.2, 0, 61 } }, site.unit { at = { -9.2, 0, 62.4 } },
    props.pallet { at = { 25.5, 0, 20 }, kind = "drums", color = palette.yellow },
    worker { at = { 25, 0, 24 }, look = 2, yaw = -70 }, site.stack { at = { 26.5, 0, 52 }, kind = "pipes" },
    -- The pit is fenced off on every side but the track's.
    site.fence { from = { 4.6, 21.4 }, to = { 23.6, 21.4 } }, site.fence { from = { 23.6, 21.4 }, to = { 23.6, 62.6 } },
    site.fence { from = { 23.6, 62.6 }, to = { 4.6, 62.6 }, banner = palette.blue },
    -- Down in the pit, the footings under way, clear of where a truck off the track's edge would land.
    site.excavator { at = { 17, -4, 32 }, yaw = 70, color = palette.orange },
    worker { at = { 6.5, -4, 29 }, look = 3, yaw = 40 }, worker { at = { 15.5, -4, 47 }, look = 5, pose = "point",
        yaw = -30 },
    site.rebar { at = { 8, -4, 50 }, yaw = 80 }, site.rebar { at = { 8.4, -4, 51.5 }, yaw = 84 },
    props.pallet { at = { 5.6, -4, 56 }, kind = "sacks" }, props.pallet { at = { 5.6, -4, 57.4 }, kind = "sacks" },
    site.stack { at = { 18, -4, 27 }, kind = "pipes", yaw = 90 },
    -- Past the pit's north fence, on the way down to the tipping area.
    site.skip { at = { 14, 0, 69 }, yaw = 10, color = palette.teal }, site.heap { at = { 20, 0, 75 }, size = 5 },
    worker { at = { 10.5, 0, 66.5 }, look = 6, yaw = -130 }, site.stack { at = { 9.5, 0, 71 }, kind = "bricks" },
    -- The tipping area: a banksman waves the truck back to the beam.
    worker { at = { -6.6, 0, 91.5 }, look = 1, pose = "point", yaw = 150 },
    worker { at = { 7.5, 0, 82 }, look = 5, yaw = -120 },
    props.pallet { at = { 8, 0, 78 }, kind = "sacks" }, props.pallet { at = { 9.3, 0, 78.4 }, high = 4 },
    site.puddle { at = { 7, 88 }, size = 3.2 }, site.puddle { at = { -8, 80 }, size = 2 },
    site.tyre_tracks { points = { { -3, 80 }, { -7, 86 }, { -12, 88 } } },
    site.tyre_tracks { points = { { 3, 90 }, { 10, 92 }, { 24, 90 } } },
  })
  scenery.join(children, options.extra or {})
  -- Dusty warm air over the site.
  local look = scenery.look { fogColor = "F1E4CF", fogStartDistance = 45, fogEndDistance = 110,
                              skyTop = "A8DDF7", skyHorizon = "F3E6CF", ambientGround = { 0.66, 0.54, 0.42 } }
  return scenery.group { name = "BuildingSite", components = { look }, children = children }
end

return site
