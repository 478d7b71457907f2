-- The garage for vehicles: the stage (its own 3D scene) fills the top half, where a swipe turns the vehicle and the
-- arrows step through the vehicles; the vehicle list runs under it, and the card at the bottom holds the skins of
-- the vehicle on show and the one button for the chosen skin: equip, or its price. The cross at the top left leaves,
-- rebuilding the level in the equipped skin.
local garage = require "vehicle_garage"
local palette = require "palette"
local tweens = require "tweens"
local ui = require "interface"

-- The vehicle list, across the screen under the stage.
local vehicleCells = object { name = "Cells", components = { UiRect { size = { 1000, 180 } } } }
local vehicleScroll = CustomScrollRect { content = vehicleCells.components[1], horizontal = true, vertical = false,
                                         decelerationRate = 0.05 }
local infos = {}
for i, vehicle in ipairs(garage.vehicles) do
  infos[i] = { type = vehicle.type, vehicleSprite = "models/vehicles/icons/" .. vehicle.path,
               vehicleName = vehicle.key, mainBubbleColor = vehicle.color, backgroundBubbleColor = palette.slate }
end
local vehicleListView = ui.view { as = VehicleScrollbar, shown = true, with = {
  scrollRect = vehicleScroll, vehicleScrollbarCellTemplate = "screens/parts/vehicle_list_cell",
  vehiclePreviewInfos = infos, cellsRoot = vehicleCells.components[1],
} }
local vehicleList = object { name = "VehicleList", components = {
  UiRect { anchorMin = { 0, 0.5 }, anchorMax = { 1, 0.5 }, position = { 0, -90 }, size = { 0, 240 } },
  UiImage { color = "262B4540", raycastTarget = true }, RectMask {}, vehicleScroll,
}, children = { vehicleCells } }
ui.withView(vehicleList.components, vehicleListView)

-- The arrows over the stage, wired in data to the preview.
local prev, prevView = ui.animatedButton { name = "Prev", icon = "play", style = "secondary", anchor = { 0, 0.5 },
                                           at = { 110, 330 }, size = { 150, 150 }, textSize = 80 }
local next, nextView = ui.animatedButton { name = "Next", icon = "play", style = "secondary", anchor = { 1, 0.5 },
                                           at = { -110, 330 }, size = { 150, 150 }, textSize = 80 }
prev.rotation = { 0, 0, 180 }

-- The skin list on the card.
local skinCells = object { name = "Cells", components = { UiRect { size = { 1000, 260 } } } }
local skinScroll = CustomScrollRect { content = skinCells.components[1], horizontal = true, vertical = false,
                                      decelerationRate = 0.05 }
local skinGroup = CanvasGroup {}
local update = tweens.timeline { entries = { VeltweenCanvasGroup { target = skinGroup, startAlpha = 1, endAlpha = 0,
                                                                   duration = 0.15 } } }
local skinListView = ui.view { as = VehicleSkinScrollbar, shown = true, with = {
  scrollRect = skinScroll, cellsRoot = skinCells.components[1], skinCellTemplate = "screens/parts/vehicle_skin_cell",
  updateAnimation = update,
} }
local skinList = object { name = "SkinList", components = {
  UiRect { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, position = { 0, -86 },
           size = { -40, 290 } },
  UiImage { color = "FFFFFF00" }, RectMask {}, skinScroll, skinGroup, update, update.tweensInfos[1].tween,
}, children = { skinCells } }
ui.withView(skinList.components, skinListView)

-- The action area: one button at a time for the chosen skin, and the money advert beside a price out of reach.
local function kitButton(name, kind, fields)
  fields.name, fields.as, fields.anchor = name, kind, { 0.5, 0 }
  fields.at = fields.at or { 0, 150 }
  fields.size = fields.size or { 560, 180 }
  return ui.animatedButton(fields)
end
local equip, equipView = kitButton("Equip", AnimatedButton, { label = "EQUIP", style = "main" })
local unequip, unequipView = kitButton("Equipped", AnimatedButton, { label = "EQUIPPED", style = "secondary" })
local activeLook = ui.view { shown = true, time = 0.15 }
local money, moneyView = kitButton("BuyMoney", GameCurrencyCustomizationBuyButton, {
  label = "BUY", icon = "cash", style = "secondary", with = { activeAnimation = activeLook.viewAnimation } })
-- Grey while the price is out of reach; green over it while it is not.
money.children[1].components[2].color = "7D879F"
money.children[2].components[2].color = "C9D1E3"
money.children[2].components[2].bottomColor = "98A3BC"
money.children[#money.children + 1] = ui.panel {
  name = "Affordable", size = { 560, 166 }, at = { 0, 7 }, radius = 166 * 0.26, color = "86E650", bottom = "3FC04A",
  border = 9, raycastTarget = false, view = activeLook, children = {
    ui.label { text = "BUY " .. ui.icons.cash, size = 90, outline = "1F7A3A", box = { 500, 160 } } } }
local advert, advertView = kitButton("BuyAdvert", RewardCustomizationBuyButton, {
  label = "WATCH", icon = "play", style = "secondary" })
local progress = Text { text = "", fontSize = 40, color = "FFFFFF", outlineWidth = 3, outlineColor = palette.ink }
local progressBar = UiImage { color = "262B4566", fill = "Horizontal", fillOrigin = 1, fillAmount = 1,
                              cornerRadius = 20 }
local progressLook = ui.view { shown = true, time = 0.15 }
local level, levelView = kitButton("BuyLevel", LevelCompletedCustomizationBuyButton, {
  label = "", icon = "lock", style = "secondary",
  with = { progressTexts = { progress }, progressImage = progressBar,
          progressAnimation = progressLook.viewAnimation } })
level.children[#level.children + 1] = object { name = "Progress", components = {
  UiRect { size = { 420, 40 }, position = { 40, 20 } }, progressBar } }
level.children[#level.children + 1] = ui.panel { name = "ProgressText", size = { 420, 60 }, at = { 40, 20 },
  color = "FFFFFF00", raycastTarget = false, view = progressLook, children = {
    object { name = "Text", components = { UiRect { size = { 400, 56 } }, progress } } } }
local rewardLabel = Text { text = "", fontSize = 44, color = "FFFFFF", outlineWidth = 3, outlineColor = palette.ink }
local reward, rewardView = kitButton("MoneyAdvert", GarageRewardedButton, {
  label = "", style = "main", at = { 0, 290 }, size = { 380, 110 },
  with = { labels = { rewardLabel } } })
reward.children[#reward.children + 1] = object { name = "Amount", components = {
  UiRect { size = { 380, 60 } }, rewardLabel } }
local waiting = tweens.timeline { entries = {}, duration = 0.2 }
local kit = CustomizationButtonController {
  equipButton = equipView, unEquipButton = unequipView, rewardButton = rewardView,
  buyButtons = { moneyView, advertView, levelView }, waitRewardedAnimation = waiting,
}

-- The swipe: a touch on nothing of the interface turns the vehicle.
local swipe = SwipeHandler { minReleaseSpeed = 2, maxRotationSpeed = 40, slowDownSpeed = 2.5, stopSpeed = 0.15 }

local previewView = ui.view { as = VehiclePreview, shown = true, with = {
  swipeHandler = swipe, swipeSensitivity = 0.35, prevButton = prevView, nextButton = nextView,
  sceneTemplate = "screens/parts/vehicle_stage", scrollbar = vehicleListView,
} }
local stage = object { name = "Stage", components = {
  UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } }, swipe,
}, children = { vehicleList, prev, next } }
ui.withView(stage.components, previewView)

local exit, exitView = ui.animatedButton { name = "Exit", icon = "close", style = "secondary", anchor = { 0, 1 },
                                           at = { 110, -110 }, size = { 140, 140 }, textSize = 80 }

local screen = ui.view { as = VehicleCustomizationScreen, time = 0.25, with = {
  exitButton = exitView, preview = previewView, buttonController = kit, vehicleSkinScrollbar = skinListView,
} }

return ui.canvas { name = "VehicleCustomization", view = screen, order = 100, children = {
  stage,
  ui.label { name = "Title", text = "GARAGE", size = 84, anchor = { 0.5, 1 },
             at = { 0, -110 }, color = palette.yellow, outline = palette.ink },
  -- The card: the skins, and the action area under them.
  ui.panel { name = "Card", anchor = { 0.5, 0 }, at = { 0, -40 }, size = { 1040, 780 }, radius = 60,
             color = "F4F7FC", bottom = "DDE5F2", border = 8, shadow = true, children = {
    ui.label { name = "Skins", text = "SKINS", size = 52, anchor = { 0.5, 1 }, at = { 0, -50 },
               color = palette.white, outline = palette.roof },
    skinList,
    object { name = "Actions", components = { UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 0 },
                                                       position = { 0, 40 }, size = { 0, 520 } }, kit, waiting },
             children = { equip, unequip, money, advert, level, reward } },
  } },
  exit,
} }
