-- The stand-in advert: a modal card over everything, with a countdown and a close button.
local interface = require "interface"
local palette = require "palette"

local title = Text { text = "", fontSize = 70, color = palette.ink }
local countdown = Text { text = "", fontSize = 56, color = palette.slate }
local card = AdvertCard { title = title, countdown = countdown }

local root = interface.canvas {
  name = "AdvertCard", order = 2000,
  children = {
    -- Takes every touch, so that nothing beneath the card answers one.
    interface.panel { name = "Dim", size = { 4000, 4000 }, color = "262B45B0" },
    interface.panel {
      name = "Card", size = { 900, 900 }, color = palette.white, radius = 60, shadow = true,
      children = {
        object { name = "Title", components = {
          UiRect { anchorMin = { 0.5, 0.8 }, anchorMax = { 0.5, 0.8 }, size = { 780, 200 } }, title } },
        interface.panel { name = "Picture", anchor = { 0.5, 0.5 }, size = { 600, 300 }, color = palette.sky,
                          bottom = palette.mint, radius = 40,
                          children = { interface.label { text = interface.icons.star, size = 220,
                                                         color = palette.yellow, outline = palette.orange } } },
        object { name = "Countdown", components = {
          UiRect { anchorMin = { 0.5, 0.25 }, anchorMax = { 0.5, 0.25 }, size = { 780, 100 } }, countdown } },
        interface.button { name = "Close", style = "secondary", icon = "close", size = { 240, 160 },
                           anchor = { 0.5, 0.11 }, onClick = { call(card, "Close") } },
      },
    },
  },
}
root.components[#root.components + 1] = card
return root
