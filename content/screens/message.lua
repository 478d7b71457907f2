-- The message popup: a white card over a dimmed game with an icon for the message, its text and a close button. It
-- closes by itself after three seconds.
local ui = require "interface"
local parts = require "screen_parts"
local palette = require "palette"

local text = parts.ink { name = "Text", text = "Something went wrong", size = 60, at = { 0, -70 }, box = { 680, 170 } }
local errorBadge = parts.badge { name = "ErrorIcon", icon = "\u{e645}", size = 220, at = { 0, 150 },
                                 top = palette.coral, bottom = palette.red, ink = "A3243A" }
local offlineBadge = parts.badge { name = "NoInternetIcon", icon = "\u{e1da}", size = 220, at = { 0, 150 },
                                   top = "5FA8FF", bottom = palette.blue, ink = "1F4FA0" }
errorBadge.active = false
offlineBadge.active = false
-- A bar that runs out as the popup's time does.
local timeLeft = object {
  name = "TimeLeft",
  components = { ui.place { at = { 0, -210 }, size = { 640, 24 } }, UiImage { color = "E3E8F4", cornerRadius = 12 } },
  children = {
    object { name = "Bar", components = {
      UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
      UiImage { color = "5FA8FF", useGradient = true, bottomColor = palette.blue, cornerRadius = 12 },
      VeltweenUIRectTransform { duration = 3.25, startSize = { 0, 0 }, endSize = { 640, 0 }, startPivot = { 0, 0.5 },
                                endPivot = { 0, 0.5 }, easingMethod = "None", playOnAwake = true },
    } },
  },
}
local close = ui.button { name = "Close", icon = "close", style = "secondary", at = { 360, 230 }, size = { 150, 150 },
                          textSize = 96 }

local screen = ui.view {
  as = MessagePopup, time = 0.25,
  with = {
    messageInfos = {
      { type = "Error", icon = errorBadge, textKey = "MessageError" },
      { type = "NoInternet", icon = offlineBadge, textKey = "MessageNoInternet" },
    },
    messageText = text.components[2], closeTimerDuration = 3, closeButton = close.components[2],
  },
}

return ui.canvas {
  name = "Message", view = screen,
  children = {
    parts.shade {},
    parts.card { size = { 820, 560 }, at = { 0, 0 }, appear = 0.05, from = 0.6,
                 children = { errorBadge, offlineBadge, text, timeLeft, close } },
  },
}
