-- The win screen's level-end presentation as designer data: the money won, the star track of the vehicles still to
-- unlock, the next and restart buttons, and the two variants that run them (Summary with its three reward rows,
-- ComingSoon with three stars of its own). `track.content()` gives the objects to place below the win screen's
-- ribbon and the `UnlockVehicleWinScreenVariant` that the screen starts. Reference pixels, y up, from the centre.
local ui = require "interface"
local palette = require "palette"
local track = {}

--- Adds each timeline and its tweens to `components`, so that they live on that object.
function track.attach(components, ...)
  for _, timeline in ipairs({ ... }) do
    components[#components + 1] = timeline
    for _, info in ipairs(timeline.tweensInfos) do components[#components + 1] = info.tween end
  end
  return components
end

local function rect(fields)
  local anchor = fields.anchor or { 0.5, 0.5 }
  return UiRect { anchorMin = anchor, anchorMax = anchor, pivot = fields.pivot or anchor,
                  position = fields.at or { 0, 0 }, size = fields.size or { 100, 100 } }
end

--- A piece of text without a view: `text`, `size`, `color`, `at`, `box`, `align`; outlined unless `plain`.
function track.text(fields)
  local size = fields.size or 48
  local outline = fields.outline or palette.ink
  local text = Text {
    text = fields.text or "", fontSize = size, color = fields.color or "FFFFFF", align = fields.align,
    outlineWidth = fields.plain and 0 or size * 0.07, outlineColor = outline, autoSize = fields.shrink,
    minSize = fields.shrink and size * 0.5 or nil,
  }
  local components = { rect { anchor = fields.anchor, pivot = fields.pivot, at = fields.at,
                              size = fields.box or { 600, size * 1.5 } }, text }
  if not fields.plain then
    components[#components + 1] = DropShadow { offset = { 0, -size * 0.07 }, softness = 0, color = outline }
  end
  return object { name = fields.name or "Text", components = components }, text
end

--- The look's star, `size` pixels; `dim` makes the empty one, a pale star of the icon font.
function track.star(fields)
  local size = fields.size or 96
  local image
  if fields.dim then
    image = Text { text = ui.icons.star, fontSize = size * 1.15, color = "D5DDEC", outlineWidth = size * 0.05,
                   outlineColor = palette.steel }
  else
    image = UiModel { model = "models/interface/star", rotation = { 0, 90, 0 }, fill = 1 }
  end
  local piece = object { name = fields.name or "Star", components = { rect { at = fields.at, size = { size, size } },
                                                                     image } }
  return piece, image
end

--- A button of the look that screens arm in code: an `AnimatedButton` that pops in, hidden until shown.
function track.button(fields)
  fields.with = { setObjectActive = true }
  return ui.animatedButton(fields)
end

--- The money panel: a dark pill with the cash icon and the amount, which pops in.
function track.moneyPanel(fields)
  local label, labelText = track.text { text = "0", size = 96, at = { 100, 0 }, box = { 280, 130 },
                                        color = palette.yellow, align = "Left" }
  local view = ui.view { as = RewardPanel, look = "pop", time = 0.35, with = { label = labelText } }
  local panel = ui.panel {
    name = "MoneyPanel", at = fields.at, size = { 560, 160 }, radius = 80, color = "2C3E8F", bottom = "22306E",
    border = 8, borderColor = "FFFFFF", shadow = true, view = view,
    children = {
      (track.text { name = "Plus", text = "+", size = 96, at = { -75, 4 }, box = { 80, 130 },
                    color = palette.yellow }),
      object { name = "Cash", components = {
        rect { at = { -185, 0 }, size = { 150, 120 } },
        Text { text = ui.icons.cash, fontSize = 130, color = "7BDB6A", outlineWidth = 8, outlineColor = "1F7A3A" },
        DropShadow { offset = { 0, -8 }, softness = 0, color = "1F7A3A" },
      } },
      label,
    },
  }
  return panel, view
end

--- The star track: a white card holding a masked strip that scrolls sideways; the cells come from `cell`.
function track.progress(fields)
  local root = UiRect { size = { 180, 220 } }
  local strip = object { name = "Cells", components = { root, UiImage { color = "FFFFFF00" } } }
  local scroll = CustomScrollRect { content = root, horizontal = true, vertical = false, elasticity = 0.1 }
  local progress = UnlockVehicleProgress {
    unlockedVehicleRoot = root, unlockedVehicleTemplate = "screens/parts/unlock_track_cell", scrollRect = scroll,
    cellSize = 200,
  }
  return ui.panel {
    name = "UnlockTrack", at = fields.at, size = { 960, 330 }, radius = 44, color = palette.white,
    bottom = "EEF1F8", border = 6, borderColor = "FFFFFF", shadow = true,
    children = {
      (track.text { name = "Title", text = fields.title or "NEXT VEHICLES", size = 38, anchor = { 0, 1 },
                    at = { 44, -22 }, box = { 600, 56 }, color = palette.road, plain = true, align = "Left" }),
      object { name = "Viewport", components = { rect { at = { 0, -26 }, size = { 900, 240 } }, RectMask {},
                                                 UiImage { color = "FFFFFF00" }, scroll, progress },
               children = { strip } },
    },
  }, progress
end

--- The Summary variant's panel: a cream card whose rows the panel makes from `screens/parts/summary_row`.
function track.summaryPanel(fields)
  local rows = object { name = "Rows", components = {
    rect { at = { 0, 0 }, size = { 820, 330 } },
    VerticalLayout { spacing = 8, childAlignment = "Center" },
  } }
  local view = ui.view { as = SummaryPanel, look = "pop", time = 0.35, with = {
    panelInfoTemplate = "screens/parts/summary_row", panelInfoRoot = rows,
    rewardInfos = {
      { rewardType = "CompleteLevel", text = "summary_level_complete", hint = "summary_level_complete_hint" },
      { rewardType = "VehicleHeath", text = "summary_vehicle_health", hint = "summary_vehicle_health_hint" },
      { rewardType = "LevelTime", text = "summary_level_time", hint = "summary_level_time_hint" },
    },
    showInfoDelay = 0.35, delayBetweenPlayAnimation = 0.45,
  } }
  return ui.panel {
    name = "SummaryPanel", at = fields.at, size = { 880, 380 }, radius = 44, color = "FFFDF6", bottom = palette.cream,
    border = 6, borderColor = "FFFFFF", shadow = true, view = view, children = { rows },
  }, view
end

--- Everything the win screen's content holds, and the component that starts it.
function track.content()
  local money, moneyView = track.moneyPanel { at = { 0, -215 } }
  local progressCard, progress = track.progress { at = { 0, -480 } }
  -- NEXT stands in the middle, as it does alone when every star was earned; the restart, offered otherwise, beside it.
  local next, nextView = track.button { name = "Next", label = "NEXT", icon = "play", at = { 0, -790 },
                                        size = { 580, 210 } }
  local restart, restartView = track.button { name = "Restart", style = "secondary", icon = "replay",
                                              at = { -408, -790 }, size = { 190, 190 }, textSize = 110 }
  local summaryCard, summaryView = track.summaryPanel { at = { 0, 105 } }

  local shared = {
    restartButton = restartView, restartButtonDelay = 1.2, nextButton = nextView, nextButtonDelay = 0.6,
    moneyPanel = moneyView, showMoneyPanelDelay = 0.3, showCurrencyCounterDelay = 0.5, unlockProgress = progress,
    -- A star lifts off its row a little larger, sets out at once and slows into the cell, so that the eye follows
    -- it all the way down to the track.
    moveStarDuration = 0.85, scaleStarDuration = 0.85, delayBetweenCollectStar = 0.35,
    moveStarCurve = { keys = { { time = 0, value = 0, outTangent = 1.8 }, { time = 1, value = 1, inTangent = 0.4 } } },
    scaleStarCurve = { keys = { { time = 0, value = 0, outTangent = -3 }, { time = 0.25, value = -0.6 },
                                { time = 1, value = 1, inTangent = 2 } } },
  }
  local function variant(kind, fields)
    for key, value in pairs(shared) do fields[key] = value end
    return kind(fields)
  end

  local summary = variant(SummaryUnlockVehicleVariant, {
    summaryPanel = summaryView, delayBeforeShowSummaryPanel = 0.2, delayBeforeCollectStars = 2.2,
    starFXTemplate = "effects/star_burst",
  })
  local comingSoonStars, starInfos = {}, {}
  for i, x in ipairs({ -150, 0, 150 }) do
    local star = track.star { name = "Star" .. i, at = { x, 130 }, size = 130 }
    comingSoonStars[#comingSoonStars + 1] = star
    starInfos[#starInfos + 1] = { starObject = star }
  end
  local comingSoon = variant(ComingSoonUnlockVehicleVariant, { starInfos = starInfos, delayBeforeCollectStars = 0.9 })

  local content = UnlockVehicleWinScreenVariant { unlockVehicleScreenVariants = { summary, comingSoon } }
  local stretch = UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } }
  return {
    object { name = "UnlockTrackContent", components = { stretch, content }, children = {
      money, progressCard, summaryCard,
      object { name = "Summary", components = { UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 },
                                                         size = { 0, 0 } }, summary } },
      object { name = "ComingSoon", active = false, components = {
        UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } }, comingSoon,
      }, children = comingSoonStars },
      restart, next,
    } },
  }, content
end

return track
