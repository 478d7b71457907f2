local ui = require "interface"
local function digit(x, y, dy)
  return object { name = "D" .. x, components = { UiRect { position = { x, y }, size = { 100, 140 } }, RectMask {} },
    children = {
      object { name = "T", components = { UiRect { position = { 0, dy }, size = { 100, 140 } },
        Text { text = "5", fontSize = 140, color = "FFFFFF" } } },
    } }
end
return ui.canvas { name = "Probe", order = 200, children = {
  ui.panel { name = "Sky", stretch = true, color = "62D2F5", bottom = "2B55C4" },
  object { name = "Pill", components = { UiRect { position = { 0, 0 }, size = { 700, 200 } },
    UiImage { color = "262B45", cornerRadius = 40 } }, children = {
    digit(-200, 0, 0), digit(-60, 0, 70), digit(80, 0, -70), digit(220, 0, 30),
  } },
} }
