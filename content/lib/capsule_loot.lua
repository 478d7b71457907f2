-- The loot a capsule can hold, as designer data: `loot.currency { id, type, count, model }` gives the template of an
-- amount of money or Gears, its model spinning over its count; `loot.decoration { id, shopItem }` a cockpit
-- decoration. The capsule puts it on its own layer and gives its
-- canvas the machine's camera.
local ui = require "interface"
local tweens = require "tweens"

local loot = {}

function loot.currency(fields)
  local icon = object { name = "Icon", rotation = fields.rotation or { 0, 0, 0 },
                        components = { MeshRenderer { model = fields.model } } }
  local spin = VeltweenRotation { target = icon, startRotation = fields.rotation or { 0, 0, 0 },
                                  endRotation = { 0, 360, 0 }, duration = 3, easingMethod = "None", loopType = "Loop",
                                  playOnAwake = true, rotationType = "Euler" }
  local count = ui.label { text = "0", size = 150, box = { 700, 200 }, outline = fields.outline or "1F7A3A" }
  local hide = VeltweenScale { target = icon, startScale = { 1, 1, 1 }, endScale = { 0, 0, 0 }, duration = 0.3,
                               easingMethod = "EaseIn", easingType = "Cubic" }
  local hideTimeline = tweens.timeline { entries = { hide } }
  return object {
    name = fields.name,
    components = {
      CurrencyLootBoxItem { id = fields.id, type = fields.type, count = fields.count,
                            moneyEffectType = fields.effect or "Small", text = count.components[2],
                            hideItemAnimation = hideTimeline },
      hideTimeline, hide, spin,
    },
    children = {
      icon,
      object { name = "Canvas", position = { 0, -1.5, 0.6 }, rotation = { 0, 180, 0 }, scale = { 0.01, 0.01, 0.01 },
               components = { UiRect { size = { 700, 200 } }, Canvas { mode = "World" } }, children = { count } },
    },
  }
end

--- A cockpit decoration, `shopItem` naming its shop item: its model, grown to show in a capsule, turns slowly.
function loot.decoration(fields)
  local root = object { name = "Decoration", scale = { 7, 7, 7 } }
  local spin = VeltweenRotation { target = root, startRotation = { 0, 0, 0 }, endRotation = { 0, 360, 0 }, duration = 4,
                                  easingMethod = "None", loopType = "Loop", playOnAwake = true, rotationType = "Euler" }
  return object {
    name = fields.name,
    components = { DashboardLootBoxItem { id = fields.id, itemRoot = root, shopItem = fields.shopItem }, spin },
    children = { root },
  }
end

return loot
