-- A tutorial's speech bubble: a white rounded card with a pale lip, a soft navy shadow and a little tail pointing
-- down at the widget, holding the lesson's text in dark bold letters. It pops in and out in real time. The root
-- stands on the widget's point; the card sits above it and keeps clear of the screen's sides.
local ui = require "interface"
local palette = require "palette"

local text = Text { text = "", fontSize = 60, color = palette.ink }
local label = object {
  name = "Label",
  components = { UiRect { size = { 940, 90 } }, text },
}
local face = object {
  name = "Face",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 36, 36 } },
    UiImage { color = "FFFFFF", useGradient = true, bottomColor = "F3F5FB", cornerRadius = 54, raycastTarget = false },
  },
}
local lip = object {
  name = "Lip",
  components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, position = { 0, -14 }, size = { 36, 36 } },
    UiImage { color = "C5CEE4", cornerRadius = 54, raycastTarget = false },
    DropShadow { offset = { 0, -20 }, softness = 36, color = "16286E66" },
  },
}
-- The tail: a small turned square half under the card, at its bottom middle.
local tail = object {
  name = "Tail", rotation = { 0, 0, 45 },
  components = {
    UiRect { anchorMin = { 0.5, 0 }, anchorMax = { 0.5, 0 }, position = { 0, -10 }, size = { 56, 56 } },
    UiImage { color = "F3F5FB", cornerRadius = 10, raycastTarget = false },
  },
}
local card = object {
  name = "Card",
  components = { UiRect { pivot = { 0.5, 0.5 }, size = { 780, 110 } } },
  children = { lip, tail, face, label },
}

local view = ui.view {
  as = TutorialBubble, look = "pop", time = 0.3, unscaled = true,
  with = { label = text, bubbleRectTransform = card.components[1], infoPanelOffset = 24 },
}

return object {
  name = "TutorialBubble",
  components = ui.withView({ UiRect { size = { 10, 10 } } }, view),
  -- The card stands 70 px over the widget's point, so the tail does not hide it.
  children = { object { name = "Lift", components = { UiRect { position = { 0, 70 }, size = { 10, 10 } } },
                        children = { card } } },
}
