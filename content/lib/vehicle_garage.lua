-- The vehicle customisation screen's pieces: the stage the vehicles stand on, the vehicle list's cell, the skin
-- cell with its three price layouts, and the action area of buy and equip buttons. The stage stands far from
-- everything and has its own camera and sun over the layers "Default" (its floor) and "Vehicle"; its camera looks
-- down past the vehicle, so that the vehicle stands in the top half of the screen, above the screen's card.
local palette = require "palette"
local tweens = require "tweens"
local ui = require "interface"

local garage = {}

-- The vehicles on the stage, in the list's order: each its template, the scale that fits it and the list's look.
garage.vehicles = {
  { type = "Car", path = "car", key = "vehicle_car", color = palette.red },
  { type = "Pickup", path = "pickup", key = "vehicle_pickup", color = palette.teal },
  { type = "PoliceCar", path = "police_car", key = "vehicle_police_car", color = palette.blue },
  { type = "Taxi", path = "taxi", key = "vehicle_taxi", color = palette.yellow },
  { type = "DumpTruck", path = "dump_truck", key = "vehicle_dump_truck", color = palette.orange, scale = 0.8 },
  { type = "EuroTruck", path = "euro_truck", key = "vehicle_euro_truck", color = palette.red, scale = 0.8 },
  { type = "FireTruck", path = "fire_truck", key = "vehicle_fire_truck", color = palette.red, scale = 0.75 },
  { type = "TowTruck", path = "tow_truck", key = "vehicle_tow_truck", color = palette.orange, scale = 0.75 },
  { type = "CityBus", path = "city_bus", key = "vehicle_city_bus", color = palette.plum, scale = 0.6 },
  { type = "Forklift", path = "forklift", key = "vehicle_forklift", color = palette.yellow },
  { type = "Bulldozer", path = "bulldozer", key = "vehicle_bulldozer", color = palette.yellow, scale = 0.85 },
}

--- The stage: a round floor with a rim, the vehicles' roots and the turning root, the camera and the sun.
function garage.stage()
  local spawn = object { name = "Vehicles" }
  -- Turned so that a vehicle shows three quarters of its front to the camera.
  local turning = object { name = "Turntable", rotation = { 0, 35, 0 } }
  local entries = {}
  for i, vehicle in ipairs(garage.vehicles) do
    entries[i] = { vehicle = "vehicles/" .. vehicle.path, scaleMultiplier = vehicle.scale or 1, upValueToShow = 0.5 }
  end
  local floor = object { name = "Floor", layer = "Default", components = {
    MeshRenderer { model = "models/interface/garage_floor" },
    BoxCollider { center = { 0, -0.5, 0 }, size = { 16, 1, 16 } },
  } }
  return object {
    name = "VehicleStage",
    components = { VehiclePreviewScene { rotationRoot = turning, vehicleSpawnRoot = spawn, showVehicleDelay = 0.12,
                                         vehicleTemplates = entries } },
    children = {
      floor, turning, spawn,
      object { name = "Camera", position = { 0, 6.4, 16 }, rotation = { 24, 180, 0 }, components = {
        Camera { order = 1, layers = { "Default", "Vehicle" }, clear = "Color", clearColor = "7CCBF2",
                 fieldOfView = 42, nearPlane = 0.5, farPlane = 60 },
      } },
      object { name = "Sun", components = {
        Light { direction = { 0.4, 0.85, 0.45 }, layers = { "Default", "Vehicle" }, castsShadows = true },
      } },
    },
  }
end

--- A cell of the vehicle list: its picture on a bubble, its name on a pill below, a ring while selected.
function garage.vehicleCell()
  local picture = UiModel { rotation = { 20, 215, 0 }, fill = 1 }
  local name = Text { text = "", fontSize = 30, color = "FFFFFF", outlineWidth = 3, outlineColor = palette.ink,
                      wrap = false }
  local bubble = UiImage { color = palette.blue, cornerRadius = 60, borderWidth = 6, borderColor = "FFFFFF" }
  local back = UiImage { color = palette.slate, cornerRadius = 66 }
  local press = Button { transition = "Scale", targetGraphic = bubble }
  local ringGroup = CanvasGroup { alpha = 0 }
  local select = tweens.timeline { entries = { VeltweenCanvasGroup { target = ringGroup, startAlpha = 0,
                                                                     endAlpha = 1, duration = 0.15 } } }
  local dotGroup = CanvasGroup { alpha = 0 }
  local dot = tweens.timeline { entries = { VeltweenCanvasGroup { target = dotGroup, startAlpha = 0, endAlpha = 1,
                                                                  duration = 0.2 } } }
  return object { name = "VehicleCell", components = {
    UiRect { size = { 127, 127 } }, select, dot, select.tweensInfos[1].tween, dot.tweensInfos[1].tween,
    VehicleScrollbarCell { image = picture, vehicleName = name, mainBubbleImages = { bubble },
                           backgroundBubble = back, cellButton = press, selectAnimation = select,
                           notificationAnimation = dot },
  }, children = {
    object { name = "Ring", components = { UiRect { size = { 150, 150 } }, ringGroup,
                                           UiImage { color = "FFFFFF00", cornerRadius = 75, borderWidth = 8,
                                                     borderColor = palette.yellow, raycastTarget = false } } },
    object { name = "Back", components = { UiRect { size = { 132, 132 }, position = { 0, -6 } }, back } },
    object { name = "Bubble", components = { UiRect { size = { 127, 127 } }, bubble, press },
             children = { object { name = "Picture", components = { UiRect { size = { 118, 118 } }, picture } } } },
    object { name = "NamePill", components = { UiRect { size = { 120, 44 }, position = { 0, -92 } },
                                               UiImage { color = "262B45CC", cornerRadius = 22 } },
             children = { object { name = "Name", components = { UiRect { size = { 100, 36 } }, name } } } },
    object { name = "Dot", components = { UiRect { size = { 30, 30 }, position = { 50, 50 } }, dotGroup,
                                          UiImage { color = palette.red, cornerRadius = 15, borderWidth = 4 } } },
  } }
end

local function fadeView(name, children, fields)
  fields = fields or {}
  local view = ui.view { time = fields.time or 0.15, shown = fields.shown }
  return ui.panel { name = name, stretch = true, color = fields.color or "FFFFFF00", radius = fields.radius,
                    raycastTarget = false, view = view, children = children }, view
end

--- A cell of the skin list: the grey card of a skin not owned, the white one of an owned skin over it, the picture,
--- the skin's name, a price layout per kind of price, the tick of the equipped skin and the ring of the chosen one.
function garage.skinCell()
  local picture = UiModel { rotation = { 20, 215, 0 }, fill = 0.95 }
  local name = Text { text = "", fontSize = 28, color = palette.ink, autoSize = true, minSize = 18 }

  local open, openView = fadeView("Owned", {}, { color = palette.white, radius = 34 })
  local tick, tickView = fadeView("Equipped", {
    ui.panel { name = "Badge", anchor = { 1, 1 }, at = { 14, 14 }, size = { 62, 62 }, radius = 31,
               color = palette.grass, border = 6, raycastTarget = false,
               children = { ui.label { text = ui.icons.check, size = 40, box = { 60, 60 } } } },
  })
  local ring, ringView = fadeView("Chosen", {
    ui.panel { name = "Frame", stretch = true, size = { 24, 24 }, color = "FFFFFF00", radius = 44, border = 10,
               borderColor = palette.yellow, raycastTarget = false },
  })

  -- Money: the amount with the cash icon on a dark pill.
  local cash = object { name = "Cash", components = {
    UiRect { size = { 44, 44 }, position = { -48, 0 } },
    Text { text = ui.icons.cash, fontSize = 40, color = palette.yellow },
  } }
  local amount = Text { text = "", fontSize = 36, color = "FFFFFF", outlineWidth = 3, outlineColor = palette.ink }
  local icons = { { type = "Default", iconObject = cash } }
  local priceView = ui.view { as = PriceLabel, time = 0.15, with = { textLabel = amount, icons = icons } }
  local price = ui.panel { name = "Price", anchor = { 0.5, 0 }, at = { 0, -34 }, size = { 170, 56 }, radius = 28,
                           color = palette.ink, raycastTarget = false, view = priceView, children = {
    cash, object { name = "Amount", components = { UiRect { size = { 100, 44 }, position = { 22, 0 } }, amount } },
  } }
  local moneyLayout = object { name = "MoneyLayout", components = { UiRect { anchorMin = { 0, 0 },
    anchorMax = { 1, 1 }, size = { 0, 0 } }, GameCurrencyLayout { priceLabel = priceView } }, children = { price } }

  -- An advert: a play badge.
  local advertView = ui.view { time = 0.15 }
  local advert = ui.panel { name = "Advert", anchor = { 0.5, 0 }, at = { 0, -34 }, size = { 130, 56 }, radius = 28,
                            color = palette.plum, raycastTarget = false, view = advertView, children = {
    ui.label { text = "AD " .. ui.icons.play, size = 34, box = { 120, 50 } } } }
  local advertLayout = object { name = "AdvertLayout", components = { UiRect { anchorMin = { 0, 0 },
    anchorMax = { 1, 1 }, size = { 0, 0 } }, RewardLayout { priceLabelAnimation = advertView.viewAnimation } },
    children = { advert } }

  -- A level: the progress as a bar and "3 / 10".
  local done = UiImage { color = palette.grass, fill = "Horizontal", fillAmount = 0, cornerRadius = 14 }
  local left = UiImage { color = palette.slate, fill = "Horizontal", fillOrigin = 1, fillAmount = 1,
                         cornerRadius = 14 }
  local progress = Text { text = "", fontSize = 26, color = "FFFFFF", outlineWidth = 3, outlineColor = palette.ink }
  local levelView = ui.view { time = 0.15 }
  local level = ui.panel { name = "Level", anchor = { 0.5, 0 }, at = { 0, -34 }, size = { 170, 56 }, radius = 28,
                           color = palette.ink, raycastTarget = false, view = levelView, children = {
    object { name = "Done", components = { UiRect { size = { 150, 28 }, position = { 0, -6 } }, done } },
    object { name = "Left", components = { UiRect { size = { 150, 28 }, position = { 0, -6 } }, left } },
    object { name = "Progress", components = { UiRect { size = { 150, 30 }, position = { 0, 6 } }, progress } },
    object { name = "Lock", components = { UiRect { size = { 40, 40 }, position = { -62, 0 } },
                                           Text { text = ui.icons.lock, fontSize = 34, color = palette.yellow } } },
  } }
  local levelLayout = object { name = "LevelLayout", components = { UiRect { anchorMin = { 0, 0 },
    anchorMax = { 1, 1 }, size = { 0, 0 } }, LevelCompleteLayout {
      progressTexts = { progress }, progressImage = done, inversedImage = left,
      priceLabelAnimation = levelView.viewAnimation } },
    children = { level } }

  local view = ui.view { as = VehicleSkinCell, look = "pop", time = 0.2, with = {
    selectAnimation = ringView.viewAnimation, equipAnimation = tickView.viewAnimation,
    unlockAnimation = openView.viewAnimation, openSpriteImage = picture, skinName = name,
    cellLayouts = {}, closedColor = "8C96AB",
  } }
  -- The cell pops itself: the button leaves its scale alone.
  local press = Button { transition = "None" }
  view.button = press
  view.cellLayouts = { moneyLayout.components[2], advertLayout.components[2], levelLayout.components[2] }
  local card = ui.panel { name = "SkinCell", size = { 200, 200 }, radius = 34, color = "C9D1E3", border = 6,
                          borderColor = "FFFFFF", view = view, children = {
    object { name = "Lock", components = { UiRect { size = { 60, 60 }, position = { 62, 62 } },
                                           Text { text = ui.icons.lock, fontSize = 44, color = palette.slate } } },
    open,
    object { name = "Picture", components = { UiRect { size = { 180, 140 }, position = { 0, 22 } }, picture } },
    object { name = "Name", components = { UiRect { size = { 186, 34 }, position = { 0, -52 } }, name } },
    moneyLayout, advertLayout, levelLayout, tick, ring,
  } }
  card.components[#card.components + 1] = press
  return card
end

return garage
