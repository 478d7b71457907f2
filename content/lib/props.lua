-- Street furniture and dressing: trees, bushes, lamps, benches, hydrants, bollards, signs, café parasols, fruit
-- crates, planters, workers, pallet loads, parked cars, traffic cones and barriers. Each function takes `at`
-- {x, y, z} and `yaw` and returns one static piece; a model that many pieces share is built once per file that
-- uses it. Things a vehicle can hit
-- have a collider; a cone with `loose = true` is a light body that scatters when hit. Metres, degrees.
local palette = require "palette"
local scenery = require "scenery"

local parts = scenery.parts
local mix = scenery.mix

local props = {}

local models = {}
-- The model `build` makes, made once for each key.
local function shared(key, build)
  models[key] = models[key] or build()
  return models[key]
end
props.shared = shared

local function piece(name, fields, model, colliders)
  return scenery.piece { name = name, at = fields.at, yaw = fields.yaw, model = model, colliders = colliders,
                         shadows = fields.shadows }
end

-- Greenery ------------------------------------------------------------------------------------------------------

local crowns = {
  leaf = { low = mix(palette.leaf, palette.pine, 0.7), high = mix(palette.leaf, "DDF06A", 0.55) },
  blossom = { low = "EE7E96", high = "FFCFCB" },
  orange = { low = mix(palette.orange, palette.pine, 0.35), high = mix(palette.yellow, "DDF06A", 0.4) },
}

-- A tree: `kind` "leaf" (default), "blossom" or "pine", `size` times the street tree's 4 m; a `far` tree, at the
-- edge of a place, has one crown (or two tiers) and no shadow blob, for a third of the triangles.
function props.tree(fields)
  local kind, size, far = fields.kind or "leaf", fields.size or 1, fields.far
  local model = shared("tree" .. kind .. tostring(far), function()
    local group = {
      parts.lathe { profile = { { 0.26, 0 }, { 0.17, 0.4 }, { 0.13, 2.2 } }, segments = far and 4 or 6,
                    color = palette.wood },
    }
    if not far then
      group[#group + 1] = parts.shadow { width = 0.1, length = 0.1, softness = 1.1, opacity = 0.25 }
    end
    if kind == "pine" then
      for i = 0, far and 1 or 2 do
        group[#group + 1] = parts.lathe {
          profile = { { 0, 1.0 + i * 0.95 }, { 1.35 - i * 0.33, 1.0 + i * 0.95 }, { 0, 2.8 + i * 0.8 } },
          segments = 7, smooth = false, color = mix(palette.pine, palette.leaf, i * 0.35),
        }
      end
    else
      local c = crowns[kind]
      group[#group + 1] = parts.ico { center = { 0, 3.0, 0 }, radius = { 1.35, 1.25, 1.35 }, jitter = 0.06, seed = 1,
                                      color = c.low, top = c.high }
    end
    if kind ~= "pine" and not far then
      local c = crowns[kind]
      group[#group + 1] = parts.ico { center = { 0.85, 2.3, -0.35 }, radius = { 0.85, 0.85, 0.85 }, jitter = 0.06,
                                      seed = 2, color = c.low, top = c.high }
      group[#group + 1] = parts.ico { center = { -0.75, 2.45, 0.4 }, radius = { 0.8, 0.8, 0.8 }, jitter = 0.06,
                                      seed = 3, color = c.low, top = c.high }
    end
    return scenery.model(group)
  end)
  return scenery.piece { name = "Tree", at = fields.at, yaw = fields.yaw, scale = size, model = model,
                         colliders = { { size = { 0.5, 3, 0.5 }, center = { 0, 1.5, 0 } } } }
end

-- A round bush `size` m across, dotted with flowers of colour `flowers`.
function props.bush(fields)
  local r, flowers = (fields.size or 1.2) / 2, fields.flowers
  local model = shared("bush" .. r .. tostring(flowers), function()
    local group = {
      parts.ico { center = { 0, r * 0.5, 0 }, radius = { r, r * 0.85, r }, jitter = 0.06, seed = 4,
                  color = palette.pine, top = palette.grass },
    }
    if flowers then
      for i = 0, 3 do
        local a = i * 1.7
        group[#group + 1] = parts.ico { center = { math.cos(a) * r * 0.55, r * 1.2, math.sin(a) * r * 0.55 },
                                        radius = { 0.12, 0.12, 0.12 }, subdivisions = 0, color = flowers }
      end
    end
    return scenery.model(group)
  end)
  return piece("Bush", fields, model)
end

-- A hedge from `from` to `to` {x, z} on a pavement: a row of clipped bushes.
function props.hedge(fields)
  local length, yaw, middle = scenery.span(fields.from, fields.to)
  local y = fields.y or 0
  local model = shared("hedge" .. length, function()
    return scenery.model {
      parts.box { center = { 0, 0.55, 0 }, size = { 0.9, 1.1, length }, bevel = 0.3, color = palette.leaf },
      parts.box { center = { 0, 1.05, 0 }, size = { 0.7, 0.12, length - 0.2 }, bevel = 0.05,
                  color = mix(palette.leaf, palette.grass, 0.6) },
    }
  end)
  return scenery.piece { name = "Hedge", at = { middle[1], y, middle[2] }, yaw = yaw, model = model,
                         colliders = { { size = { 0.9, 1.1, length }, center = { 0, 0.55, 0 } } } }
end

-- A white picket fence from `from` to `to` {x, z}, standing at `y`: pickets every 0.6 m on a rail.
function props.picket(fields)
  local length, yaw, middle = scenery.span(fields.from, fields.to)
  local shapes = { parts.box { center = { 0, 0.6, 0 }, size = { 0.06, 0.12, length }, color = palette.white } }
  for s = -length / 2 + 0.1, length / 2 - 0.05, 0.6 do
    shapes[#shapes + 1] = parts.box { center = { 0, 0.45, s }, size = { 0.08, 0.9, 0.26 }, color = palette.white }
  end
  return scenery.shaped { name = "Picket", at = { middle[1], fields.y or 0, middle[2] }, yaw = yaw,
                          shapes = shapes, colliders = { { size = { 0.2, 0.9, length }, center = { 0, 0.45, 0 } } } }
end

-- A round planter with a small tree in it, on a pavement.
function props.planter(fields)
  local model = shared("planter", function()
    return scenery.model {
      parts.lathe { profile = { { 0.8, 0 }, { 0.8, 0.2 }, { 0.65, 0.2 } }, segments = 10, color = palette.white },
      parts.lathe { profile = { { 0.65, 0.15 }, { 0, 0.15 } }, segments = 10, color = palette.grass },
    }
  end)
  return scenery.group { name = "Planter", at = fields.at, children = {
    scenery.standing("Tub", {}, model, { 1.6, 0.4, 1.6 }),
    props.tree { size = 0.85 },
  } }
end

-- A wood filling the rectangle from `from` to `to` {x, z}: trees on a jittered grid `spacing` apart (default 5),
-- big and mixed, by rule from `seed`. The edge of a place, where the camera looks past its streets.
function props.woods(fields)
  local random = scenery.random(fields.seed or 9)
  local spacing = fields.spacing or 5
  local list = {}
  for x = fields.from[1], fields.to[1], spacing do
    for z = fields.from[2], fields.to[2], spacing do
      local roll = random()
      list[#list + 1] = props.tree {
        at = { x + random(-1.5, 1.5), fields.y or 0, z + random(-1.5, 1.5) }, far = true, yaw = random(0, 360),
        size = random(1.4, 2.0), kind = roll < 0.35 and "pine" or roll < 0.45 and "blossom" or "leaf",
      }
    end
  end
  return scenery.group { name = "Woods", children = list }
end

-- Street furniture ----------------------------------------------------------------------------------------------

-- A street lamp on a pavement, its arm reaching along +z.
function props.lamp(fields)
  local model = shared("lamp", function()
    return scenery.model {
      parts.lathe { profile = { { 0.22, 0 }, { 0.2, 0.5 }, { 0.09, 0.7 } }, segments = 6, color = palette.slate },
      parts.tube { path = { { 0, 0.6, 0 }, { 0, 4.1, 0 }, { 0, 4.5, 0.15 }, { 0, 4.72, 0.5 }, { 0, 4.72, 1.0 } },
                   radius = 0.07, sides = 5, color = palette.slate },
      parts.lathe { profile = { { 0.4, 0 }, { 0.3, 0.22 }, { 0.08, 0.38 }, { 0, 0.38 } }, segments = 8,
                    color = palette.slate, position = { 0, 4.4, 1.1 } },
      parts.ico { center = { 0, 4.38, 1.1 }, radius = { 0.25, 0.25, 0.25 }, subdivisions = 0, color = palette.lamp,
                  finish = "glow" },
    }
  end)
  return scenery.standing("Lamp", fields, model, { 0.4, 4, 0.4 })
end

-- A wooden bench, its seat facing +z.
function props.bench(fields)
  local model = shared("bench", function()
    local wood = parts.shade(palette.wood, 1.15)
    local group = {}
    for i = 0, 1 do
      group[#group + 1] = parts.box { center = { 0, 0.5, 0.25 * i }, size = { 1.7, 0.07, 0.21 }, color = wood }
      group[#group + 1] = parts.box { center = { 0, 0.75 + i * 0.24, -0.17 }, size = { 1.7, 0.18, 0.06 }, color = wood }
    end
    for _, s in ipairs { 1, -1 } do
      group[#group + 1] = parts.box { center = { s * 0.7, 0.25, 0.08 }, size = { 0.1, 0.5, 0.55 },
          color = palette.slate }
    end
    return scenery.model(group)
  end)
  return piece("Bench", fields, model, { { size = { 1.7, 1, 0.6 }, center = { 0, 0.5, 0.05 } } })
end

-- A red fire hydrant.
function props.hydrant(fields)
  local model = shared("hydrant", function()
    return scenery.model {
      parts.lathe { profile = { { 0.24, 0 }, { 0.17, 0.1 }, { 0.17, 0.6 }, { 0.23, 0.62 }, { 0.15, 0.82 }, { 0, 0.9 } },
                    segments = 8, color = palette.red, finish = "gloss" },
      parts.tube { path = { { -0.28, 0.45, 0 }, { 0.28, 0.45, 0 } }, radius = 0.08, color = palette.white },
    }
  end)
  return scenery.standing("Hydrant", fields, model, { 0.5, 0.9, 0.5 })
end

-- A short post that keeps vehicles off a pavement or a quay: `kind` "street" (white with a red band), "quay" (a
-- squat iron mooring post) or "guard" (a yellow steel post by a corner that trucks would clip).
function props.bollard(fields)
  local kind = fields.kind or "street"
  local model = shared("bollard" .. kind, function()
    if kind == "guard" then
      return scenery.model {
        parts.lathe { profile = { { 0.11, 0 }, { 0.11, 1.1 }, { 0, 1.12 } }, segments = 8, color = palette.yellow },
        parts.lathe { profile = { { 0.115, 0.7 }, { 0.115, 0.85 } }, segments = 8, color = palette.ink },
      }
    end
    if kind == "quay" then
      return scenery.model {
        parts.lathe {
          profile = { { 0.32, 0 }, { 0.26, 0.1 }, { 0.2, 0.45 }, { 0.3, 0.55 }, { 0.3, 0.65 }, { 0, 0.68 } },
          segments = 10, color = palette.slate, finish = "gloss",
        },
      }
    end
    return scenery.model {
      parts.lathe { profile = { { 0.12, 0 }, { 0.12, 0.8 }, { 0.08, 0.9 }, { 0, 0.92 } }, segments = 8,
                    color = palette.white },
      parts.lathe { profile = { { 0.125, 0.55 }, { 0.125, 0.7 } }, segments = 8, color = palette.red },
    }
  end)
  return scenery.standing("Bollard", fields, model, { 0.4, 0.9, 0.4 })
end

-- A sign on a pole: `letter` "P" (parking, the default) on a blue board, or any short text.
function props.sign(fields)
  local text, color = fields.text or "P", fields.color or palette.blue
  local model = shared("sign" .. color, function()
    return scenery.model {
      parts.tube { path = { { 0, 0, 0 }, { 0, 3, 0 } }, radius = 0.06, color = palette.steel },
      parts.slab { points = parts.rect(1.2, 1.2, 0.2), center = { 0, 2.9, 0.08 }, depth = 0.08, color = palette.white },
      parts.face { points = parts.rounded(parts.rect(1.04, 1.04, 0.14), 3), center = { 0, 2.9, 0.13 }, color = color },
    }
  end)
  return scenery.piece {
    name = "Sign", at = fields.at, yaw = fields.yaw, model = model,
    colliders = { { size = { 0.2, 3, 0.2 }, center = { 0, 1.5, 0 } } },
    children = { object { name = "Letter", position = { 0, 2.9, 0.14 }, rotation = { 0, 180, 0 },
                          components = { WorldText { text = text, fontSize = #text > 1 and 0.45 or 1,
                              color = palette.white } } } },
  }
end

-- A café parasol in stripes of `color` over a round table and two stools.
function props.parasol(fields)
  local color = fields.color or palette.orange
  local model = shared("parasol" .. color, function()
    local group = {
      parts.tube { path = { { 0, 0, 0 }, { 0, 2.3, 0 } }, radius = 0.04, sides = 4, color = palette.white },
      parts.lathe { profile = { { 0.55, 0.75 }, { 0.55, 0.82 }, { 0, 0.82 } }, segments = 8, color = palette.white },
    }
    -- Eight wedges sloping down from the top, each a flat face tilted out by the canopy's slope.
    local radius, low, high = 1.3, 2.0, 2.6
    local half = radius * math.sin(math.pi / 8)
    local run = radius * math.cos(math.pi / 8)
    local slope = math.deg(math.atan(high - low, run))
    local length = math.sqrt(run * run + (high - low) ^ 2)
    for i = 0, 7 do
      local angle = i * 45
      group[#group + 1] = parts.face {
        points = { { 0, 0 }, { half, length }, { -half, length } }, center = { 0, high, 0 },
        rotation = { 90 + slope, angle, 0 }, color = i % 2 == 1 and palette.white or color,
      }
      group[#group + 1] = parts.face {
        points = { { 0, 0 }, { -half, length }, { half, length } }, center = { 0, high - 0.01, 0 },
        rotation = { 90 + slope, angle, 0 }, color = palette.white,
      }
    end
    for _, s in ipairs { 1, -1 } do
      group[#group + 1] = parts.box { center = { s * 0.85, 0.25, 0 }, size = { 0.4, 0.5, 0.4 }, color = color,
                                      bevel = 0.07 }
    end
    return scenery.model(group)
  end)
  return scenery.standing("Parasol", fields, model, { 1.2, 1, 1.2 })
end

-- A wooden crate heaped with fruit of colour `fruit`, in front of a shop.
function props.crate(fields)
  local fruit = fields.fruit or palette.red
  local model = shared("crate" .. fruit, function()
    local group = { parts.box { center = { 0, 0.3, 0 }, size = { 1.1, 0.6, 0.8 }, color = parts.shade(palette.wood,
        1.25) } }
    for i = 0, 5 do
      group[#group + 1] = parts.ico { center = { (i % 3 - 1) * 0.32, 0.64, (i // 3 - 0.5) * 0.34 },
                                      radius = { 0.19, 0.19, 0.19 }, subdivisions = 0, color = fruit }
    end
    return scenery.model(group)
  end)
  return scenery.standing("Crate", fields, model, { 1.1, 0.8, 0.8 })
end

-- A litter bin on a post.
function props.bin(fields)
  local model = shared("bin", function()
    return scenery.model {
      parts.lathe { profile = { { 0.26, 0.3 }, { 0.28, 0.95 }, { 0.3, 1.0 }, { 0, 1.02 } }, segments = 8,
                    color = palette.teal, finish = "gloss" },
      parts.tube { path = { { 0, 0, 0 }, { 0, 0.35, 0 } }, radius = 0.06, color = palette.slate },
    }
  end)
  return scenery.standing("Bin", fields, model, { 0.6, 1, 0.6 })
end

-- Flower tubs by a door: a wooden box of flowers of `color`.
function props.flowers(fields)
  local color = fields.color or palette.red
  local model = shared("flowers" .. color, function()
    local group = { parts.box { center = { 0, 0.25, 0 }, size = { 1.2, 0.5, 0.5 }, color = palette.wood, bevel = 0.04 },
                    parts.box { center = { 0, 0.52, 0 }, size = { 1.1, 0.1, 0.4 }, color = palette.leaf } }
    for i = 0, 4 do
      group[#group + 1] = parts.ico { center = { -0.44 + i * 0.22, 0.62, (i % 2) * 0.12 - 0.06 },
                                      radius = { 0.13, 0.13, 0.13 },
                                      subdivisions = 0, color = i % 2 == 0 and color or palette.leaf }
    end
    return scenery.model(group)
  end)
  return scenery.standing("Flowers", fields, model, { 1.2, 0.6, 0.5 })
end

-- People ---------------------------------------------------------------------------------------------------------

-- The people of a place's own work: `look` (1 to 6) picks a worker's colours (a hi-vis vest over a shirt, a hard hat,
-- skin), `pose` "stand" (default), "point" (one arm out ahead) or "carry" (a box in both hands). Facing +z, 1.8 m
-- tall, held by a slim box so that a vehicle stops at them; a level keeps them off its routes.
local workerLooks = {
  { vest = palette.orange, shirt = palette.blue, hat = palette.white, skin = "F2C39B" },
  { vest = "D9F03C", shirt = palette.slate, hat = palette.yellow, skin = "B9825C" },
  { vest = palette.orange, shirt = palette.white, hat = palette.orange, skin = "8A5A3C" },
  { vest = "D9F03C", shirt = palette.red, hat = palette.white, skin = "E8B48C" },
  { vest = palette.yellow, shirt = palette.teal, hat = palette.blue, skin = "C99369" },
  { vest = palette.orange, shirt = palette.ink, hat = palette.yellow, skin = "F5CFAE" },
}
function props.worker(fields)
  local index = ((fields.look or 1) - 1) % #workerLooks + 1
  local pose = fields.pose or "stand"
  local model = shared("worker" .. index .. pose, function()
    local c = workerLooks[index]
    local trousers = mix(palette.slate, palette.blue, 0.25)
    local g = {
      parts.shadow { width = 0.6, length = 0.45, softness = 0.6, opacity = 0.3 },
      parts.box { center = { 0, 1.18, 0 }, size = { 0.44, 0.6, 0.26 }, color = c.shirt },
      parts.box { center = { 0, 1.2, 0 }, size = { 0.47, 0.46, 0.29 }, color = c.vest },
      parts.box { center = { 0, 1.1, 0 }, size = { 0.48, 0.06, 0.3 }, color = palette.chrome },
      parts.ico { center = { 0, 1.63, 0 }, radius = { 0.13, 0.15, 0.13 }, subdivisions = 0, color = c.skin },
      parts.lathe { profile = { { 0.2, 1.69 }, { 0.15, 1.71 }, { 0.14, 1.78 }, { 0.08, 1.84 }, { 0, 1.85 } },
                    segments = 8, color = c.hat },
    }
    for _, s in ipairs { -1, 1 } do
      scenery.join(g, {
        parts.box { center = { s * 0.11, 0.46, 0 }, size = { 0.17, 0.82, 0.2 }, color = trousers },
        parts.box { center = { s * 0.11, 0.06, 0.04 }, size = { 0.18, 0.12, 0.3 }, color = palette.ink },
      })
      local raised = (pose == "point" and s == 1) or pose == "carry"
      if raised then
        g[#g + 1] = parts.box { center = { s * 0.29, 1.3, 0.22 }, size = { 0.12, 0.12, 0.5 }, color = c.shirt }
        g[#g + 1] = parts.ico { center = { s * 0.29, 1.3, 0.5 }, radius = { 0.06, 0.06, 0.06 }, subdivisions = 0,
                                color = c.skin }
      else
        g[#g + 1] = parts.box { center = { s * 0.29, 1.15, 0 }, size = { 0.12, 0.56, 0.13 }, color = c.shirt,
                                rotation = { 0, 0, s * 6 } }
        g[#g + 1] = parts.ico { center = { s * 0.32, 0.84, 0 }, radius = { 0.06, 0.06, 0.06 }, subdivisions = 0,
                                color = c.skin }
      end
    end
    if pose == "carry" then
      g[#g + 1] = parts.box { center = { 0, 1.3, 0.45 }, size = { 0.5, 0.34, 0.36 }, color = palette.cream,
                              bevel = 0.02 }
    end
    return scenery.model(g)
  end)
  return piece("Worker", fields, model, { { size = { 0.5, 1.8, 0.4 }, center = { 0, 0.9, 0 } } })
end

-- Goods on pallets ------------------------------------------------------------------------------------------------

-- A pallet load, 1.2 by 1 m: `kind` "empty" (a stack of `high` bare pallets, default 5), "boxes" (cartons under
-- film), "sacks" (bags of cement) or "drums" (four oil drums of `color`). Held by one box.
function props.pallet(fields)
  local kind, high, color = fields.kind or "empty", fields.high or 5, fields.color or palette.blue
  local model = shared("pallet" .. kind .. high .. color, function()
    local wood = parts.shade(palette.wood, 1.22)
    local g = { parts.shadow { width = 1.2, length = 1, softness = 0.5, opacity = 0.3 } }
    local layers = kind == "empty" and high or 1
    for k = 0, layers - 1 do
      local y = k * 0.15
      g[#g + 1] = parts.box { center = { 0, y + 0.13, 0 }, size = { 1.2, 0.03, 1 }, color = parts.shade(wood,
          1 - (k % 2) * 0.06) }
      for _, x in ipairs { -0.5, 0, 0.5 } do
        g[#g + 1] = parts.box { center = { x, y + 0.06, 0 }, size = { 0.12, 0.1, 1 }, color = parts.shade(wood, 0.8) }
      end
    end
    if kind == "boxes" then
      g[#g + 1] = parts.box { center = { 0, 0.7, 0 }, size = { 1.16, 1.1, 0.96 }, color = palette.cream, bevel = 0.02 }
      g[#g + 1] = parts.box { center = { 0, 1.26, 0 }, size = { 1.18, 0.02, 0.98 }, color = palette.chrome }
      g[#g + 1] = parts.box { center = { 0, 0.85, 0.49 }, size = { 0.5, 0.3, 0.01 }, color = color }
    elseif kind == "sacks" then
      for layer = 0, 2 do
        for i = 0, 1 do
          g[#g + 1] = parts.box { center = { (i - 0.5) * 0.58, 0.27 + layer * 0.22, 0 }, size = { 0.55, 0.2, 0.95 },
                                  color = parts.shade(mix(palette.steel, palette.white, 0.5), 1 - layer * 0.04),
                                  bevel = 0.07 }
        end
      end
    elseif kind == "drums" then
      for i = 0, 3 do
        g[#g + 1] = parts.lathe { profile = { { 0.27, 0.15 }, { 0.28, 0.5 }, { 0.27, 1.0 }, { 0, 1.02 } },
                                  segments = 8, color = color,
                                  position = { ((i % 2) - 0.5) * 0.58, 0, ((i // 2) - 0.5) * 0.5 } }
      end
    end
    return scenery.model(g)
  end)
  local h = kind == "empty" and high * 0.15 or kind == "sacks" and 0.9 or kind == "drums" and 1.05 or 1.3
  return scenery.standing("Pallet", fields, model, { 1.2, h, 1 })
end

-- Vehicles standing still -----------------------------------------------------------------------------------------

-- A parked car of `color` with a `roof` colour (white by default), facing +z: a traffic car's shape on dark wheels,
-- held by one box.
-- The shapes of that car, for a piece of one's own (a broken-down car for the tow truck).
function props.car_shapes(paint, roof)
  local front, rear, r = 1.3, -1.3, 0.35
  local nose, tail = 1.9, -1.9
  local group = {
    parts.shadow { width = 1.5, length = 3.4 },
    parts.body {
      points = { { tail, 0.27, 0 }, { tail, 0.9, 0.2 }, { nose - 0.3, 0.92, 0.22 }, { nose, 0.78, 0.2 },
                 { nose, 0.27, 0 } },
      arches = { { z = front, radius = 0.41, steps = 5 }, { z = rear, radius = 0.41, steps = 5 } }, axleHeight = r,
      width = 1.8, bevel = 0.1, color = paint,
    },
    parts.chassis { center = { 0, 0.45, 0 }, size = { 1.3, 0.4, 3.4 } },
    parts.box { center = { 0, 1.2, -0.45 }, size = { 1.6, 0.56, 2.0 }, bevel = 0.12, color = roof },
    parts.box { center = { 0, 1.19, -0.45 }, size = { 1.64, 0.4, 1.8 }, bevel = 0.08, color = palette.glass,
                finish = "glass" },
    parts.box { center = { 0, 0.42, nose - 0.02 }, size = { 1.86, 0.2, 0.2 }, bevel = 0.06, color = palette.chrome,
                finish = "gloss" },
    parts.box { center = { 0, 0.42, tail + 0.02 }, size = { 1.86, 0.2, 0.2 }, bevel = 0.06, color = palette.chrome,
                finish = "gloss" },
  }
  for _, s in ipairs { 1, -1 } do
    group[#group + 1] = parts.box { center = { s * 0.6, 0.7, nose }, size = { 0.3, 0.14, 0.06 }, color = palette.lamp,
                                    finish = "glow" }
    group[#group + 1] = parts.box { center = { s * 0.62, 0.74, tail }, size = { 0.3, 0.14, 0.06 }, color = parts.tail,
                                    finish = "glow" }
    for _, z in ipairs { front, rear } do
      group[#group + 1] = parts.lathe {
        profile = { { 0, -0.15 }, { 0.3, -0.15 }, { 0.35, -0.1 }, { 0.35, 0.1 }, { 0.3, 0.15 }, { 0, 0.15 } },
        segments = 10, color = parts.tyre, position = { s * 0.8, r, z }, rotation = { 0, 0, 90 },
      }
      group[#group + 1] = parts.lathe { profile = { { 0.2, 0 }, { 0, 0.02 } }, segments = 8, color = palette.steel,
                                        position = { s * 0.96, r, z }, rotation = { 0, 0, -90 * s } }
    end
  end
  return group
end

function props.parked_car(fields)
  local paint, roof = fields.color or palette.blue, fields.roof or palette.white
  local model = shared("car" .. paint .. roof, function() return scenery.model(props.car_shapes(paint, roof)) end)
  return piece("ParkedCar", fields, model, { { size = { 1.86, 1.4, 3.9 }, center = { 0, 0.75, 0 } } })
end

-- A crash in the road `at`, facing +z: two cars that met at an angle, glass and bits of trim strewn round them, an
-- oil patch and a warning triangle behind. Static; a level rings it with cones or a barrier as it likes.
function props.crash_site(fields)
  local random = scenery.random(fields.seed or 21)
  local bits = {
    parts.face { points = { { -1.6, -0.9 }, { 1.2, -1.3 }, { 1.9, 0.4 }, { 0.2, 1.5 }, { -1.4, 0.8 } },
                 center = { 0.4, 0.006, -0.2 }, facing = "up", color = parts.shade(palette.road, 0.72) },
  }
  for _ = 1, 14 do
    local glass = random() < 0.5
    bits[#bits + 1] = parts.box {
      center = { random(-3, 3), 0.03, random(-3.5, 3.5) }, size = { random(0.1, 0.35), 0.05, random(0.1, 0.3) },
      rotation = { 0, random(0, 90), 0 }, color = glass and palette.chrome or palette.slate,
      finish = glass and "gloss" or "matte",
    }
  end
  -- The warning triangle, standing on its foot a few metres back.
  scenery.join(bits, {
    parts.face { points = { { -0.35, 0 }, { 0.35, 0 }, { 0, 0.6 } }, center = { 0.8, 0.05, -6 }, color = palette.red,
                 finish = "glow" },
    parts.face { points = { { -0.2, 0.1 }, { 0.2, 0.1 }, { 0, 0.45 } }, center = { 0.8, 0.05, -5.99 },
                 color = palette.white },
    parts.box { center = { 0.8, 0.03, -6.1 }, size = { 0.5, 0.04, 0.3 }, color = palette.slate },
  })
  return scenery.group { name = "CrashSite", at = fields.at, yaw = fields.yaw, children = {
    scenery.shaped { name = "Debris", shapes = bits, shadows = false },
    props.parked_car { at = { -0.9, 0, 0.6 }, yaw = 24, color = fields.color or palette.blue },
    props.parked_car { at = { 1.6, 0, 3.6 }, yaw = -62, color = fields.other or palette.yellow },
  } }
end

-- Works ----------------------------------------------------------------------------------------------------------

local function cone_model()
  return shared("cone", function()
    local big = { 1.25, 1.25, 1.25 }
    return scenery.model {
      parts.box { center = { 0, 0.04, 0 }, size = { 0.56, 0.08, 0.56 }, color = parts.shade(palette.orange, 0.85),
                  scale = big },
      parts.lathe { profile = { { 0.22, 0.08 }, { 0.16, 0.32 } }, segments = 8, color = palette.orange, scale = big },
      parts.lathe { profile = { { 0.16, 0.32 }, { 0.115, 0.5 } }, segments = 8, color = palette.white, scale = big },
      parts.lathe { profile = { { 0.115, 0.5 }, { 0.05, 0.76 }, { 0, 0.77 } }, segments = 8, color = palette.orange,
                    scale = big },
    }
  end)
end

-- A traffic cone at 125%: static, or with `loose = true` a light body (`mass` kg, default 4) that a vehicle knocks
-- about. A loose cone stands frozen, costing the physics nothing, until a moving body enters it; wheels push it.
function props.cone(fields)
  if not fields.loose then return scenery.standing("Cone", fields, cone_model(), { 0.6, 0.95, 0.6 }) end
  local body = Body { mass = fields.mass or 4 }
  local collider = BoxCollider { size = { 0.6, 0.95, 0.6 }, center = { 0, 0.48, 0 } }
  return object {
    name = "Cone", position = fields.at, rotation = { 0, fields.yaw or 0, 0 },
    components = {
      body, collider,
      PhysicalObject { rigidBody = body, forceByWheel = true, colliders = { collider } },
      MeshRenderer { model = cone_model() },
    },
  }
end

-- A line of cones from `from` to `to` {x, z}, `every` metres apart; `loose` as for one cone.
function props.cones(fields)
  local a, b, every = fields.from, fields.to, fields.every or 3
  local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
  local list = {}
  for s = 0, length + 0.01, every do
    local t = length > 0 and s / length or 0
    list[#list + 1] = props.cone { at = { a[1] + (b[1] - a[1]) * t, fields.y or 0, a[2] + (b[2] - a[2]) * t },
                                   yaw = s * 37, loose = fields.loose, mass = fields.mass }
  end
  return scenery.group { name = "Cones", children = list }
end

-- A red and white road barrier on two feet, `width` wide, across +x.
function props.barrier(fields)
  local w = fields.width or 2.4
  local model = shared("barrier" .. w, function()
    local group = {}
    local n = math.max(2, math.floor(w / 0.6))
    for i = 0, n - 1 do
      local x = -w / 2 + w * (i + 0.5) / n
      group[#group + 1] = parts.box { center = { x, 0.85, 0 }, size = { w / n + 0.005, 0.3, 0.08 },
                                      color = i % 2 == 0 and palette.red or palette.white }
    end
    for _, s in ipairs { 1, -1 } do
      group[#group + 1] = parts.box { center = { s * (w / 2 - 0.15), 0.45, 0 }, size = { 0.08, 0.9, 0.08 },
                                      color = palette.slate }
      group[#group + 1] = parts.box { center = { s * (w / 2 - 0.15), 0.04, 0 }, size = { 0.22, 0.08, 0.7 },
                                      color = palette.slate }
      group[#group + 1] = parts.ico { center = { s * (w / 2 - 0.15), 1.1, 0 }, radius = { 0.1, 0.1, 0.1 },
                                      subdivisions = 0, color = palette.orange, finish = "glow" }
    end
    return scenery.model(group)
  end)
  return scenery.standing("Barrier", fields, model, { w, 1.1, 0.4 })
end

return props
