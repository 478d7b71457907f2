-- The people of the levels: rigid-limb figures that the characters' animator plays. A figure is a tree of limbs,
-- each its own object with its own small model, named as the clips name them: Hips (with LegL and LegR, each with its
-- Shin), Spine (with Head, ArmL and ArmR, each arm with its Forearm). Tools a figure holds for one idle (Shovel, Cup,
-- Trowel, Cane) hang at its right hand, built at size 0 for that idle's clip to grow. Grown-ups are drawn at 125%, as
-- the street camera needs; children smaller, with bigger heads. Facing +z, feet on y = 0; standing, the root is
-- between the feet; seated ("Sitting"), the hips come down to 0.53 m and the thighs reach 0.4 m ahead of the root.
--
-- `people.person(look)` returns a character object for a template file or a level; a look names `type` (a
-- CharacterType) and its colours and clothes (see `looks` below), and a level may add `at`, `yaw`, `name` and `idle`
-- (an IdleAnimationType) for a person who stands there doing it.
local palette = require "palette"
local parts = require "vehicle_parts"
local scenery = require "scenery"

local people = {}

local skins = { light = "F6BE98", fair = "F5CFAE", tan = "E8B48C", olive = "C99369", brown = "B9825C", deep = "8A5A3C" }
people.skins = skins
local hairs = { black = "2E2A3A", brown = "6B4430", chestnut = "9A5B34", blond = "F2C66B", ginger = "D9733A",
                grey = "C9C8CF" }
people.hairs = hairs

local shade = parts.shade

-- One limb: an object at `at` (in its parent's space), drawing `shapes`, with `children`.
local function limb(name, at, shapes, children, fields)
  fields = fields or {}
  return object {
    name = name, position = at, rotation = fields.rotation, scale = fields.scale,
    components = { MeshRenderer { model = parts.model(shapes), castShadows = fields.shadows ~= false } },
    children = children,
  }
end

-- Heads and hair ----------------------------------------------------------------------------------------------

local function hair_shapes(look, head)
  local style, color = look.hairStyle or "short", look.hair or hairs.brown
  local r = head
  local g = {}
  -- Under a hat only the hair at the back and the sides shows.
  if style ~= "bald" and not look.hat then
    g[#g + 1] = parts.ico { center = { 0, r * 1.3, -r * 0.12 }, radius = { r * 1.08, r * 0.78, r * 1.08 },
                            color = color }
  end
  if style ~= "bald" then
    g[#g + 1] = parts.ico { center = { 0, r * 0.95, -r * 0.4 }, radius = { r * 1.02, r * 0.82, r * 0.8 },
                            subdivisions = 0, color = color }
  end
  if style == "long" then
    g[#g + 1] = parts.ico { center = { 0, r * 0.45, -r * 0.5 }, radius = { r * 1.0, r * 1.05, r * 0.62 },
                            color = color }
  elseif style == "ponytail" then
    g[#g + 1] = parts.ico { center = { 0, r * 1.05, -r * 1.12 }, radius = { r * 0.34, r * 0.34, r * 0.34 },
                            color = shade(color, 0.92) }
    g[#g + 1] = parts.tube { path = { { 0, r * 1.0, -r * 1.2 }, { 0, r * 0.55, -r * 1.32 }, { 0, r * 0.2, -r * 1.2 } },
                             radius = r * 0.2, sides = 6, color = color }
  elseif style == "bun" then
    g[#g + 1] = parts.ico { center = { 0, r * 1.95, -r * 0.35 }, radius = { r * 0.45, r * 0.4, r * 0.45 },
                            color = color }
  elseif style == "pigtails" then
    for _, s in ipairs { -1, 1 } do
      g[#g + 1] = parts.ico { center = { s * r * 1.05, r * 0.75, -r * 0.35 }, radius = { r * 0.36, r * 0.42, r * 0.36 },
                              color = color }
    end
  elseif style == "curly" then
    for i = 0, 5 do
      local a = i / 6 * math.pi * 2
      g[#g + 1] = parts.ico { center = { math.cos(a) * r * 0.75, r * 1.35, math.sin(a) * r * 0.75 - r * 0.1 },
                              radius = { r * 0.42, r * 0.42, r * 0.42 }, subdivisions = 0, color = color }
    end
  end
  return g
end

local function hat_shapes(look, head)
  local hat, r = look.hat, head
  if not hat then return {} end
  local c = hat.color
  if hat.kind == "cap" then
    return {
      parts.lathe { profile = { { r * 1.1, r * 1.15 }, { r * 1.0, r * 1.55 }, { r * 0.6, r * 1.9 }, { 0, r * 1.98 } },
                    segments = 10, color = c },
      parts.box { center = { 0, r * 1.2, r * 1.1 }, size = { r * 1.5, r * 0.12, r * 0.8 }, bevel = r * 0.05,
                  color = shade(c, 0.85) },
    }
  elseif hat.kind == "hardhat" then
    return {
      parts.lathe { profile = { { r * 1.35, r * 1.2 }, { r * 1.3, r * 1.3 }, { r * 1.05, r * 1.35 },
                                { r * 0.95, r * 1.8 }, { r * 0.5, r * 2.05 }, { 0, r * 2.1 } },
                    segments = 10, color = c },
      parts.box { center = { 0, r * 1.9, 0 }, size = { r * 0.25, r * 0.3, r * 1.7 }, bevel = r * 0.1,
                  color = shade(c, 1.15) },
    }
  elseif hat.kind == "police" then
    return {
      parts.lathe { profile = { { r * 1.05, r * 1.2 }, { r * 1.08, r * 1.55 }, { r * 1.3, r * 1.85 },
                                { r * 1.28, r * 1.95 }, { 0, r * 1.98 } }, segments = 12, color = c },
      parts.box { center = { 0, r * 1.25, r * 1.05 }, size = { r * 1.6, r * 0.1, r * 0.6 }, bevel = r * 0.04,
                  color = palette.ink },
      parts.lathe { profile = { { r * 1.07, r * 1.2 }, { r * 1.08, r * 1.38 } }, segments = 12, color = palette.ink },
      parts.ico { center = { 0, r * 1.55, r * 1.12 }, radius = { r * 0.2, r * 0.22, r * 0.08 }, color = palette.yellow,
                  finish = "gloss" },
    }
  elseif hat.kind == "fire" then
    return {
      parts.lathe { profile = { { r * 1.1, r * 1.2 }, { r * 1.0, r * 1.75 }, { r * 0.55, r * 2.05 }, { 0, r * 2.1 } },
                    segments = 12, color = c, finish = "gloss" },
      parts.box { center = { 0, r * 1.05, -r * 0.75 }, size = { r * 2.2, r * 0.1, r * 1.2 }, bevel = r * 0.04,
                  color = c, finish = "gloss" },
      parts.box { center = { 0, r * 1.65, r * 1.0 }, size = { r * 0.7, r * 0.45, r * 0.12 }, bevel = r * 0.04,
                  color = palette.yellow },
    }
  end
  return {}
end

local function head_shapes(look, r)
  local skin = look.skin or skins.light
  local g = {
    parts.ico { center = { 0, r, 0 }, radius = { r, r * 1.02, r * 0.96 }, color = skin },
    parts.ico { center = { 0, r * 0.92, r * 0.98 }, radius = { r * 0.15, r * 0.13, r * 0.12 }, subdivisions = 0,
                color = shade(skin, 0.92) },
  }
  for _, s in ipairs { -1, 1 } do
    g[#g + 1] = parts.ico { center = { s * r * 0.36, r * 1.1, r * 0.88 }, radius = { r * 0.12, r * 0.15, r * 0.08 },
                            subdivisions = 0, color = palette.ink }
    g[#g + 1] = parts.ico { center = { s * r * 0.58, r * 0.8, r * 0.74 }, radius = { r * 0.15, r * 0.1, r * 0.08 },
                            subdivisions = 0, color = shade(palette.coral, 1.1) }
    g[#g + 1] = parts.ico { center = { s * r * 0.98, r * 0.95, -r * 0.05 }, radius = { r * 0.12, r * 0.2, r * 0.14 },
                            subdivisions = 0, color = shade(skin, 0.95) }
  end
  g[#g + 1] = parts.box { center = { 0, r * 0.6, r * 0.9 }, size = { r * 0.42, r * 0.07, r * 0.1 },
                          color = shade(palette.brick, 0.9), bevel = r * 0.03 }
  if look.beard then
    g[#g + 1] = parts.ico { center = { 0, r * 0.5, r * 0.55 }, radius = { r * 0.78, r * 0.5, r * 0.5 },
                            color = look.hair or hairs.brown }
  end
  if look.glasses then
    for _, s in ipairs { -1, 1 } do
      g[#g + 1] = parts.tube { path = { { s * r * 0.15, r * 1.1, r * 0.98 }, { s * r * 0.58, r * 1.1, r * 0.9 } },
                               radius = r * 0.2, sides = 8, color = shade(palette.sky, 1.2), finish = "glass" }
    end
  end
  for _, shape in ipairs(hair_shapes(look, r)) do g[#g + 1] = shape end
  for _, shape in ipairs(hat_shapes(look, r)) do g[#g + 1] = shape end
  return g
end

-- Bodies --------------------------------------------------------------------------------------------------------

local function torso_shapes(look, w, h)
  local top = look.top
  local g = {
    parts.box { center = { 0, h * 0.5, 0 }, size = { w, h, 0.3 }, bevel = 0.12, color = top },
    parts.lathe { profile = { { 0.085, h - 0.02 }, { 0.08, h + 0.08 } }, segments = 8, color = look.skin },
  }
  local front = 0.155
  if look.vest then
    g[#g + 1] = parts.box { center = { 0, h * 0.52, 0 }, size = { w + 0.03, h * 0.84, 0.33 }, bevel = 0.11,
                            color = look.vest }
    for _, y in ipairs { h * 0.3, h * 0.55 } do
      g[#g + 1] = parts.box { center = { 0, y, 0 }, size = { w + 0.04, 0.045, 0.34 }, color = palette.chrome,
                              bevel = 0.015 }
    end
  end
  if look.collar then
    g[#g + 1] = parts.box { center = { 0, h - 0.04, 0.08 }, size = { 0.26, 0.07, 0.16 }, bevel = 0.03,
                            color = look.collar }
  end
  if look.tie then
    g[#g + 1] = parts.box { center = { 0, h * 0.66, front }, size = { 0.06, h * 0.42, 0.02 }, color = look.tie }
  end
  if look.buttons then
    for i = 1, 3 do
      g[#g + 1] = parts.ico { center = { 0, h * (0.2 + i * 0.18), front + 0.005 }, radius = { 0.018, 0.018, 0.01 },
                              subdivisions = 0, color = look.buttons }
    end
  end
  if look.badge then
    g[#g + 1] = parts.ico { center = { -w * 0.25, h * 0.72, front + 0.01 }, radius = { 0.045, 0.05, 0.015 },
                            color = look.badge, finish = "gloss" }
  end
  if look.cross then
    for _, size in ipairs { { 0.12, 0.035, 0.01 }, { 0.035, 0.12, 0.01 } } do
      g[#g + 1] = parts.box { center = { w * 0.22, h * 0.7, front + 0.01 }, size = size, color = look.cross }
    end
  end
  if look.stripes then
    for _, y in ipairs { h * 0.22, h * 0.5 } do
      g[#g + 1] = parts.box { center = { 0, y, 0 }, size = { w + 0.02, 0.05, 0.32 }, color = look.stripes,
                              bevel = 0.02 }
    end
  end
  if look.print then
    g[#g + 1] = parts.ico { center = { 0, h * 0.62, front }, radius = { 0.09, 0.09, 0.02 }, subdivisions = 1,
                            color = look.print }
  end
  if look.backpack then
    g[#g + 1] = parts.box { center = { 0, h * 0.55, -0.22 }, size = { w * 0.7, h * 0.6, 0.16 }, bevel = 0.06,
                            color = look.backpack }
  end
  return g
end

local function pelvis_shapes(look, w)
  local g = { parts.box { center = { 0, -0.03, 0 }, size = { w - 0.04, 0.2, 0.28 }, bevel = 0.07, color = look.legs } }
  if look.belt then
    g[#g + 1] = parts.box { center = { 0, 0.05, 0 }, size = { w - 0.02, 0.06, 0.3 }, bevel = 0.02, color = look.belt }
    g[#g + 1] = parts.box { center = { 0, 0.05, 0.15 }, size = { 0.07, 0.05, 0.02 }, color = palette.yellow }
  end
  if look.skirt then
    g[#g + 1] = parts.lathe { profile = { { 0.22, 0.08 }, { 0.26, -0.08 }, { 0.31, -0.3 }, { 0.31, -0.34 } },
                              segments = 12, color = look.skirt }
  end
  return g
end

-- A leg: thigh, shin and shoe; `knee` is the shin's top below the hip.
local function leg(side, look, thigh, shin, radius)
  local s = side == "L" and -1 or 1
  local trousers = look.skirt and look.skin or look.legs
  local lower = (look.shorts or look.skirt) and look.skin or look.legs
  local shoe = look.shoes or palette.slate
  local shinShapes = {
    parts.tube { path = { { 0, 0.02, 0 }, { 0, -shin, 0 } }, radius = radius * 0.92, sides = 6, color = lower },
    parts.box { center = { 0, -shin - 0.03, 0.05 }, size = { radius * 1.9, 0.1, 0.3 }, bevel = 0.04, color = shoe },
    parts.box { center = { 0, -shin - 0.075, 0.05 }, size = { radius * 1.95, 0.025, 0.31 }, color = shade(shoe, 0.7) },
  }
  if look.socks then
    shinShapes[#shinShapes + 1] = parts.tube { path = { { 0, -shin + 0.08, 0 }, { 0, -shin + 0.01, 0 } },
                                               radius = radius * 0.98, sides = 6, color = look.socks }
  end
  return limb("Leg" .. side, { s * 0.11, -0.06, 0 }, {
    parts.tube { path = { { 0, 0.04, 0 }, { 0, -thigh, 0 } }, radius = radius, sides = 6,
                 color = look.shorts and look.legs or trousers },
    parts.ico { center = { 0, -thigh, 0 }, radius = { radius * 0.95, radius * 0.95, radius * 0.95 }, subdivisions = 0,
                color = look.shorts and look.skin or trousers },
  }, { limb("Shin" .. side, { 0, -thigh, 0 }, shinShapes) })
end

-- The tools a figure's idle holds, by idle kind: each hangs in the right hand.
local tools = {
  Digging = function()
    return limb("Shovel", { 0, -0.25, 0.02 }, {
      parts.tube { path = { { 0, 0, -0.35 }, { 0, 0, 0.55 } }, radius = 0.025, sides = 6, color = palette.wood },
      parts.box { center = { 0, 0, -0.38 }, size = { 0.16, 0.03, 0.05 }, color = palette.slate },
      parts.box { center = { 0, -0.02, 0.68 }, size = { 0.22, 0.03, 0.28 }, bevel = 0.01, color = palette.steel,
                  rotation = { -15, 0, 0 } },
    }, nil, { scale = { 0, 0, 0 } })
  end,
  Drinking = function()
    return limb("Cup", { 0, -0.28, 0.06 }, {
      parts.lathe { profile = { { 0.045, -0.06 }, { 0.055, 0.06 } }, segments = 8, color = palette.white },
      parts.lathe { profile = { { 0.05, 0.05 }, { 0, 0.05 } }, segments = 8, color = palette.wood },
    }, nil, { scale = { 0, 0, 0 } })
  end,
  Planting = function()
    return limb("Trowel", { 0, -0.27, 0.03 }, {
      parts.tube { path = { { 0, 0, -0.06 }, { 0, 0, 0.08 } }, radius = 0.02, sides = 6, color = palette.red },
      parts.box { center = { 0, 0, 0.16 }, size = { 0.08, 0.015, 0.14 }, bevel = 0.005, color = palette.steel },
      parts.ico { center = { 0.12, 0.02, 0.1 }, radius = { 0.07, 0.08, 0.07 }, color = palette.leaf },
    }, nil, { scale = { 0, 0, 0 } })
  end,
  OldMan = function()
    return limb("Cane", { 0, -0.27, 0.04 }, {
      parts.tube { path = { { 0, 0.06, -0.08 }, { 0, 0.08, 0 }, { 0, 0, 0.02 }, { 0, -0.62, 0.02 } }, radius = 0.022,
                   sides = 6, color = palette.wood },
    }, nil, { scale = { 0, 0, 0 } })
  end,
}

local function arm(side, look, upper, lower, radius, idle)
  local s = side == "L" and -1 or 1
  local sleeve = look.sleeves == "short" and look.skin or look.top
  local hand = look.gloves or look.skin
  local forearm = {
    parts.tube { path = { { 0, 0.02, 0 }, { 0, -lower, 0 } }, radius = radius * 0.92, sides = 6, color = sleeve },
    parts.ico { center = { 0, -lower - 0.07, 0.01 }, radius = { radius * 1.1, radius * 1.2, radius * 1.15 },
                subdivisions = 0, color = hand },
  }
  if look.cuffs then
    forearm[#forearm + 1] = parts.tube { path = { { 0, -lower + 0.06, 0 }, { 0, -lower, 0 } }, radius = radius * 0.98,
                                         sides = 6, color = look.cuffs }
  end
  local held = side == "R" and idle and tools[idle]
  return limb("Arm" .. side, { s * (look.width / 2 + 0.07), look.torso - 0.06, 0 }, {
    parts.ico { center = { 0, 0, 0 }, radius = { radius * 1.25, radius * 1.25, radius * 1.25 }, subdivisions = 0,
                color = look.vest or look.top },
    parts.tube { path = { { 0, 0, 0 }, { 0, -upper, 0 } }, radius = radius, sides = 6,
                 color = look.sleeves == "short" and look.skin or look.top },
    parts.tube { path = { { 0, 0, 0 }, { 0, -upper * 0.45, 0 } }, radius = radius * 1.08, sides = 6, color = look.top },
  }, { limb("Forearm" .. side, { 0, -upper, 0 }, forearm, held and { held() } or nil) },
  { rotation = { 0, 0, s * 5 } })
end

-- The figure ------------------------------------------------------------------------------------------------------

-- The two builds of figure, which the clips are fitted to (character_clips.lua): limb lengths in the figure's own
-- metres, the hips' height standing, and the scale it is drawn at.
people.builds = {
  grown = { thigh = 0.3, shin = 0.27, hip = 0.72, scale = 1.25, controller = "characters/character_controller" },
  child = { thigh = 0.22, shin = 0.2, hip = 0.57, scale = 1.0, controller = "characters/child_controller" },
}

-- Builds the limbs of a look; children have shorter limbs and a bigger head.
local function figure(look, idle)
  local child = look.child
  local build = child and people.builds.child or people.builds.grown
  local thigh, shin, hip = build.thigh, build.shin, build.hip
  look.width = child and 0.4 or (look.wide and 0.52 or 0.46)
  look.torso = child and 0.46 or 0.56
  local head = child and 0.27 or 0.245
  local legRadius, armRadius = child and 0.085 or 0.092, child and 0.068 or 0.074
  local spine = limb("Spine", { 0, 0.05, 0 }, torso_shapes(look, look.width, look.torso), {
    limb("Head", { 0, look.torso + 0.02, 0 }, head_shapes(look, head)),
    arm("L", look, child and 0.18 or 0.22, child and 0.16 or 0.19, armRadius, idle),
    arm("R", look, child and 0.18 or 0.22, child and 0.16 or 0.19, armRadius, idle),
  })
  local hips = limb("Hips", { 0, hip, 0 }, pelvis_shapes(look, look.width), {
    leg("L", look, thigh, shin, legRadius), leg("R", look, thigh, shin, legRadius), spine,
  })
  local k = build.scale
  return object { name = "Figure", scale = { k, k, k }, children = {
    hips,
    object { name = "Shadow", components = { MeshRenderer { model = parts.model {
      parts.shadow { width = 0.55, length = 0.45, softness = 0.7, opacity = 0.35 },
    }, castShadows = false } } },
  } }
end

-- A character: the figure with its animator and its Character.
function people.person(look)
  local build = look.child and people.builds.child or people.builds.grown
  local animator = Animator { controller = build.controller, cullingMode = "CullUpdateTransforms",
                              cullingCentre = { 0, 1.1, 0 }, cullingRadius = 1.4 }
  return object {
    name = look.name or look.type, position = look.at, rotation = look.yaw and { 0, look.yaw, 0 },
    components = {
      animator,
      Character { type = look.type, animator = animator, idleAnimationType = look.idle },
    },
    children = { figure(look, look.idle) },
  }
end

-- The looks of the catalogue, by CharacterType.
people.looks = {
  Male_1 = { type = "Male_1", skin = skins.light, hair = hairs.brown, top = palette.teal, sleeves = "short",
             legs = "4F6FA8", shoes = palette.white, print = palette.yellow },
  Male_2 = { type = "Male_2", skin = skins.brown, hair = hairs.black, hairStyle = "curly", top = palette.orange,
             legs = palette.slate, shoes = "6B4430", beard = true, cuffs = shade(palette.orange, 0.85) },
  Male_3 = { type = "Male_3", skin = skins.fair, hair = hairs.grey, top = palette.cream, legs = "8A6A52",
             shoes = palette.wood, glasses = true, collar = palette.white, tie = palette.red, wide = true },
  Women_1 = { type = "Women_1", skin = skins.tan, hair = hairs.blond, hairStyle = "ponytail", top = palette.plum,
              sleeves = "short", skirt = palette.plum, legs = palette.plum, shoes = palette.red },
  Women_2 = { type = "Women_2", skin = skins.deep, hair = hairs.black, hairStyle = "bun", top = palette.red,
              legs = "3D5C9A", shoes = palette.white, cuffs = palette.white },
  Women_3 = { type = "Women_3", skin = skins.fair, hair = hairs.ginger, hairStyle = "long", top = palette.mint,
              sleeves = "short", legs = palette.cream, shoes = palette.teal, backpack = palette.coral },
  Childe_1 = { type = "Childe_1", child = true, skin = skins.olive, hair = hairs.chestnut, top = palette.yellow,
               sleeves = "short", legs = palette.red, shorts = true, shoes = palette.blue, socks = palette.white,
               hat = { kind = "cap", color = palette.blue } },
  Childe_2 = { type = "Childe_2", child = true, skin = skins.light, hair = hairs.brown, hairStyle = "pigtails",
               top = palette.coral, sleeves = "short", skirt = palette.mint, legs = palette.mint, shoes = palette.plum,
               socks = palette.white, backpack = palette.yellow },
  Worker_1 = { type = "Worker_1", skin = skins.tan, hair = hairs.brown, top = palette.blue, vest = palette.orange,
               legs = "5A6480", shoes = "6B4430", belt = palette.ink, gloves = palette.yellow,
               hat = { kind = "hardhat", color = palette.yellow } },
  Policeman_1 = { type = "Policeman_1", skin = skins.light, hair = hairs.black, top = "2F4A86", legs = "243457",
                  shoes = palette.ink, belt = palette.ink, badge = palette.yellow, buttons = palette.chrome,
                  tie = palette.ink, collar = "C9D8F2", hat = { kind = "police", color = "2F4A86" } },
  Medic_1 = { type = "Medic_1", skin = skins.olive, hair = hairs.black, hairStyle = "bun", top = palette.white,
              legs = palette.teal, shoes = palette.white, cross = palette.red, collar = palette.teal,
              sleeves = "short", gloves = "BFE6F0" },
  Fireman_1 = { type = "Fireman_1", skin = skins.tan, hair = hairs.brown, top = "C7352F", legs = "3A3F55",
                shoes = palette.ink, stripes = "F2EE9A", gloves = palette.ink, belt = palette.ink,
                hat = { kind = "fire", color = palette.yellow }, wide = true },
}

-- A café chair whose seat top stands at the seated figures' 0.34 m, facing +z: a "SitOnChair" person sits on it at
-- the same `at` and `yaw`.
function people.chair(fields)
  local color = fields.color or palette.teal
  local g = {
    parts.box { center = { 0, 0.31, 0.02 }, size = { 0.5, 0.06, 0.46 }, bevel = 0.02, color = color },
    parts.box { center = { 0, 0.62, -0.21 }, size = { 0.5, 0.3, 0.05 }, bevel = 0.02, color = color },
  }
  for _, x in ipairs { -0.21, 0.21 } do
    for _, z in ipairs { -0.18, 0.2 } do
      g[#g + 1] = parts.tube { path = { { x, 0, z }, { x, 0.29, z } }, radius = 0.025, sides = 4,
                               color = palette.steel }
    end
    g[#g + 1] = parts.tube { path = { { x, 0.34, -0.21 }, { x, 0.5, -0.21 } }, radius = 0.025, sides = 4,
                             color = palette.steel }
  end
  return scenery.piece { name = "Chair", at = fields.at, yaw = fields.yaw, model = parts.model(g) }
end

-- A person of a catalogue look standing in a level: `look` (a CharacterType's name), `at`, `yaw`, `idle`.
function people.standing(fields)
  local look = {}
  for k, v in pairs(people.looks[fields.look]) do look[k] = v end
  look.at, look.yaw, look.idle, look.name = fields.at, fields.yaw, fields.idle, fields.name
  return people.person(look)
end

return people
