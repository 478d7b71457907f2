-- The HUD's Gears: the player's Gears with what this level has picked up, and under them the way to the next
-- capsule machine opening, a bar that fills as the Gears come to its price. `gachaHud.pieces()` gives both, for the
-- HUD's top left, under the heart row.
local ui = require "interface"
local counters = require "counters"
local palette = require "palette"

local gachaHud = {}

function gachaHud.pieces()
  local gears = counters.gears { at = { -400, -205 } }
  local fill = UiImage { color = palette.yellow, useGradient = true, bottomColor = palette.orange, cornerRadius = 14,
                         fill = "Horizontal", fillAmount = 0, raycastTarget = false }
  local label = ui.label { text = "0/0", size = 34, box = { 180, 44 }, outline = "16286E" }
  local progress = ui.panel {
    name = "GachaProgress", anchor = { 0.5, 1 }, pivot = { 0.5, 0.5 }, at = { -400, -281 }, size = { 190, 40 },
    color = "16286E99", radius = 20,
    children = {
      object { name = "Fill", components = { ui.place { size = { 180, 30 } }, fill } },
      label,
    },
  }
  progress.components[#progress.components + 1] = GachaButton { fillImage = fill,
                                                                progressLabels = { label.components[2] } }
  return gears, progress
end

return gachaHud
