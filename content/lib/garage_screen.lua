-- The dashboard customisation screen as designer data. Over the 3D preview of the dashboards (which its own camera
-- draws on a blue sky) the page lays a top bar (the way out and the category's name), a row of eight category tabs,
-- a white card with the category's cells in pages of 4 by 2 that a finger swipes, dots under the card, and the action
-- button at the bottom: take off, put on, or buy at the cell's price, with the money advert beside a price the player
-- cannot afford. Positions are reference pixels from the centre of the parent, y up, as in `interface`.
--
-- `garage.screen()` gives the screen; `garage.cell()`, `garage.page()`, `garage.dot()` and `garage.categoryView()`
-- the templates it makes its pieces from.
local ui = require "interface"
local palette = require "palette"
local tweens = require "tweens"

local garage = {}

local icons = {
  close = "\u{e5cd}", left = "\u{e5cb}", right = "\u{e5cc}", check = "\u{e5ca}", video = "\u{e04b}",
  lock = "\u{e897}", flag = "\u{e153}", cash = "\u{e263}",
}

-- Where the pieces stand.
local cardAt, cardSize = { 0, -438 }, { 1020, 500 }
local cellScale = 1.3 -- the page's 160 by 170 grid, grown to fill the card
local tabsAt = -120

-- A timeline of `entries`, its tweens and itself put among `components`, and the view animation that plays it.
local function animation(components, entries)
  local timeline = tweens.timeline { entries = entries }
  for _, tween in ipairs(entries) do components[#components + 1] = tween end
  components[#components + 1] = timeline
  local look = SingleTweenAnimation { tweenAnimation = timeline }
  components[#components + 1] = look
  return look
end

-- A look that fades in (and grows from `from`) as it shows: gives the object and its view animation.
local function fading(name, fields, children)
  local group = CanvasGroup { alpha = 0 }
  local components = { ui.place(fields), group }
  local entries = {
    VeltweenCanvasGroup { target = group, startAlpha = 0, endAlpha = 1, duration = fields.time or 0.2 },
  }
  if fields.from then
    entries[#entries + 1] = VeltweenUIScale {
      duration = (fields.time or 0.2) * 1.3, startScale = { fields.from, fields.from, 1 }, endScale = { 1, 1, 1 },
      easingMethod = "Curve", currentCurve = { { 0, 0 }, { 0.7, 1.1 }, { 1, 1 } },
    }
  end
  local look = animation(components, entries)
  return object { name = name, components = components, children = children }, look
end

local function image(name, fields, children)
  return object { name = name, components = {
    ui.place(fields),
    UiImage { color = fields.color, useGradient = fields.bottom ~= nil, bottomColor = fields.bottom,
              cornerRadius = fields.radius or 0, borderWidth = fields.border or 0,
              borderColor = fields.borderColor or "FFFFFF", raycastTarget = fields.raycast or false,
              fill = fields.fill, fillAmount = fields.fillAmount },
  }, children = children }
end

--- One dot of the page counter: a pale dot, and the white one over it that shows for the page in view.
function garage.dot()
  local view = ui.view { look = "pop", time = 0.2, from = 0.4 }
  return object { name = "Dot", components = { ui.place { size = { 40, 40 } } }, children = {
    image("Back", { size = { 26, 26 }, color = "FFFFFF66", radius = 13 }),
    ui.panel { name = "Lit", size = { 40, 40 }, color = "FFFFFF", radius = 20, view = view },
  } }
end

-- The price of a money cell: the notes and the amount on a green plate at the cell's foot.
local function moneyLayout()
  local label = Text { text = "0", fontSize = 40, color = "FFFFFF", outlineWidth = 3, outlineColor = "1F7A3A" }
  local priceView = ui.view { as = PriceLabel, look = "pop", time = 0.2, with = { textLabel = label } }
  local plate = ui.panel {
    name = "Price", anchor = { 0.5, 0 }, at = { 0, -8 }, size = { 150, 52 }, color = "5BD66E", bottom = "2FB04A",
    radius = 26, border = 4, view = priceView,
    children = {
      object { name = "Notes", components = { ui.place { at = { -46, 0 }, size = { 48, 40 } },
                                               UiModel { model = "models/interface/cash", rotation = { -14, -24, 14 },
                                                         fill = 1 } } },
      object { name = "Amount", components = { ui.place { at = { 20, 2 }, size = { 96, 48 } }, label } },
    },
  }
  return object { name = "MoneyLayout", components = { ui.place { stretch = true },
                                                        GameCurrencyLayout { priceLabel = priceView } },
                  children = { plate } }
end

-- The price of an advert cell: a blue badge with the film icon.
local function advertLayout()
  local badge, look = fading("Badge", { anchor = { 0.5, 0 }, at = { 0, -8 }, size = { 150, 52 }, from = 0.6 }, {
    image("Plate", { size = { 150, 52 }, color = "5FA8FF", bottom = palette.blue, radius = 26, border = 4 }),
    ui.label { text = icons.video .. " FREE", size = 34, box = { 150, 52 }, outline = "1F4FA0" },
  })
  return object { name = "AdvertLayout", components = { ui.place { stretch = true },
                                                         RewardLayout { priceLabelAnimation = look } },
                  children = { badge } }
end

-- The price of a level cell: the flag, "current / target", and a bar that fills as the player nears it.
local function levelLayout()
  local done = UiImage { color = palette.yellow, cornerRadius = 12, fill = "Horizontal", fillAmount = 0.3 }
  local left = UiImage { color = "FFFFFF00", cornerRadius = 12, fill = "Horizontal", fillAmount = 0.7 }
  local progress = Text { text = "0 / 0", fontSize = 30, color = "FFFFFF", outlineWidth = 3,
                          outlineColor = palette.ink }
  local badge, look = fading("Progress", { anchor = { 0.5, 0 }, at = { 0, -8 }, size = { 156, 52 }, from = 0.6 }, {
    image("Track", { size = { 156, 52 }, color = palette.slate, radius = 26, border = 4 }),
    object { name = "Done", components = { ui.place { size = { 140, 36 } }, done } },
    object { name = "Left", components = { ui.place { size = { 140, 36 } }, left } },
    object { name = "Text", components = { ui.place { at = { 8, 2 }, size = { 120, 44 } }, progress } },
    ui.label { text = icons.flag, size = 34, at = { -58, 2 }, box = { 44, 44 }, outline = palette.ink },
  })
  return object { name = "LevelLayout", components = { ui.place { stretch = true }, LevelCompleteLayout {
    progressTexts = { progress }, progressImage = done, inversedImage = left, priceLabelAnimation = look,
  } }, children = { badge } }
end

--- One cell of a page: a rounded tile with the decoration's picture (greyed until owned), its price at its foot, a
--- yellow ring while it is selected and a green tick while it is on.
function garage.cell()
  -- The decorations face the driver, along +z: the interface sees them from the front, a little from above.
  local icon = UiModel { fill = 0.86, rotation = { 20, 180, 0 } }
  local ring, ringLook = fading("Selected", { size = { 150, 150 }, from = 1.2, time = 0.15 }, {
    image("Ring", { size = { 150, 150 }, color = "FFFFFF00", radius = 34, border = 9, borderColor = palette.yellow }),
  })
  local tick, tickLook = fading("Equipped", { anchor = { 1, 1 }, at = { 10, 10 }, size = { 52, 52 }, from = 0.3 }, {
    image("Badge", { size = { 52, 52 }, color = "5BD66E", bottom = "2FB04A", radius = 26, border = 5 }),
    ui.label { text = icons.check, size = 38, box = { 52, 52 }, outline = "1F7A3A" },
  })
  -- Owned: the tile turns from the cool grey of a shop shelf to warm white.
  local owned, ownedLook = fading("Owned", { size = { 130, 130 }, time = 0.2 }, {
    image("Face", { size = { 130, 130 }, color = "FFFFFF", bottom = "FBE9C6", radius = 28 }),
  })
  local view = ui.view { as = DashboardDecorationCell, look = "pop", time = 0.25, from = 0.5, with = {
    selectAnimation = ringLook, equipAnimation = tickLook, unlockAnimation = ownedLook, openSpriteImage = icon,
  } }
  local press = Button { transition = "Scale" }
  view.button = press
  local layouts = { moneyLayout(), advertLayout(), levelLayout() }
  local cellLayouts = {}
  for i, layout in ipairs(layouts) do cellLayouts[i] = layout.components[2] end
  view.cellLayouts = cellLayouts
  local components = ui.withView({ ui.place { size = { 130, 130 } }, press }, view)
  return object { name = "Cell", components = components, children = {
    image("Shadow", { at = { 0, -8 }, size = { 130, 130 }, color = "C5CEE4", radius = 28 }),
    image("Tile", { size = { 130, 130 }, color = "E9EDF7", bottom = "D3DAEC", radius = 28, raycast = true }),
    owned,
    object { name = "Icon", components = { ui.place { at = { 0, 8 }, size = { 116, 116 } }, icon } },
    layouts[1], layouts[2], layouts[3],
    tick, ring,
  } }
end

--- One page: as wide as the card's window, its cells grown to fill it.
function garage.page()
  local cells = object { name = "Cells", scale = { cellScale, cellScale, 1 },
                         components = { ui.place { size = { 10, 10 } } } }
  return object { name = "Page", components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 0, 0.5 }, size = { 940, 0 } },
    DashboardDecorationPage { cellTemplate = "screens/parts/garage_cell", cellParent = cells },
  }, children = { cells } }
end

local function roundButton(name, icon, fields)
  local view = ui.view { as = AnimatedButton, look = "pop", time = 0.2 }
  local root = ui.button { name = name, style = "secondary", label = icon, size = fields.size or { 96, 96 },
                           textSize = fields.textSize or 64, at = fields.at, view = view, animated = true }
  return root, view
end

-- A button of the action area: the look's button made an `as` kind of AnimatedButton.
local function actionButton(name, fields)
  local view = ui.view { as = fields.as or AnimatedButton, look = "pop", time = 0.25, with = fields.with }
  local root = ui.button { name = name, style = fields.style, label = fields.label, icon = fields.icon,
                           size = fields.size or { 540, 170 }, textSize = fields.textSize or 76, at = fields.at,
                           view = view, animated = true }
  return root, view
end

-- The action area under the card: one of take off, put on and the buy button of the cell's price, and the money
-- advert on the right.
local function actionArea()
  local at = { -70, -850 }
  local equip, equipView = actionButton("Equip", { label = "EQUIP", at = at })
  local unEquip, unEquipView = actionButton("UnEquip", { label = "TAKE OFF", style = "secondary", at = at })
  -- The money buy button is grey while the price is out of reach; its green look shows while it is not.
  local active, activeLook = fading("Affordable", { size = { 540, 170 }, time = 0.15 }, {
    image("Green", { at = { 0, 7 }, size = { 540, 156 }, color = "86E650", bottom = "3FC04A", radius = 44,
                     border = 9 }),
    ui.label { text = "BUY " .. icons.cash, size = 76, at = { 0, 7 }, box = { 480, 156 }, outline = "1F7A3A" },
  })
  local money, moneyView = actionButton("BuyMoney", {
    as = GameCurrencyCustomizationBuyButton, label = "BUY " .. icons.cash, style = "secondary", at = at,
    with = { activeAnimation = activeLook },
  })
  money.children[2].children[#money.children[2].children + 1] = active
  local advert, advertView = actionButton("BuyAdvert", { as = RewardCustomizationBuyButton,
                                                         label = "GET " .. icons.video, style = "secondary", at = at })
  local progress = Text { text = "0 / 0", fontSize = 44, color = "FFFFFF", outlineWidth = 3,
                          outlineColor = palette.ink }
  local toGo = UiImage { color = "262B4566", cornerRadius = 14, fill = "Horizontal", fillOrigin = 1, fillAmount = 0.5 }
  local bar, barLook = fading("Progress", { at = { 0, -42 }, size = { 420, 40 } }, {
    image("Done", { size = { 420, 40 }, color = palette.yellow, radius = 14 }),
    object { name = "ToGo", components = { ui.place { size = { 420, 40 } }, toGo } },
    object { name = "Text", components = { ui.place { size = { 400, 40 } }, progress } },
  })
  local level, levelView = actionButton("BuyLevel", {
    as = LevelCompletedCustomizationBuyButton, label = icons.flag .. " REACH LEVEL", style = "secondary", at = at,
    textSize = 56, with = { progressTexts = { progress }, progressImage = toGo, progressAnimation = barLook },
  })
  level.children[2].children[#level.children[2].children + 1] = bar
  level.children[2].children[2].components[1].position = { 0, 22 }
  local rewardLabel = Text { text = "+0", fontSize = 48, color = "FFFFFF", outlineWidth = 3, outlineColor = "1F4FA0" }
  local rewardTouch = UiImage { color = "FFFFFF00", cornerRadius = 40 }
  local reward, rewardView = actionButton("Reward", {
    as = GarageRewardedButton, style = "secondary", size = { 250, 170 }, at = { 370, -850 },
    with = { labels = { rewardLabel }, raycastImage = rewardTouch },
  })
  local body = reward.children[2]
  body.children[#body.children + 1] = object { name = "Amount", components = {
    ui.place { at = { 20, 24 }, size = { 200, 60 } }, rewardLabel } }
  body.children[#body.children + 1] = ui.label { text = icons.video, size = 54, at = { -62, -30 }, box = { 70, 70 },
                                                 outline = "1F4FA0" }
  body.children[#body.children + 1] = object { name = "Notes", components = {
    ui.place { at = { 30, -30 }, size = { 80, 64 } },
    UiModel { model = "models/interface/cash", rotation = { -14, -24, 14 }, fill = 1 } } }
  reward.components[#reward.components + 1] = rewardTouch
  rewardView.effectorStartPoint = reward
  local controller = CustomizationButtonController {
    equipButton = equipView, unEquipButton = unEquipView, rewardButton = rewardView,
    buyButtons = { moneyView, advertView, levelView },
  }
  return object { name = "Actions", components = { ui.place { stretch = true }, controller },
                  children = { equip, unEquip, money, advert, level, reward } }, controller
end

--- A category's view: the card's window the pages slide in, the page arrows at its sides, the dots under it and the
--- action area.
function garage.categoryView()
  local content = UiRect { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 0, 0.5 }, size = { 0, 0 } }
  local windowRect = UiRect { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, position = cardAt,
                              size = { 940, 480 } }
  local scroll = PagedScrollView { content = content, viewport = windowRect, snapTime = 0.2 }
  local window = object { name = "Window", components = {
    windowRect, UiImage { color = "FFFFFF01", raycastTarget = true }, RectMask { cornerRadius = 40 }, scroll,
  }, children = { object { name = "Pages", components = { content } } } }
  local prev, prevView = roundButton("PrevPage", icons.left, { at = { -480, cardAt[2] }, size = { 84, 120 } })
  local next_, nextView = roundButton("NextPage", icons.right, { at = { 480, cardAt[2] }, size = { 84, 120 } })
  local dotsRoot = object { name = "Dots", components = { ui.place { at = { 0, -722 }, size = { 10, 10 } } } }
  local dots = PageCounter { dotTemplate = "screens/parts/garage_dot", root = dotsRoot }
  local actions, controller = actionArea()
  local view = ui.view { as = DashboardDecorationCategoryView, time = 0.2, with = {
    prevButton = prevView, nextButton = nextView, pageCounter = dots, buttonController = controller,
    scrollView = scroll, pageTemplate = "screens/parts/garage_page",
    pageTransform = window.children[1],
  } }
  return object { name = "CategoryView", components = ui.withView({ ui.place { stretch = true }, dots }, view),
                  children = { window, prev, next_, dotsRoot, actions } }
end

-- The categories in the row of tabs, each with its header's text key and the picture on its tab.
local categories = {
  { category = "SteeringWheel", key = "DecorWheels", icon = "models/decor/wheel_sport" },
  { category = "Shifter", key = "DecorKnobs", icon = "models/decor/knob_billiard" },
  { category = "Board", key = "DecorBoards", icon = "models/decor/board_sunrise", turn = { 60, 180, 0 } },
  { category = "BoardItems", key = "DecorBoardItems", icon = "models/decor/item_cactus" },
  { category = "Stickers", key = "DecorStickers", icon = "models/decor/sticker_flame" },
  { category = "WindowUp", key = "DecorWindowUp", icon = "models/decor/charm_duck" },
  { category = "WindowLeft", key = "DecorWindowLeft", icon = "models/decor/charm_dice_pink" },
  { category = "WindowRight", key = "DecorWindowRight", icon = "models/decor/charm_lantern" },
}

-- A category's tab: a white tile with the category's picture that rises and turns yellow-rimmed while chosen, and a
-- red dot while something in it can be bought.
local function tab(info, x)
  local raised, raisedLook = fading("Chosen", { size = { 118, 118 }, time = 0.15 }, {
    image("Rim", { size = { 124, 124 }, color = palette.yellow, bottom = palette.orange, radius = 30 }),
    image("Face", { size = { 104, 104 }, color = "FFFFFF", bottom = "FBE9C6", radius = 24 }),
  })
  local dotView = ui.view { look = "pop", time = 0.2 }
  local view = ui.view { as = DashboardDecorationCategoryButton, look = "pop", time = 0.25, with = {
    category = info.category, selectAnimation = raisedLook, notification = dotView,
  } }
  local press = Button { transition = "Scale" }
  view.button = press
  return object { name = info.category, components = ui.withView({
    ui.place { at = { x, tabsAt }, size = { 118, 118 } }, press,
  }, view), children = {
    image("Shadow", { at = { 0, -7 }, size = { 118, 118 }, color = "1F4FA0", radius = 28 }),
    image("Tile", { size = { 118, 118 }, color = "DCE6FA", bottom = "B9C9EE", radius = 28, border = 5,
                    raycast = true }),
    raised,
    object { name = "Icon", components = { ui.place { size = { 96, 96 } },
                                           UiModel { model = info.icon, fill = 0.9,
                                                     rotation = info.turn or { 20, 180, 0 } } } },
    ui.panel { name = "Notification", anchor = { 1, 1 }, at = { 8, 8 }, size = { 40, 40 }, color = palette.red,
               radius = 20, border = 5, view = dotView },
  } }, view
end

--- The screen.
function garage.screen()
  local header = Text { text = "", fontSize = 72, color = "FFFFFF", outlineWidth = 5, outlineColor = "1F4FA0",
                        autoSize = true, minSize = 40 }
  local headerView = ui.view { look = "pop", time = 0.25 }
  local headerInfos = {}
  local tabs, buttons = {}, {}
  for i, info in ipairs(categories) do
    headerInfos[i] = { category = info.category, textKey = info.key }
    tabs[i], buttons[i] = tab(info, (i - 4.5) * 127)
  end
  local group = ui.view { as = DashboardDecorationGroup, time = 0.2, with = {
    categoryViewTemplate = "screens/parts/garage_category", headerView = headerView, headerLabel = header,
    headerInfos = headerInfos,
  } }
  local views = object { name = "Categories", components = { ui.place { stretch = true } } }
  group.categoryViewTransform = views
  local exit, exitView = roundButton("Exit", icons.close, { size = { 120, 120 }, textSize = 76 })
  exit.components[1].anchorMin, exit.components[1].anchorMax = { 0, 1 }, { 0, 1 }
  exit.components[1].position = { 96, -92 }
  local previewer = DashboardPreview { sceneTemplate = "screens/parts/garage_preview",
                                       windowUpScreenPoint = { 0.5, 1 } }
  local screen = ui.view { as = DashboardCustomizationScreen, time = 0.25, with = {
    exitButton = exitView, dashboardPreview = previewer, categoryTab = group, defaultCategory = "SteeringWheel",
    categoryButtons = buttons, cellGrayscaleMaterial = "materials/garage_locked",
  } }
  -- The row runs to the driver's right, which the preview's camera shows on the left: the arrow on the side where the
  -- next dashboard peeks in brings it.
  local function arrow(name, icon, anchor, x, method)
    return ui.button { name = name, style = "secondary", label = icon, size = { 100, 140 }, textSize = 80,
                       anchor = anchor, at = { x, 330 }, onClick = { call(previewer, method) } }
  end
  local children = {
    object { name = "Preview", components = { ui.place { stretch = true }, previewer } },
    arrow("NextDashboard", icons.left, { 0, 0.5 }, 76, "ShowNext"),
    arrow("PreviousDashboard", icons.right, { 1, 0.5 }, -76, "ShowPrev"),
    -- The card under the cells, and the band the tabs stand on.
    image("TabBand", { at = { 0, tabsAt - 4 }, size = { 1080, 170 }, color = "1F4FA055" }),
    image("CardLip", { at = { cardAt[1], cardAt[2] - 16 }, size = cardSize, color = "C5CEE4", radius = 56 }),
    image("Card", { at = cardAt, size = cardSize, color = "FFFFFF", bottom = "F3F5FB", radius = 56 }),
    object { name = "Tab", components = ui.withView({ ui.place { stretch = true } }, group), children = { views } },
    ui.panel { name = "Header", anchor = { 0.5, 1 }, at = { -40, -92 }, size = { 560, 100 }, color = "00000000",
               view = headerView, children = {
      object { name = "Label", components = { ui.place { size = { 560, 100 } }, header } },
    } },
    exit,
  }
  for _, each in ipairs(tabs) do children[#children + 1] = each end
  return ui.canvas { name = "DashboardCustomization", view = screen, children = children }
end

return garage
