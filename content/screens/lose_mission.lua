-- The lose screen: a dusk sky, a plum "LEVEL FAILED" ribbon, a card that says what went wrong, and a retry button
-- that comes a moment later. Each piece pops in after its own delay.
local ui = require "interface"
local parts = require "screen_parts"
local palette = require "palette"

local ribbonView = ui.view { look = "pop", time = 0.35 }
local cardView = ui.view { look = "pop", time = 0.35 }
local retry, retryButton = ui.animatedButton {
  name = "Retry", label = "RETRY", icon = "replay", at = { 0, -620 }, size = { 720, 230 },
}

local screen = ui.view {
  as = LoseMissionScreen, time = 0.3,
  with = {
    viewInfos = { { showDelay = 0.1, view = ribbonView }, { showDelay = 0.35, view = cardView } },
    retryButton = retryButton, retryButtonDelay = 0.9,
  },
}


return ui.canvas {
  name = "LoseMission", view = screen,
  children = {
    parts.backdrop { top = "8E9CF0", bottom = "4B4BA6", rays = 12, rayColor = "FFFFFF14", raysAt = { 0, 300 } },
    parts.ribbon {
      text = "LEVEL FAILED", key = "LevelFailed", at = { 0, 520 }, width = 780, top = "B49BF5", bottom = "8163DB",
      tail = "6A4CC4", fold = "3E2A80", lip = "5B3FB0", ink = "3E2A80", view = ribbonView,
    },
    parts.card {
      size = { 860, 700 }, at = { 0, 40 }, view = cardView,
      children = {
        parts.badge { icon = "\u{e811}", size = 250, at = { 0, 150 }, top = palette.coral, bottom = palette.red,
                      ink = "A3243A" },
        parts.ink { text = "So close!", key = "LoseTitle", size = 96, at = { 0, -60 } },
        parts.ink { text = "Slow down and mind the traffic!", key = "LoseHint", size = 54, at = { 0, -190 },
                    color = palette.slate, box = { 720, 150 } },
      },
    },
    retry,
  },
}
