-- The HUD over the first level's street, every piece showing sample values, seen as the level camera sees the car:
-- `preview scenes/hud_preview OUT.png --own-camera`.
local fleet = require "fleet"
local hud = require "hud"
local town = require "town"

local car = fleet.car { position = { 2, 0.05, -38 } }

return scene {
  objects = {
    town.place {},
    car,
    -- 25 m up and 27 m behind the car, pitched down 40 degrees.
    object { name = "Camera", position = { 2, 25, -65 }, rotation = { 40, 0, 0 }, components = {
      Camera { fieldOfView = 50, farPlane = 400 },
    } },
    hud.screen { preview = true, task = "Find the parking area", taskAt = { 0, 40 } },
  },
}
