-- Every cockpit decoration in one list: its kind, the categories that offer it, its model, how it stands on its place,
-- and its price. The decoration's model (models/decor/NAME), template (decor/NAME) and shop item (shop/decor/NAME)
-- are each one line that asks this list (and models/decor/icons/NAME for one that comes alive, whose icon shows its
-- moving parts too), and the catalogue, the template store and the shop read it whole. A shop
-- item's id is 2000 + the decoration kind's number.
--
-- `view` is "ReplaceView" for a decoration that takes the place of the place's own look (the pirate's wheel stands
-- in for the plain one; a thing on the board in for the dash's own cactus); others add to it. `side` names the side a
-- decoration was modelled for, so that it stands mirrored on the other.
local palette = require "palette"
local parts = require "vehicle_parts"
local models = require "decor_models"
local tweens = require "tweens"
local placing = require "placing"

local catalogue = {}

local layer = "VehicleDashboard"

-- Prices: a money price by its amount, the rewarded advert, or a level (0-based index) to reach.
catalogue.costs = {
  money150 = { path = "shop/costs/decor_money_150", id = 1001, amount = 150 },
  money300 = { path = "shop/costs/decor_money_300", id = 1002, amount = 300 },
  money500 = { path = "shop/costs/decor_money_500", id = 1003, amount = 500 },
  money800 = { path = "shop/costs/decor_money_800", id = 1004, amount = 800 },
  money1200 = { path = "shop/costs/decor_money_1200", id = 1005, amount = 1200 },
  advert = { path = "shop/costs/decor_advert", id = 1010, advert = "ad_rewarded_decoration" },
  level3 = { path = "shop/costs/decor_level_3", id = 1020, level = 3 },
  level8 = { path = "shop/costs/decor_level_8", id = 1021, level = 8 },
  level14 = { path = "shop/costs/decor_level_14", id = 1022, level = 14 },
}

local function cover(color, marks, accent, grips)
  return function() return models.wheel_cover { color = color, marks = marks, accent = accent, grips = grips } end
end
local function knob(color, marks, accent)
  return function() return models.knob { color = color, marks = marks, accent = accent } end
end
local function board(colors, cross)
  return function() return models.board_cover { colors = colors, cross = cross } end
end
local function sticker(outline, layers)
  return function() return models.sticker { outline = outline, layers = layers } end
end
local function dice(color, pips) return function() return models.dice { color = color, pips = pips } end end

local flame = { { 0, 0.05 }, { -0.018, 0.02 }, { -0.03, -0.01 }, { -0.024, -0.034 }, { 0, -0.045 },
                { 0.024, -0.034 }, { 0.03, -0.01 }, { 0.02, 0.012 }, { 0.012, 0.0 }, { 0.008, 0.028 } }
local function scaled(points, k, dy)
  local out = {}
  for i, p in ipairs(points) do out[i] = { p[1] * k, p[2] * k + (dy or 0) } end
  return out
end

local windows = { "WindowUp", "WindowLeft", "WindowRight" }

-- name = the files' name; type = the decoration kind; categories; model = a function making it; price = a key of
-- `costs`; view, side; parts = the template's moving parts.
catalogue.list = {
  -- Wheel covers, round the rim. More than a page of them.
  { name = "wheel_leopard", type = "SteeringWheelLeopard", categories = { "SteeringWheel" },
    model = cover(palette.yellow, "spots", parts.shade(palette.wood, 0.55)), price = "money300" },
  { name = "wheel_candy", type = "SteeringWheelChristmas", categories = { "SteeringWheel" },
    model = cover(palette.white, "stripes", palette.red), price = "money500" },
  { name = "wheel_soft_blue", type = "SteeringWheelBlueSoft", categories = { "SteeringWheel" },
    model = cover(palette.sky, "fluff", palette.blue), price = "money150" },
  { name = "wheel_soft_orange", type = "SteeringWheelOrangeSoft", categories = { "SteeringWheel" },
    model = cover(palette.orange, "fluff", palette.yellow), price = "money150" },
  { name = "wheel_soft_white", type = "SteeringWheelWhiteSoft", categories = { "SteeringWheel" },
    model = cover(palette.white, "fluff", palette.cream), price = "advert" },
  { name = "wheel_soft_yellow", type = "SteeringWheelYellowSoft", categories = { "SteeringWheel" },
    model = cover(palette.yellow, "fluff", palette.lamp), price = "money300" },
  { name = "wheel_electric", type = "SteeringWheelElectric", categories = { "SteeringWheel" },
    model = cover(palette.roof, "bolt", palette.yellow, palette.ink), price = "money800" },
  { name = "wheel_diamond", type = "SteeringWheelDiamond", categories = { "SteeringWheel" },
    model = cover(palette.chrome, "studs", palette.plum), price = "money1200" },
  { name = "wheel_sport", type = "SteeringWheelSport", categories = { "SteeringWheel" },
    model = cover(palette.ink, "stripes", palette.red, palette.slate), price = "level3" },
  { name = "wheel_bone", type = "SteeringWheelBone", categories = { "SteeringWheel" },
    model = cover(palette.cream, "studs", palette.white, palette.white), price = "advert" },
  { name = "wheel_pirate", type = "SteeringWheelPirate", categories = { "SteeringWheel" },
    model = models.ship_wheel, price = "level8", view = "ReplaceView" },

  -- Gear knobs, round the lever's ball.
  { name = "knob_billiard", type = "ShifterBilliardBall", categories = { "Shifter" },
    model = knob(palette.ink, "eight"), price = "money300" },
  { name = "knob_skull", type = "ShifterSkull", categories = { "Shifter" }, model = models.skull_knob,
    price = "level8", parts = "skull" },
  { name = "knob_diamond", type = "ShifterDiamond", categories = { "Shifter" },
    model = function() return models.gem_knob { color = palette.teal } end, price = "money800" },
  { name = "knob_rose", type = "ShifterRose", categories = { "Shifter" }, model = models.rose_knob,
    price = "advert" },
  { name = "knob_soft_orange", type = "ShifterSoftOrange", categories = { "Shifter" },
    model = knob(palette.orange, "fluff", palette.yellow), price = "money150" },
  { name = "knob_soft_blue", type = "ShifterSoftBlue", categories = { "Shifter" },
    model = knob(palette.sky, "fluff", palette.blue), price = "money150" },
  { name = "knob_bauble", type = "ShifterChristmas", categories = { "Shifter" },
    model = knob(palette.red, "bauble", palette.yellow), price = "money500" },

  -- Covers over the dash's padded top.
  { name = "board_tricolour_green", type = "FlagItaly", categories = { "Board" },
    model = board({ palette.leaf, palette.white, palette.red }), price = "money500" },
  { name = "board_tricolour_blue", type = "FlagFrance", categories = { "Board" },
    model = board({ palette.blue, palette.white, palette.red }), price = "advert" },
  { name = "board_sunrise", type = "FlagJapan", categories = { "Board" },
    model = board({ palette.white, palette.coral, palette.white }), price = "level3" },

  -- Things standing on the board. More than a page of them, too.
  { name = "item_cactus", type = "Cacti", categories = { "BoardItems" }, model = models.cactus, price = "money150",
    view = "ReplaceView", side = "Left" },
  { name = "item_bobble_dog", type = "Shiba", categories = { "BoardItems" }, model = models.bobble_body,
    price = "money800", view = "ReplaceView", parts = "bobble" },
  { name = "item_hula_bunny", type = "Rabbit", categories = { "BoardItems" }, model = models.hula_base,
    price = "advert", view = "ReplaceView", parts = "hula" },
  { name = "item_duck_police", type = "DuckPolice", categories = { "BoardItems" },
    model = function() return models.duck { hat = "police" } end, price = "money300", view = "ReplaceView",
    side = "Left" },
  { name = "item_duck_engineer", type = "DuckEngineer", categories = { "BoardItems" },
    model = function() return models.duck { hat = "engineer" } end, price = "level3", view = "ReplaceView",
    side = "Left" },
  { name = "item_coffee", type = "CoffeeCup", categories = { "BoardItems" }, model = models.coffee_cup,
    price = "money150", view = "ReplaceView", side = "Right" },
  { name = "item_pumpkin", type = "Pumpkin", categories = { "BoardItems" }, model = models.pumpkin,
    price = "money500", view = "ReplaceView" },
  { name = "item_toadstool", type = "Amanita", categories = { "BoardItems" }, model = models.amanita,
    price = "money300", view = "ReplaceView" },
  { name = "item_zombie_hand", type = "Zombi", categories = { "BoardItems" }, model = models.grave_mound,
    price = "level14", view = "ReplaceView", parts = "zombie" },

  -- Stickers.
  { name = "sticker_flame", type = "StickerFire", categories = { "Stickers" },
    model = sticker(scaled(flame, 1.25), { { points = flame, color = palette.orange },
                                           { points = scaled(flame, 0.55, -0.012), color = palette.yellow } }),
    price = "money150" },
  { name = "sticker_gear", type = "StickerGear", categories = { "Stickers" },
    model = sticker(models.ring_points(24, 0.05, 0.12), {
      { points = models.ring_points(24, 0.042, 0.14), color = palette.steel },
      { points = models.ring_points(16, 0.016), color = palette.slate } }), price = "money300" },
  { name = "sticker_cactus", type = "StickerCactus", categories = { "Stickers" },
    model = sticker(parts.rect(0.07, 0.1, 0.03), {
      { points = parts.rect(0.06, 0.09, 0.024), color = palette.sky },
      { points = parts.rect(0.018, 0.06, 0.009), color = palette.leaf },
      { points = { { -0.03, -0.045 }, { 0.03, -0.045 }, { 0.022, -0.02 }, { -0.022, -0.02 } },
        color = palette.brick } }), price = "advert" },
  { name = "sticker_ice_cream", type = "StickerIceCream", categories = { "Stickers" },
    model = sticker(models.ring_points(20, 0.052, 0.05), {
      { points = { { -0.018, 0.0 }, { 0.018, 0.0 }, { 0, -0.045 } }, color = palette.wood },
      { points = scaled(models.ring_points(14, 0.02), 1, 0.012), color = palette.coral },
      { points = scaled(models.ring_points(10, 0.006), 1, 0.03), color = palette.red } }), price = "level3" },
  { name = "sticker_pirate_flag", type = "StickerFlagPirate", categories = { "Stickers" },
    model = sticker(parts.rect(0.09, 0.065, 0.01), {
      { points = parts.rect(0.08, 0.056, 0.004), color = palette.ink },
      { points = models.ring_points(12, 0.012), color = palette.white },
      { points = { { -0.03, -0.02 }, { -0.026, -0.024 }, { 0.03, 0.012 }, { 0.026, 0.016 } }, color = palette.white },
      { points = { { 0.03, -0.02 }, { 0.026, -0.024 }, { -0.03, 0.012 }, { -0.026, 0.016 } }, color = palette.white },
    }), price = "money500" },

  -- Charms at the windows.
  { name = "charm_dice_red", type = "HangingDiceRed", categories = windows, model = dice(palette.red, palette.white),
    price = "money300" },
  { name = "charm_dice_pink", type = "HangingDicePink", categories = windows,
    model = dice(palette.coral, palette.white), price = "money150" },
  { name = "charm_dice_white", type = "HangingDiceWhite", categories = windows,
    model = dice(palette.white, palette.ink), price = "advert" },
  { name = "charm_dice_black", type = "HangingDiceBlack", categories = windows,
    model = dice(palette.ink, palette.white), price = "money500" },
  { name = "charm_pine", type = "HangingTree", categories = windows, model = models.tree_card, price = "money150" },
  { name = "charm_lantern", type = "HangingLantern", categories = windows, model = models.lantern,
    price = "level8" },
  { name = "charm_duck", type = "HangingDuck", categories = windows, model = models.hanging_duck,
    price = "money300", side = "Left" },
  { name = "charm_monster", type = "HangingFrankenstein", categories = windows, model = models.frankenstein,
    price = "level14", parts = "lightning" },
}

local byName = {}
for _, entry in ipairs(catalogue.list) do byName[entry.name] = entry end

local function at(fields)
  fields.layer = layer
  return object(fields)
end

function catalogue.model(name) return byName[name].model() end

-- The moving parts of the decorations that come alive, and the components that move them.
local moving = {}

-- The skull's jaw clicks: down and shut again.
function moving.skull(components)
  local jaw = at { name = "Jaw", position = { 0, -0.03, 0 },
                   components = { MeshRenderer { model = models.skull_jaw() } } }
  local open = VeltweenRotation { target = jaw, duration = 0.06, easingMethod = "EaseOut", easingType = "Quadratic",
                                  startRotation = { 0, 0, 0 }, endRotation = { 22, 0, 0 } }
  local shut = VeltweenRotation { target = jaw, duration = 0.1, easingMethod = "EaseIn", easingType = "Quadratic",
                                  startRotation = { 22, 0, 0 }, endRotation = { 0, 0, 0 } }
  local click = tweens.timeline { entries = { open, { tween = shut, delay = 0.06 } } }
  for _, c in ipairs({ open, shut, click, ShifterSkull { clickAnimation = click, clickCount = { min = 2, max = 5 },
                                                          startCycleDelay = { min = 1, max = 3 },
                                                          betweenCycleDelay = { min = 3, max = 6 },
                                                          nextClickDelay = { min = 0.18, max = 0.3 } } }) do
    components[#components + 1] = c
  end
  return { jaw }
end

-- A part that plays one of its swings now and then: `swings` are { from, to } rotations, each there and back twice.
local function swinging(components, part, swings, pause)
  local infos = {}
  for _, swing in ipairs(swings) do
    local entries, t = {}, 0
    for _ = 1, 2 do
      for _, leg in ipairs({ { { 0, 0, 0 }, swing }, { swing, { 0, 0, 0 } } }) do
        local tween = VeltweenRotation { target = part, duration = 0.22, easingMethod = "EaseInOut",
                                         easingType = "Sine", startRotation = leg[1], endRotation = leg[2] }
        components[#components + 1] = tween
        entries[#entries + 1] = { tween = tween, delay = t }
        t = t + 0.22
      end
    end
    local timeline = tweens.timeline { entries = entries }
    components[#components + 1] = timeline
    infos[#infos + 1] = { animation = timeline, duration = t, speed = 1, weight = 1 }
  end
  components[#components + 1] = ZombieHand { animationInfos = infos, startDelay = { min = 0.5, max = 1.5 },
                                             betweenDelay = pause }
end

-- The dog's head nods on its spring, or shakes.
function moving.bobble(components)
  local head = at { name = "Head", position = { 0, 0.1, 0 },
                    components = { MeshRenderer { model = models.bobble_head() } } }
  swinging(components, head, { { 14, 0, 0 }, { 0, 0, 10 } }, { min = 0.6, max = 2 })
  return { head }
end

-- The bunny sways its hips one way or the other.
function moving.hula(components)
  local top = at { name = "Top", components = { MeshRenderer { model = models.hula_top() } } }
  swinging(components, top, { { 0, 0, 9 }, { 0, 0, -9 } }, { min = 0.3, max = 1.2 })
  return { top }
end

-- The hand beckons or waves.
function moving.zombie(components)
  local hand = at { name = "Hand", position = { 0.01, 0.01, 0.01 },
                    components = { MeshRenderer { model = models.zombie_hand() } } }
  swinging(components, hand, { { -25, 0, 0 }, { 0, 0, 18 } }, { min = 1, max = 3 })
  return { hand }
end

-- The monster flashes: sparks burst round its head.
function moving.lightning(components)
  local sparks = ParticleSystem {
    playOnStart = false, looping = false, simulationSpace = "Local", duration = 0.3, rate = 0, maxParticles = 12,
    bursts = { { time = 0, count = 12 } }, lifetime = { 0.15, 0.3 }, speed = { 0.2, 0.5 }, radius = 0.04,
    startSize = { 0.02, 0.02, 0.02 }, endSize = 0.3, startColor = palette.lamp, endColor = palette.sky .. "00",
    material = "materials/unlit",
  }
  local fx = at { name = "Lightning", position = { 0, -0.12, 0.02 }, components = { sparks } }
  components[#components + 1] = HangingFrankenstein {
    lightningFx = sparks, lightningFxDelay = 0.1, startDelay = { min = 1, max = 2 },
    betweenDelay = { min = 3, max = 5 },
  }
  return { fx }
end

function catalogue.template(name)
  local entry = byName[name]
  local mirror = entry.side and DashboardDecorationMirrorHandler { defaultSide = entry.side } or nil
  local components = {
    DashboardDecoration { type = entry.type, viewType = entry.view or "AddView", mirrorHandler = mirror },
    MeshRenderer { model = "models/decor/" .. name },
  }
  if mirror then components[#components + 1] = mirror end
  local children = entry.parts and moving[entry.parts](components) or {}
  return at { name = entry.type, components = components, children = children }
end

-- The moving parts' models and where they stand, for the icons of the decorations that come alive.
local movingModels = {
  skull = { { models.skull_jaw, { 0, -0.03, 0 } } },
  bobble = { { models.bobble_head, { 0, 0.1, 0 } } },
  hula = { { models.hula_top, { 0, 0, 0 } } },
  zombie = { { models.zombie_hand, { 0.01, 0.01, 0.01 } } },
}

-- A decoration's icon: its model, and its moving parts where they rest.
function catalogue.icon(name)
  local entry = byName[name]
  local shapes = {}
  for _, shape in ipairs(entry.model().shapes) do shapes[#shapes + 1] = shape end
  for _, part in ipairs(movingModels[entry.parts] or {}) do
    for _, shape in ipairs(placing.flatten(placing.place({ position = part[2] }, part[1]().shapes))) do
      shapes[#shapes + 1] = shape
    end
  end
  return Model { materials = parts.materials, shapes = shapes }
end

function catalogue.shop_item(name)
  local entry = byName[name]
  local icon = movingModels[entry.parts or ""] and "models/decor/icons/" .. name or "models/decor/" .. name
  return DashboardDecorationShopItem { id = catalogue.item_id(entry), decorationType = entry.type, iconSprite = icon }
end

-- Every decoration kind's number, for the shop items' ids.
local numbers = {
  SteeringWheelLeopard = 3, SteeringWheelChristmas = 4, SteeringWheelBlueSoft = 9, SteeringWheelOrangeSoft = 8,
  SteeringWheelWhiteSoft = 10, SteeringWheelYellowSoft = 11, SteeringWheelElectric = 22, SteeringWheelDiamond = 19,
  SteeringWheelSport = 12, SteeringWheelBone = 20, SteeringWheelPirate = 6,
  ShifterBilliardBall = 113, ShifterSkull = 115, ShifterDiamond = 114, ShifterRose = 103, ShifterSoftOrange = 109,
  ShifterSoftBlue = 110, ShifterChristmas = 105,
  FlagItaly = 308, FlagFrance = 303, FlagJapan = 312,
  Cacti = 206, Shiba = 207, Rabbit = 233, DuckPolice = 211, DuckEngineer = 212, CoffeeCup = 201, Pumpkin = 237,
  Amanita = 208, Zombi = 239,
  StickerFire = 715, StickerGear = 714, StickerCactus = 719, StickerIceCream = 772, StickerFlagPirate = 775,
  HangingDiceRed = 523, HangingDicePink = 522, HangingDiceWhite = 521, HangingDiceBlack = 526, HangingTree = 504,
  HangingLantern = 516, HangingDuck = 503, HangingFrankenstein = 530,
}
function catalogue.item_id(entry) return 2000 + assert(numbers[entry.type], entry.type) end

function catalogue.cost(key)
  local cost = catalogue.costs[key]
  if cost.amount then return CurrencyCostValue { id = cost.id, currencyValue = cost.amount } end
  if cost.advert then return RewardCostValue { id = cost.id, rewardID = cost.advert } end
  return LevelCompletedCostValue { id = cost.id, targetLevelIndex = cost.level }
end

-- How many of a category stand at once, in catalogue order.
local categories = {
  { "SteeringWheel", 1 }, { "Shifter", 1 }, { "Board", 1 }, { "BoardItems", 2 }, { "Stickers", 2 },
  { "WindowUp", 1 }, { "WindowLeft", 1 }, { "WindowRight", 1 },
}

function catalogue.category_infos()
  local infos = {}
  for _, category in ipairs(categories) do
    local decorations = {}
    for _, entry in ipairs(catalogue.list) do
      for _, offered in ipairs(entry.categories) do
        if offered == category[1] then
          decorations[#decorations + 1] = { type = entry.type, shopItem = "shop/decor/" .. entry.name,
                                            costValue = catalogue.costs[entry.price].path }
        end
      end
    end
    infos[#infos + 1] = { category = category[1], maxEquipped = category[2], decorations = decorations }
  end
  return infos
end

function catalogue.template_infos()
  local infos = {}
  for _, entry in ipairs(catalogue.list) do
    infos[#infos + 1] = { type = entry.type, reference = { path = "decor/" .. entry.name } }
  end
  return infos
end

function catalogue.shop_items()
  local items = {}
  for _, entry in ipairs(catalogue.list) do items[#items + 1] = "shop/decor/" .. entry.name end
  return items
end

function catalogue.cost_paths()
  local paths = {}
  for _, key in ipairs({ "money150", "money300", "money500", "money800", "money1200", "advert", "level3", "level8",
                         "level14" }) do
    paths[#paths + 1] = catalogue.costs[key].path
  end
  return paths
end

return catalogue
