-- The pieces of the dashboard's lessons: the pointing hand in the gesture it teaches, and the lesson templates that
-- content/tutorials/ are made of. The hand is a cartoon glove of rounded pieces with a dark outline: a blue cuff, the
-- palm, three curled fingers, the thumb and the index finger, whose tip stands on the widget's point. Its gesture
-- plays for ever in real time: "tap" pecks at the point, "hold" presses and stays, "turn" swings round the point as
-- a finger turning the wheel, "push" slides up and back as a finger leaning a stick.
local ui = require "interface"
local palette = require "palette"

local parts = {}

local skin, shade, ink = "FFF4E6", "F2DCC6", palette.ink

local function piece(name, at, size, radius, color, rotation)
  return object {
    name = name, rotation = { 0, 0, rotation or 0 },
    components = {
      UiRect { position = at, size = size },
      UiImage { color = color, cornerRadius = radius, borderWidth = 7, borderColor = ink, raycastTarget = false },
    },
  }
end

local function gestureTween(gesture, target)
  if gesture == "tap" then
    return VeltweenUIPosition { target = target, startPosition = { 0, -60, 0 }, endPosition = { 0, -6, 0 },
                                duration = 0.5,
                                loopType = "PingPong", easingMethod = "EaseInOut", easingType = "Quadratic",
                                playOnAwake = true, ignoreTimeScale = true }
  elseif gesture == "hold" then
    return VeltweenUIScale { target = target, startScale = { 1.08, 1.08, 1 }, endScale = { 0.94, 0.94, 1 },
                             duration = 0.7, loopType = "PingPong", easingMethod = "EaseInOut", easingType = "Sine",
                             playOnAwake = true, ignoreTimeScale = true }
  elseif gesture == "turn" then
    return VeltweenUIRotation { target = target, startRotation = { 0, 0, 28 }, endRotation = { 0, 0, -28 },
                                duration = 0.9, loopType = "PingPong", easingMethod = "EaseInOut",
                                easingType = "Sine", playOnAwake = true, ignoreTimeScale = true }
  end
  return VeltweenUIPosition { target = target, startPosition = { 0, -40, 0 }, endPosition = { 0, 90, 0 },
                              duration = 0.8,
                              loopType = "PingPong", easingMethod = "EaseInOut", easingType = "Cubic",
                              playOnAwake = true, ignoreTimeScale = true }
end

--- The hand's template: a `TutorialHand` whose root stands on the point, the glove hanging below the fingertip and
--- tilted by `tilt` degrees.
function parts.hand(gesture, tilt)
  local glove = object {
    name = "Glove", rotation = { 0, 0, tilt or 18 },
    components = { UiRect { pivot = { 0.5, 1 }, size = { 10, 10 } },
                   DropShadow { offset = { 10, -16 }, softness = 24, color = "262B4566" } },
    children = {
      piece("Cuff", { 6, -300 }, { 150, 70 }, 24, palette.blue),
      piece("Thumb", { -70, -170 }, { 58, 110 }, 29, shade, 38),
      piece("Palm", { 6, -200 }, { 150, 150 }, 52, skin),
      piece("Curl3", { 52, -150 }, { 52, 92 }, 26, shade),
      piece("Curl2", { 12, -140 }, { 52, 100 }, 26, shade),
      piece("Index", { -30, -60 }, { 58, 150 }, 29, skin),
      -- A fingernail's gleam, so the tip reads as the end that points.
      object { name = "Nail", components = {
        UiRect { position = { -30, -14 }, size = { 26, 22 } },
        UiImage { color = "FFFFFF", cornerRadius = 11, raycastTarget = false },
      } },
    },
  }
  local motion = object { name = "Motion", components = { UiRect { size = { 10, 10 } } }, children = { glove } }
  motion.components[#motion.components + 1] = gestureTween(gesture, motion.components[1])
  local view = ui.view { as = TutorialHand, look = "pop", time = 0.3, unscaled = true }
  return object {
    name = "TutorialHand",
    components = ui.withView({ UiRect { size = { 10, 10 } } }, view),
    children = { motion },
  }
end

--- A lesson's template: `as` is its kind's constructor, `type` its kind; `key`, `gesture` and the offsets dress it.
--- A container (`container = true`) has no veil, bubble or hand of its own.
function parts.lesson(fields)
  local made = { type = fields.type }
  if not fields.container then
    made.fadePanel = "tutorials/fade_panel"
    made.bubble = "tutorials/bubble"
    made.tutorialKey = fields.key
    made.bubbleOffset = fields.bubbleOffset or { 0, 0, 0 }
    made.hand = parts.hand(fields.gesture or "tap", fields.tilt)
    made.handOffset = fields.handOffset or { 0, 0, 0 }
  end
  for key, value in pairs(fields.with or {}) do made[key] = value end
  return object { name = fields.name, components = { fields.as(made) } }
end

return parts
