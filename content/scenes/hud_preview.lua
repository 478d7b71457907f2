-- The HUD over a patch of yard with the first level's car: `preview scenes/hud_preview OUT.png`. Every piece shows
-- sample values.
local fleet = require "fleet"
local hud = require "hud"

local car = fleet.car { position = { 0, 0.05, 0 }, rotation = { 0, 20, 0 } }

return scene {
  objects = {
    object { name = "Yard", components = {
      MeshRenderer { model = "models/yard_ground" },
    }, scale = { 0.22, 1, 0.22 } },
    car,
    hud.screen { preview = true, task = "Find the parking area", taskAt = { 40, 120 } },
  },
}
