-- The loading screen: a sky-blue page with the game's name, a bar that fills and a support button.
-- `loading.screen()` gives the object; `loading.screen().bar` is its fill, for the LoadingScreen component.
local interface = require "interface"
local palette = require "palette"

local loading = {}

function loading.screen(fields)
  fields = fields or {}
  local fill = UiImage { color = palette.yellow, useGradient = true, bottomColor = palette.orange,
                         cornerRadius = 34, fill = "Horizontal", fillAmount = 0, raycastTarget = false }
  local support = Button { transition = "Scale" }
  local screen = LoadingScreen { progressImage = fill, supportButton = support }
  local root = interface.canvas {
    name = fields.name or "LoadingScreen", order = 100,
    children = {
      interface.panel { name = "Sky", anchor = { 0.5, 0.5 }, size = { 1080, 1920 },
                        color = "4FA3F5", bottom = "2F6FD8" },
      interface.label { name = "Title", text = "SHIFTWORK", size = 150, anchor = { 0.5, 0.62 }, outline = palette.ink },
      interface.label { name = "Tagline", text = "Drive. Park. Deliver.", size = 64, anchor = { 0.5, 0.55 },
                        outline = "1F4FA0" },
      interface.panel {
        name = "Bar", anchor = { 0.5, 0.22 }, size = { 760, 92 }, color = "262B45A0", radius = 46,
        border = 8, borderColor = "FFFFFF",
        children = {
          object { name = "Fill", components = {
            UiRect { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, size = { 724, 60 } }, fill } },
        },
      },
      interface.label { name = "Loading", text = "Loading", size = 52, anchor = { 0.5, 0.17 }, outline = "1F4FA0" },
      object {
        name = "Support",
        components = {
          UiRect { anchorMin = { 1, 0 }, anchorMax = { 1, 0 }, pivot = { 1, 0 }, position = { -48, 48 },
                   size = { 120, 120 } },
          UiImage { color = "FFFFFF38", cornerRadius = 60, borderWidth = 6, borderColor = "FFFFFF" },
          support,
        },
        children = {
          interface.label { text = "?", size = 76, box = { 120, 120 } },
        },
      },
    },
  }
  root.components[#root.components + 1] = screen
  return root, screen
end

return loading
