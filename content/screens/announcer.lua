-- One praise text: its letters pop up one by one as it rises and grows into place, it stays a moment, and it floats
-- up and fades away. The announcer controller takes these from a pool, so several can be up at once.
local ui = require "interface"
local tweens = require "tweens"

local group = CanvasGroup { blocksRaycasts = false, alpha = 0 }
local label = ui.label { name = "Praise", text = "", size = 130, outline = "D9770F", box = { 1000, 220 } }
label.components[2].color = "FFF3A0"
local player = LetterPopPlayer { text = label.components[2] }
label.components[#label.components + 1] = player

local rect = UiRect { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, size = { 1000, 240 } }
local popIn = {
  VeltweenUIScale { target = rect, duration = 0.35, startScale = { 0.5, 0.5, 1 }, endScale = { 1, 1, 1 },
                    easingMethod = "Curve", currentCurve = { { 0, 0 }, { 0.7, 1.12 }, { 1, 1 } } },
  VeltweenUIPosition { target = rect, space = "Self", duration = 0.35, startPosition = { 0, -60, 0 },
                       endPosition = { 0, 0, 0 }, easingMethod = "EaseOut", easingType = "Cubic" },
  VeltweenCanvasGroup { target = group, duration = 0.2, startAlpha = 0, endAlpha = 1 },
}
local floatAway = {
  VeltweenUIPosition { target = rect, space = "Self", duration = 0.4, startPosition = { 0, 0, 0 },
                       endPosition = { 0, 140, 0 }, easingMethod = "EaseIn", easingType = "Quadratic" },
  VeltweenCanvasGroup { target = group, duration = 0.4, startAlpha = 1, endAlpha = 0 },
}
local show = tweens.timeline { entries = popIn }
local hide = tweens.timeline { entries = floatAway }

local components = { rect, group, show, hide,
                     Announcer { players = { player }, showTextDelay = 0.1, showDuration = 0.6, showAnimation = show,
                                 hideAnimation = hide } }
for _, tween in ipairs(popIn) do components[#components + 1] = tween end
for _, tween in ipairs(floatAway) do components[#components + 1] = tween end

return object { name = "Announcer", components = components, children = { label } }
