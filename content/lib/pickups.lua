-- Gears to pick up on a level's streets. `pickups.gears { points = { {x, z}, ... } }` gives one object with a
-- spinning golden cog in a warm glow at each point, 1.2 m over the road; a vehicle that drives through one adds
-- `count` Gears (1 by default) to the level's collection. They show only on the levels that the collectable
-- settings make collectable levels.
local tweens = require "tweens"

local pickups = {}

local function pickup(index, point, count)
  local cog = object { name = "Cog", layer = "IgnoreRaycast",
                       components = { MeshRenderer { model = "models/pickups/gear_coin" } } }
  local glow = object { name = "Glow", layer = "IgnoreRaycast",
                        components = { MeshRenderer { model = "models/pickups/glow" } } }
  local floating = object { name = "Float", position = { 0, 1.2, 0 }, layer = "IgnoreRaycast",
                            children = { cog, glow } }
  local shadow = object { name = "Shadow", layer = "IgnoreRaycast",
                          components = { MeshRenderer { model = "models/pickups/shadow" } } }
  local spin = VeltweenRotation { target = cog, startRotation = { 0, 0, 0 }, endRotation = { 0, 360, 0 },
                                  duration = 1.6, easingMethod = "None", loopType = "Loop" }
  local bob = VeltweenPosition { target = floating, startPosition = { 0, 1.1, 0 }, endPosition = { 0, 1.35, 0 },
                                 duration = 0.8, easingMethod = "EaseInOut", easingType = "Sine",
                                 loopType = "PingPong" }
  local idle = tweens.timeline { entries = { spin, bob }, useInfinityTime = true }
  local grow = VeltweenScale { target = floating, startScale = { 1, 1, 1 }, endScale = { 1.7, 1.7, 1.7 },
                               duration = 0.14, easingMethod = "EaseOut", easingType = "Quadratic" }
  local vanish = VeltweenScale { target = floating, startScale = { 1.7, 1.7, 1.7 }, endScale = { 0, 0, 0 },
                                 duration = 0.18, easingMethod = "EaseIn", easingType = "Quadratic" }
  local rise = VeltweenPosition { target = floating, startPosition = { 0, 1.2, 0 }, endPosition = { 0, 2.6, 0 },
                                  duration = 0.32, easingMethod = "EaseOut", easingType = "Cubic" }
  local collect = tweens.timeline { entries = { grow, rise, { tween = vanish, delay = 0.14 } } }
  return object {
    name = "Gear" .. index, position = { point[1], 0, point[2] }, layer = "IgnoreRaycast",
    components = {
      SphereCollider { radius = 1.7, center = { 0, 1.2, 0 }, trigger = true },
      CollectableItem { collectableCurrencies = { { type = "Gears", count = count } }, idleAnimation = idle,
                        collectAnimation = collect },
      idle, spin, bob, collect, grow, vanish, rise,
    },
    children = { floating, shadow },
  }
end

function pickups.gears(fields)
  local children = {}
  for index, point in ipairs(fields.points) do children[index] = pickup(index, point, fields.count or 1) end
  return object { name = "Pickups", components = { CollectableHandler {} }, children = children }
end

return pickups
