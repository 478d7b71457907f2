-- The currency counters that sit on the UI canvas for the whole run, hidden until a screen shows them: the money in
-- a navy pill at the top right, its notes beside the count, which swells a little each time it changes.
local ui = require "interface"
local tweens = require "tweens"

local counters = {}

--- The money counter: gives its object and its `MoneyCurrencyCounter`.
function counters.money()
  local label = ui.label { name = "Count", text = "0", size = 56, anchor = { 0.5, 0.5 }, at = { 62, 2 },
                           outline = "16286E", box = { 170, 90 } }
  local count = label.components[2]
  count.align = "Left"
  local swell = VeltweenUIScale { target = label.components[1], duration = 0.25, startScale = { 1, 1, 1 },
                                  endScale = { 1, 1, 1 }, easingMethod = "Curve",
                                  currentCurve = { { 0, 0 }, { 0.4, 1.18 }, { 1, 1 } } }
  label.components[#label.components + 1] = swell
  local swellTimeline = tweens.timeline { entries = { swell } }
  label.components[#label.components + 1] = swellTimeline
  local view = ui.view { as = MoneyCurrencyCounter, look = "pop", time = 0.3,
                         with = { currencyText = count, onUpdateValueAnimation = swellTimeline } }
  local notes = object { name = "Notes", components = {
    ui.place { at = { -92, 0 }, size = { 110, 90 } },
    UiModel { model = "models/interface/cash", rotation = { -14, -24, 14 }, fill = 1 },
  } }
  local root = ui.panel {
    name = "Money", anchor = { 1, 1 }, pivot = { 0.5, 0.5 }, at = { -176, -92 }, size = { 288, 92 },
    color = "16286E99", radius = 46, view = view,
    children = {
      notes,
      ui.label { name = "Sign", text = "$", size = 40, at = { -92, 0 }, outline = "2E9468", box = { 60, 60 } },
      label,
    },
  }
  root.components[#root.components + 1] = DropShadow { offset = { 0, -6 }, softness = 12, color = "16286E40" }
  return root, view
end

--- A panel of the player's Gears, with what the level collected: a navy pill with a cog beside the count, for the
--- top of a page. `at` is from the top centre. Gives its object and its `CurrencyPanel`.
function counters.gears(fields)
  fields = fields or {}
  local label = ui.label { name = "Count", text = "0", size = 56, at = { 40, 2 }, outline = "16286E",
                           box = { 110, 90 } }
  local view = ui.view { as = CurrencyPanel, look = "pop", time = 0.3, shown = true,
                         with = { currencyType = "Gears", currencyCountLabel = label.components[2] } }
  local cog = object { name = "Cog", components = {
    ui.place { at = { -46, 0 }, size = { 84, 84 } },
    UiModel { model = "models/interface/gear", rotation = { 0, 90, 0 }, fill = 1 },
  } }
  local root = ui.panel {
    name = "Gears", anchor = { 0.5, 1 }, pivot = { 0.5, 0.5 }, at = fields.at or { 68, -92 }, size = { 190, 92 },
    color = "16286E99", radius = 46, view = view, children = { cog, label },
  }
  return root, view
end

return counters
