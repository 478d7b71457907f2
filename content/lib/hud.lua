-- The in-level HUD as designer data: the heart row and the countdown in dark pills along the top, the settings and
-- restart buttons in the top right corner with the two garage buttons under them (the cockpit's decorations, the
-- vehicles' paint), and the task bubble, a white speech bubble with a green badge that stands
-- over the vehicle. `hud.screen()` gives the screen's root; `hud.heart()` one heart of the row.
--
-- Everything starts hidden and shows through its view: the screen's code decides when. `hud.screen { preview = true }`
-- builds the same HUD with every piece shown and sample values, for drawing it over a level.
local ui = require "interface"
local palette = require "palette"
local tweens = require "tweens"
local hud = {}

local icons = { heart = "\u{e87d}", timer = "\u{e425}", flag = "\u{e153}", car = "\u{e531}", brush = "\u{e3ae}" }
-- The pills' look: the ink at 85%, a white rim and a soft shadow.
local pillColor, rim = "262B45D9", 6
local topMargin = 40 -- reference pixels from the screen's top to the pills
local pillHeight = 104

local function rect(fields)
  local anchor = fields.anchor or { 0.5, 0.5 }
  return UiRect {
    anchorMin = anchor, anchorMax = anchor, pivot = fields.pivot or anchor,
    position = fields.at or { 0, 0 }, size = fields.size or { 100, 100 },
  }
end

-- A text and its object, so that code can be handed the text.
local function text(fields)
  local label = Text {
    text = fields.text or "", fontSize = fields.size or 64, color = fields.color or palette.white,
    align = fields.align, wrap = fields.wrap, outlineWidth = fields.outline and (fields.size or 64) * 0.07 or 0,
    outlineColor = fields.outline or palette.ink,
  }
  local components = { rect { anchor = fields.anchor, pivot = fields.pivot, at = fields.at, size = fields.box }, label }
  return object { name = fields.name or "Text", components = components }, label
end

-- A tween's easing along `curve`, points of {share of its time, share of the way}.
local function along(curve) return { easingMethod = "Curve", currentCurve = curve } end

-- A timeline of `entries`, its tweens and itself put among `components`, the object they play on.
local function play(components, entries)
  local timeline = tweens.timeline { entries = entries }
  for _, tween in ipairs(entries) do components[#components + 1] = tween end
  components[#components + 1] = timeline
  return timeline
end

local function merge(base, extra)
  for key, value in pairs(extra) do base[key] = value end
  return base
end

--- One heart: a slate outline under a red heart that a mask cuts to its left half when half is lost and that fades
--- out, with a punch, when the heart is lost.
function hud.heart(fields)
  fields = fields or {}
  local size = 84
  local full = rect { anchor = { 0, 0.5 }, size = { size, size } }
  local fade = CanvasGroup {}
  local fullParts = { full, fade, RectMask {} }
  local lose = play(fullParts, {
    VeltweenCanvasGroup { target = fade, startAlpha = 1, endAlpha = 0, duration = 0.35 },
    VeltweenUIScale(merge({ target = full, startScale = { 1, 1, 1 }, endScale = { 1.35, 1.35, 1 }, duration = 0.35 },
      along { { 0, 0 }, { 0.4, 1 }, { 1, 0.2 } })),
  })
  local halve = play(fullParts, {
    VeltweenUIRectTransform { target = full, startSize = { size, size }, endSize = { size / 2, size },
                              duration = 0.2 },
  })
  local view = ui.view { as = PlayerHealth, look = "pop", time = 0.3, shown = fields.shown,
                         with = { applyDamageAnimation = lose, applyHalfDamageAnimation = halve } }
  local outline = text { name = "Lost", text = icons.heart, size = 76, color = "7F89A8", box = { size, size } }
  local heart = text { name = "Heart", text = icons.heart, size = 76, color = palette.red, anchor = { 0, 0.5 },
                       pivot = { 0.5, 0.5 }, at = { size / 2, 0 }, box = { size, size }, outline = "FFFFFF" }
  return ui.panel {
    name = "PlayerHealth", size = { size, size }, color = "00000000", view = view,
    children = {
      outline,
      object { name = "Full", components = fullParts, children = { heart } },
    },
  }
end

-- The heart row: a pill at the top left that the row's code widens to its hearts.
local function heartRow(fields)
  local root = rect { anchor = { 0, 0.5 }, size = { 3 * 84 + 50, pillHeight } }
  local pillParts = {
    root,
    UiImage { color = pillColor, cornerRadius = pillHeight / 2, borderWidth = rim, borderColor = "FFFFFF" },
    DropShadow { offset = { 0, -10 }, softness = 24, color = "262B4559" },
  }
  local shake = play(pillParts, {
    VeltweenUIScale(merge({ startScale = { 1, 1, 1 }, endScale = { 1.12, 1.12, 1 }, duration = 0.3 },
      along { { 0, 0 }, { 0.3, 1 }, { 0.65, -0.4 }, { 1, 0 } })),
  })
  local row = ui.view { as = DamageHandlerView, look = "pop", time = 0.3, shown = fields.shown, with = {
    healthTemplate = "hud/heart", healthRoot = root, applyDamageAnimation = shake, delayBetweenShowHealth = 0.12,
  } }
  local pill = object { name = "Pill", components = pillParts }
  if fields.preview then
    -- The row's code builds the hearts; a preview lays three out as it would: whole, half and lost.
    local hearts = {}
    for i = 1, 3 do
      local heart = hud.heart { shown = true }
      heart.components[1].position = { (i - 2) * 84 - 13, 0 }
      hearts[i] = heart
    end
    hearts[2].children[2].components[1].size = { 42, 84 }
    hearts[3].children[2].children[1].components[2].color = "00000000"
    pill.children = hearts
  end
  return ui.panel {
    name = "HeartRow", anchor = { 0, 1 }, at = { 36, -topMargin }, size = { 3 * 84 + 50, pillHeight },
    color = "00000000", view = row, children = { pill },
  }, row
end

-- One flipping digit: the digit at rest, and the next one that drops in from above as the rest one drops out.
local function digit(at, value)
  local height = 84
  local first, firstText = text { name = "Digit", text = value, size = 72, box = { 48, height } }
  local second, secondText = text { name = "Next", text = value, size = 72, box = { 48, height },
                                    at = { 0, height } }
  local parts = { rect { at = at, size = { 48, height } }, RectMask {} }
  local flip = play(parts, {
    VeltweenUIPosition { target = first.components[1], startPosition = { 0, 0, 0 }, endPosition = { 0, -height, 0 },
                         duration = 0.25, easingMethod = "EaseOut", easingType = "Quadratic" },
    VeltweenUIPosition { target = second.components[1], startPosition = { 0, height, 0 },
                         endPosition = { 0, 0, 0 }, duration = 0.25, easingMethod = "EaseOut",
                         easingType = "Quadratic" },
  })
  local number = TimerNumber { firstNumber = firstText, secondNumber = secondText, changeAnimation = flip }
  parts[#parts + 1] = number
  return object { name = "TimerNumber", components = parts, children = { first, second } }, number
end

-- The countdown: a pill at the top centre with a stopwatch on a disc that empties, and mm:ss.
local function countdown(fields)
  local digits, numbers = {}, {}
  local shown = fields.preview and { "0", "0", "4", "2" } or { "0", "0", "0", "0" }
  for i, x in ipairs { -44, 4, 82, 130 } do
    digits[i], numbers[i] = digit({ x + 8, 0 }, shown[i])
  end
  local disc = UiImage { color = palette.yellow, cornerRadius = 36, fill = "Radial",
                         fillAmount = fields.preview and 0.7 or 1 }
  local alarm = UiImage { color = "EE3B3B00", cornerRadius = pillHeight / 2 }
  local loseParts = { UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } } }
  local lose = play(loseParts, {
    VeltweenUIColor { target = alarm, startColor = "EE3B3B00", endColor = "EE3B3BE6", duration = 0.3 },
    VeltweenUIScale(merge({ startScale = { 1, 1, 1 }, endScale = { 1.18, 1.18, 1 }, duration = 0.45 },
      along { { 0, 0 }, { 0.35, 1 }, { 0.7, -0.3 }, { 1, 0 } })),
  })
  local view = ui.view { as = LevelTimerView, look = "pop", time = 0.3, shown = fields.preview, with = {
    timerNumbers = numbers, timerImage = disc, loseTimeAnimation = lose,
  } }
  local children = {
    object { name = "Alarm", components = { UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
                                            alarm } },
    object { name = "DiscBack", components = { rect { at = { -118, 0 }, size = { 72, 72 } },
                                               UiImage { color = "FFFFFF2E", cornerRadius = 36 } } },
    object { name = "Disc", components = { rect { at = { -118, 0 }, size = { 72, 72 } }, disc } },
    (text { name = "Stopwatch", text = icons.timer, size = 54, color = palette.ink, at = { -118, 2 },
            box = { 72, 72 } }),
    (text { name = "Colon", text = ":", size = 72, at = { 51, 4 }, box = { 24, 84 } }),
  }
  for _, each in ipairs(digits) do children[#children + 1] = each end
  return ui.panel {
    name = "Countdown", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -topMargin }, size = { 350, pillHeight },
    color = pillColor, radius = pillHeight / 2, border = rim, borderColor = "FFFFFF", shadow = true, view = view,
    children = { object { name = "Lose", components = loseParts, children = children } },
  }, view
end

-- The task bubble's whole life as one show: it pops up, holds `hold` seconds and fades away; the end of its show
-- is the bubble gone.
local function bubbleLife(hold)
  local life = 0.35 + hold + 0.35
  local group = CanvasGroup {}
  local parts = { UiRect { size = { 0, 0 } }, group }
  local timeline = play(parts, {
    VeltweenCanvasGroup(merge({ target = group, startAlpha = 0, endAlpha = 1, duration = life },
      along { { 0, 0 }, { 0.2 / life, 1 }, { (life - 0.35) / life, 1 }, { 1, 0 } })),
    VeltweenUIScale(merge({ startScale = { 0.5, 0.5, 1 }, endScale = { 1, 1, 1 }, duration = life },
      along { { 0, 0 }, { 0.25 / life, 1.1 }, { 0.35 / life, 1 }, { 1, 1 } })),
  })
  local animation = SingleTweenAnimation { tweenAnimation = timeline }
  parts[#parts + 1] = animation
  return parts, animation
end

local function taskBubble(fields)
  local label = Text { text = fields.task or "", fontSize = 52, color = palette.ink, wrap = false }
  local script = FallbackFontSetter {}
  -- The screen's code sizes both to the text and lifts the panel over the arrow; a preview gives them a guess.
  local labelRect = UiRect { size = { 520, 70 } }
  local panelRect = UiRect { size = { 560, 90 }, position = { 0, 75 } }
  local arrowRect = UiRect { size = { 40, 40 }, position = { 0, 22 } }
  local parts, animation = bubbleLife(2.6)
  parts[1].position = fields.at or { 0, 0 }
  local bubble = View { viewAnimation = animation, resetAnimationOnAwake = not fields.preview }
  parts[#parts + 1] = bubble
  local panel = object {
    name = "Panel",
    components = {
      panelRect,
      UiImage { color = palette.white, cornerRadius = 40, borderWidth = 5, borderColor = "FFFFFF" },
      DropShadow { offset = { 0, -12 }, softness = 26, color = "262B4566" },
    },
    children = {
      object { name = "Badge", components = {
        rect { anchor = { 0, 0.5 }, pivot = { 1, 0.5 }, at = { 14, 0 }, size = { 92, 92 } },
        UiImage { color = "5BD66E", useGradient = true, bottomColor = "2FB04A", cornerRadius = 28,
                  borderWidth = 6, borderColor = "FFFFFF" },
        DropShadow { offset = { 0, -6 }, softness = 12, color = "262B4559" },
      }, children = {
        (text { name = "Icon", text = icons.flag, size = 64, box = { 92, 92 }, outline = "1F7A3A" }),
      } },
      object { name = "Label", components = { labelRect, label, script } },
    },
  }
  local arrow = object { name = "Arrow", rotation = { 0, 0, 45 }, components = {
    arrowRect, UiImage { color = palette.white, cornerRadius = 6 },
  } }
  local root = object {
    name = "TaskBubble",
    components = parts,
    children = { arrow, panel },
  }
  return root, { view = bubble, label = label, panel = panelRect, arrow = arrowRect }
end

local function cornerButton(icon, fields)
  local view = ui.view { as = AnimatedButton, look = "pop", time = 0.3, shown = fields.shown }
  return ui.button {
    name = icon, style = "secondary", icon = icon, size = { 136, 136 }, textSize = 80, anchor = { 1, 1 },
    at = { -104, -topMargin - 58 }, view = view, animated = true,
  }, view
end

-- A small steering wheel drawn in white: rim, hub and three spokes, `size` across.
local function wheelIcon(size)
  local spoke = size * 0.13
  local function bar(name, turn, length, at)
    return object { name = name, rotation = { 0, 0, turn }, components = {
      rect { at = at, size = { spoke, length } }, UiImage { color = "FFFFFF", cornerRadius = spoke / 2 },
    } }
  end
  return object { name = "Wheel", components = { rect { size = { size, size } } }, children = {
    object { name = "Rim", components = {
      rect { size = { size, size } },
      UiImage { color = "FFFFFF00", cornerRadius = size / 2, borderWidth = size * 0.14, borderColor = "FFFFFF" },
      DropShadow { offset = { 0, -5 }, softness = 0, color = "1F4FA0" },
    } },
    bar("Down", 0, size * 0.42, { 0, -size * 0.2 }),
    bar("Left", 90, size * 0.42, { -size * 0.2, size * 0.02 }),
    bar("Right", 90, size * 0.42, { size * 0.2, size * 0.02 }),
    object { name = "Hub", components = {
      rect { size = { size * 0.34, size * 0.34 } },
      UiImage { color = palette.yellow, cornerRadius = size * 0.17, borderWidth = size * 0.05, borderColor = "FFFFFF" },
    } },
  } }
end

-- A garage button on the right edge, under the settings button: the blue button with a small picture and a word.
local function garageButton(name, at, picture, word, fields)
  local view = ui.view { as = AnimatedButton, look = "pop", time = 0.3, shown = fields.shown }
  local root = ui.button {
    name = name, style = "secondary", size = { 150, 150 }, anchor = { 1, 1 }, at = at, view = view, animated = true,
  }
  local body = root.children[2]
  body.children[#body.children + 1] = picture
  body.children[#body.children + 1] = ui.label { text = word, size = 30, at = { 0, -46 }, box = { 150, 40 },
                                                 outline = "1F4FA0" }
  return root, view
end

-- The dot that says some decoration can be bought: red, white-rimmed, breathing, at the button's corner.
local function notification(fields)
  local view = ui.view { look = "pop", time = 0.25, shown = fields.shown }
  return ui.panel {
    name = "Notification", anchor = { 1, 1 }, at = { 10, 10 }, size = { 54, 54 }, color = palette.red, radius = 27,
    border = 6, borderColor = "FFFFFF", view = view,
    children = {
      ui.label { text = "!", size = 40, box = { 54, 54 }, outline = "A3202A" },
    },
  }, view
end

--- The HUD screen. With `preview`, every piece shows sample values: `task` is the bubble's text and `taskAt` where
--- it stands, in reference pixels from the screen's centre.
function hud.screen(fields)
  fields = fields or {}
  local preview = fields.preview
  local bubble, parts = taskBubble { preview = preview, task = fields.task, at = fields.taskAt }
  local restart, restartView = cornerButton("refresh", { shown = preview })
  local settings, settingsView = cornerButton("settings", {})
  local wheelPicture = wheelIcon(70)
  wheelPicture.components[1].position = { 0, 14 }
  local dashboard, dashboardView = garageButton("DashboardGarage", { -104, -topMargin - 58 - 190 }, wheelPicture,
                                                "COCKPIT", { shown = preview })
  local dot, dotView = notification { shown = preview }
  dashboard.children[#dashboard.children + 1] = dot
  local car = text { name = "Car", text = icons.car, size = 74, at = { -4, 14 }, box = { 100, 90 }, outline = "1F4FA0" }
  local brush = text { name = "Brush", text = icons.brush, size = 40, color = palette.yellow, at = { 34, 34 },
                       box = { 50, 50 }, outline = "1F4FA0" }
  local vehicle, vehicleView = garageButton("VehicleGarage", { -104, -topMargin - 58 - 370 },
                                            object { name = "Picture", components = { rect { size = { 100, 100 } } },
                                                     children = { car, brush } },
                                            "PAINT", { shown = preview })
  local rowObject, row = heartRow { preview = preview, shown = preview }
  local countdownObject, timer = countdown { preview = preview }
  local screen = ui.view { as = GameScreen, time = 0.2, shown = preview, with = {
    taskBubbleView = parts.view, taskBubbleLabel = parts.label, showTaskBubbleDelay = 0.6,
    taskPanel = parts.panel, bubbleArrow = parts.arrow, infoPanelOffset = 110, taskPanekYOffset = 10,
    settingsButton = settingsView, settingsButtonDelay = 0.3,
    restartButton = restartView, restartButtonDelay = 0.3,
    vehicleCustomizationButton = vehicleView, dashboardCustomizationButton = dashboardView,
    dashboardNotification = dotView, customizationButtonsShowDelay = 0.3,
    damageHandlerView = row, timer = timer, unlockVehicleViewTemplate = "screens/parts/unlock_overlay",
  } }
  return ui.canvas {
    name = "GameScreen", view = screen,
    children = {
      object { name = "Tasks", components = { UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } } },
               children = { bubble } },
      rowObject, countdownObject, settings, restart, dashboard, vehicle,
      -- the Gears and the capsule machine's progress (both pieces: it comes last)
      require("gacha_hud").pieces(),
    },
  }
end

return hud
