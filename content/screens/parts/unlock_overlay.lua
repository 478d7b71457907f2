-- The overlay of the level after an unlock, for the HUD to show during the unlock intro: a ribbon that pops in to
-- congratulate and leaves again, on the star track's timings.
local parts = require "screen_parts"
local ui = require "interface"

local congratulation = ui.view { look = "pop", time = 0.4 }
local ribbon = parts.ribbon {
  text = "NEW VEHICLE!", at = { 0, 560 }, width = 760, top = "FFD54A", bottom = "FF9F1C", tail = "F08A12",
  fold = "9A4A08", lip = "C96A0E", ink = "8E4A08",
}
local holder = ui.panel { name = "Congratulation", stretch = true, color = "FFFFFF00", view = congratulation,
                    children = { ribbon } }

return ui.canvas { name = "UnlockOverlay", order = 120, children = {
  object { name = "Overlay", components = {
    UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
    UnlockVehicleView { animation = congratulation.viewAnimation },
  }, children = { holder } },
} }
