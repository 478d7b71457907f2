-- The overlay of the level after an unlock, for the HUD to show during the unlock intro: confetti raining from the
-- top of the screen behind a ribbon that pops in to congratulate and leaves again, on the star track's timings.
local palette = require "palette"
local parts = require "screen_parts"
local ui = require "interface"

-- One system a colour of the look's party colours, each a strip of paper fluttering down, lit as it turns; the view
-- plays and stops them all, and what is falling when they stop lands.
local confetti, pieces = {}, {}
local colours = { palette.yellow, palette.coral, palette.white, "7BEA8A", "FF7FB0", palette.orange, palette.blue }
for i, colour in ipairs(colours) do
  local system = ParticleSystem {
    playOnStart = false, simulationSpace = "Local", duration = 1, rate = 12, maxParticles = 60,
    radius = 600, spread = 30, speed = { 350, 750 }, gravity = 35, drag = 0.3, lifetime = { 3.5, 3.5 },
    startSize = { 36, 36, 36 }, sizeScale = { 0.7, 1.3 }, startRotation = { 0, 360 }, spin = { -160, 160 },
    startColor = colour, model = "models/interface/confetti", material = "materials/unlit",
  }
  confetti[#confetti + 1] = system
  pieces[#pieces + 1] = object { name = "Confetti" .. i, components = { system } }
end
-- Above the top edge, turned so that the particles leave downwards.
local rain = object { name = "Confetti", rotation = { 0, 0, 180 }, components = {
  UiRect { anchorMin = { 0.5, 1 }, anchorMax = { 0.5, 1 }, position = { 0, 60 }, size = { 0, 0 } },
}, children = pieces }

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
    UnlockVehicleView { particleSystems = confetti, animation = congratulation.viewAnimation },
  }, children = { rain, holder } },
} }
