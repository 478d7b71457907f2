-- The pieces the full-screen pages are made of, beyond `interface`'s panels, labels and buttons: a sky with turning
-- rays, confetti, a ribbon with its title, stars, glows, sparkles, a dimming shade, white cards and on/off switches.
-- Positions are reference pixels from the centre of the parent, y up, as in `interface`.
--
-- Pieces that take `appear = seconds` pop in that long after the screen is made, pieces given a `view` show and hide
-- with it, and idle motions keep the rest moving gently while it is up: everything on a page animates.
local ui = require "interface"
local palette = require "palette"
local tweens = require "tweens"

local parts = {}

-- A repeatable generator of numbers in [min, max), so that confetti falls the same way every time.
local function generator(seed)
  local state = seed
  return function(min, max)
    state = (state * 1103515245 + 12345) % 2147483648
    return min + (max - min) * state / 2147483648
  end
end

local overshoot = { { 0, 0 }, { 0.7, 1.1 }, { 1, 1 } }

--- The components that make a piece pop in `delay` seconds after it is made: it grows from `from` of its size (0 by
--- default), a little past it, and back.
function parts.appear(delay, fields)
  fields = fields or {}
  local from = fields.from or 0
  local grow = VeltweenUIScale {
    duration = fields.time or 0.35, startScale = { from, from, 1 }, endScale = { 1, 1, 1 },
    easingMethod = "Curve", currentCurve = overshoot,
  }
  return { grow, tweens.timeline { entries = { { tween = grow, delay = delay } }, playOnAwake = true } }
end

-- Adds the appear components, those of a `view` that shows and hides the piece, and the localiser of a text `key`,
-- to an object table.
local function withAppear(piece, fields)
  if fields.view then ui.withView(piece.components, fields.view) end
  if fields.key then piece.components[#piece.components + 1] = SceneLocalizedText { key = fields.key } end
  if fields.appear then
    -- Small from the start, not only once its delay is over.
    local from = fields.from or 0
    piece.scale = { from, from, 1 }
    for _, component in ipairs(parts.appear(fields.appear, { from = fields.from })) do
      piece.components[#piece.components + 1] = component
    end
  end
  return piece
end

--- A tween that runs for ever while its piece is up: "spin" turns it once every `time` seconds, "pulse" breathes its
--- scale by `amount`, "float" moves it up and down by `amount` reference pixels.
function parts.idle(kind, fields)
  fields = fields or {}
  local time = fields.time or 2
  if kind == "spin" then
    return VeltweenUIRotation { duration = time, startRotation = { 0, 0, 0 }, endRotation = { 0, 0, -360 },
                                loopType = "Loop", playOnAwake = true, easingMethod = "None" }
  end
  local amount = fields.amount or 0.08
  if kind == "pulse" then
    return VeltweenUIScale { duration = time, startScale = { 1, 1, 1 }, endScale = { 1 + amount, 1 + amount, 1 },
                             loopType = "PingPong", playOnAwake = true, easingMethod = "EaseInOut",
                             easingType = "Sine" }
  end
  local at = fields.at or { 0, 0 }
  return VeltweenUIPosition { duration = time, space = "Self", startPosition = { at[1], at[2], 0 },
                              endPosition = { at[1], at[2] + amount, 0 }, loopType = "PingPong",
                              playOnAwake = true, easingMethod = "EaseInOut", easingType = "Sine" }
end

--- The sky behind a page: a gradient from `top` to `bottom` over the whole screen, with `rays` pale wedges turning
--- slowly about a point `raysAt` (from the centre).
function parts.backdrop(fields)
  local rays = {}
  local count = fields.rays or 14
  for i = 1, count do
    rays[#rays + 1] = object {
      name = "Ray", rotation = { 0, 0, i * 360 / count },
      components = {
        UiRect { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, size = { 3400, 3400 } },
        UiImage { color = fields.rayColor or "FFFFFF1C", cornerRadius = 1700, fill = "Radial",
                  fillAmount = 0.5 / count, raycastTarget = false },
      },
    }
  end
  local at = fields.raysAt or { 0, 300 }
  return object {
    name = "Backdrop",
    components = {
      ui.place { stretch = true },
      UiImage { color = fields.top, useGradient = true, bottomColor = fields.bottom },
    },
    children = {
      object {
        name = "Rays",
        components = {
          UiRect { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, position = at, size = { 10, 10 } },
          parts.idle("spin", { time = fields.raysTime or 80 }),
        },
        children = rays,
      },
    },
  }
end

--- `count` pieces of confetti in the box `area` ({left, bottom, right, top} from the centre), none inside `avoid`,
--- in the look's party colours; the whole lot floats gently.
function parts.confetti(fields)
  local random = generator(fields.seed or 5)
  local colours = { palette.yellow, palette.coral, "FFFFFF", "7BEA8A", "FF7FB0", palette.orange }
  local area, avoid = fields.area, fields.avoid
  local pieces = {}
  for i = 1, fields.count or 90 do
    local x, y = random(area[1], area[3]), random(area[2], area[4])
    local w, turn = random(18, 32), random(0, 180)
    local inside = avoid and x > avoid[1] and x < avoid[3] and y > avoid[2] and y < avoid[4]
    if not inside then
      local round = i % 4 == 0
      pieces[#pieces + 1] = object {
        name = "Piece", rotation = { 0, 0, turn },
        components = {
          UiRect { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, position = { x, y },
                   size = round and { 16, 16 } or { w, w * 0.5 } },
          UiImage { color = colours[i % #colours + 1] .. "F2", cornerRadius = round and 8 or 4,
                    raycastTarget = false },
        },
      }
    end
  end
  return object {
    name = "Confetti",
    components = { ui.place { stretch = true }, parts.idle("float", { time = 3, amount = 14 }) },
    children = pieces,
  }
end

--- A soft round glow of `color` at `at`, `size` across.
function parts.glow(fields)
  local size = fields.size or { 340, 220 }
  return withAppear(object {
    name = fields.name or "Glow",
    components = {
      ui.place { at = fields.at, size = size },
      UiImage { color = fields.color or "FFF6C0B0", cornerRadius = math.min(size[1], size[2]) / 2,
                softness = fields.softness or 90, raycastTarget = false },
      parts.idle("pulse", { time = 1.6, amount = 0.1 }),
    },
  }, fields)
end

--- One of the win screen's level stars, `size` across and turned `turn` degrees: a golden star when earned, the
--- dusk-blue one when missed. Gives the piece and the `levelStars` entry that switches between the two.
function parts.levelStar(fields)
  local function look(name, model)
    return object { name = name, components = {
      UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = { 0, 0 } },
      UiModel { model = model, rotation = { 0, 90, 0 }, fill = 1 },
    } }
  end
  local earned = look("Earned", "models/interface/star")
  local missed = look("Missed", "models/interface/star_missed")
  missed.active = false
  local piece = withAppear(object {
    name = fields.name or "Star", rotation = { 0, 0, fields.turn or 0 },
    components = { ui.place { at = fields.at, size = { fields.size, fields.size } } },
    children = { earned, missed },
  }, fields)
  return piece, { earned = earned, missed = missed }
end

--- A white twinkle of the icon font at `at`, `size` high.
function parts.sparkle(fields)
  local piece = ui.label { name = "Sparkle", text = "\u{e65f}", size = fields.size, at = fields.at, plain = true,
                           color = "FFFFFF", box = { fields.size * 1.4, fields.size * 1.4 } }
  piece.components[#piece.components + 1] = parts.idle("pulse", { time = fields.time or 0.9, amount = 0.35 })
  return piece
end

--- A ribbon with a title: a band from `top` to `bottom` colour over a darker lip, folded tails of `tail` colour on
--- either side, pale seams, and `text` (or that of `key`) in white with an outline of `ink`. `width` is the band's.
function parts.ribbon(fields)
  local width = fields.width or 860
  local height = fields.height or 160
  local tails = {}
  for _, side in ipairs { -1, 1 } do
    tails[#tails + 1] = object {
      name = "Tail", rotation = { 0, 0, side * 9 },
      components = {
        ui.place { at = { side * (width / 2 + 20), -34 }, size = { 190, height * 0.82 } },
        UiImage { color = fields.tail, cornerRadius = 18, raycastTarget = false },
        DropShadow { offset = { 0, -10 }, softness = 20, color = "262B4540" },
      },
      children = {
        object { name = "Fold", components = {
          ui.place { anchor = { side < 0 and 1 or 0, 1 }, at = { -side * 40, -6 }, size = { 80, 48 } },
          UiImage { color = fields.fold or fields.ink, cornerRadius = 10, raycastTarget = false },
        } },
      },
    }
  end
  local label = ui.label { text = fields.text, size = fields.textSize or 84, outline = fields.ink,
                           at = { 0, 6 }, box = { width - 60, height } }
  label.components[2].autoSize = true
  label.components[2].minSize = 40
  local band = {
    object { name = "Lip", components = {
      ui.place { at = { 0, -10 }, size = { width, height } },
      UiImage { color = fields.lip or fields.tail, cornerRadius = 26, raycastTarget = false },
    } },
    object { name = "Band", components = {
      ui.place { size = { width, height } },
      UiImage { color = fields.top, useGradient = true, bottomColor = fields.bottom, cornerRadius = 26,
                raycastTarget = false },
    } },
    object { name = "Seam", components = {
      ui.place { at = { 0, height / 2 - 22 }, size = { width - 40, 6 } },
      UiImage { color = fields.seam or "FFFFFF66", cornerRadius = 3, raycastTarget = false },
    } },
    object { name = "Seam", components = {
      ui.place { at = { 0, -height / 2 + 22 }, size = { width - 40, 6 } },
      UiImage { color = fields.seam or "FFFFFF40", cornerRadius = 3, raycastTarget = false },
    } },
    label,
  }
  local children = {}
  for _, piece in ipairs(tails) do children[#children + 1] = piece end
  for _, piece in ipairs(band) do children[#children + 1] = piece end
  return withAppear(object {
    name = fields.name or "Ribbon",
    components = { ui.place { anchor = fields.anchor, at = fields.at, size = { width, height } } },
    children = children,
  }, fields)
end

--- The shade that dims the game behind a popup, and takes the touches meant for it.
function parts.shade(fields)
  fields = fields or {}
  return object {
    name = "Shade",
    components = { ui.place { stretch = true }, UiImage { color = fields.color or "262B45A6" } },
  }
end

--- A white card with a pale lip and a soft navy shadow, `size` at `at`, holding `children`.
function parts.card(fields)
  local size = fields.size
  local radius = fields.radius or 56
  return withAppear(object {
    name = fields.name or "Card",
    components = { ui.place { anchor = fields.anchor, at = fields.at, size = size } },
    children = {
      object { name = "Lip", components = {
        ui.place { at = { 0, -16 }, size = size },
        UiImage { color = "C5CEE4", cornerRadius = radius },
        DropShadow { offset = { 0, -24 }, softness = 40, color = "16286E66" },
      } },
      object { name = "Face", components = {
        ui.place { size = size },
        UiImage { color = "FFFFFF", useGradient = true, bottomColor = "F3F5FB", cornerRadius = radius },
      }, children = fields.children },
    },
  }, fields)
end

--- A round badge of colour from `top` to `bottom` with a white border and an icon of `size`, at `at`.
function parts.badge(fields)
  local size = fields.size or 220
  return withAppear(object {
    name = fields.name or "Badge",
    components = {
      ui.place { at = fields.at, size = { size, size } },
      UiImage { color = fields.top, useGradient = true, bottomColor = fields.bottom, cornerRadius = size / 2,
                borderWidth = 10, borderColor = "FFFFFF" },
      DropShadow { offset = { 0, -12 }, softness = 24, color = "262B4559" },
    },
    children = {
      ui.label { text = ui.icons[fields.icon] or fields.icon, size = size * 0.62, outline = fields.ink,
                 box = { size, size } },
    },
  }, fields)
end

--- Dark text on a card: `size` high, left-aligned when `left`; the text of `key` when one is given.
function parts.ink(fields)
  local size = fields.size or 56
  local piece = ui.label { text = fields.text, size = size, at = fields.at, anchor = fields.anchor,
                           pivot = fields.pivot, plain = true, color = fields.color or palette.ink,
                           align = fields.left and "Left" or nil, box = fields.box }
  piece.name = fields.name or "Ink"
  return withAppear(piece, fields)
end

--- An on/off switch, `SwitchAnimatedButton`: a track that turns from grey to green as its white knob slides right.
--- It pops in when shown. Gives the object and its switch.
function parts.switch(fields)
  local size = fields.size or { 220, 110 }
  local travel = (size[1] - size[2]) / 2
  local track = UiImage { color = palette.steel, cornerRadius = size[2] / 2, borderWidth = 8, borderColor = "FFFFFF" }
  local knobRect = UiRect { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, position = { -travel, 0 },
                            size = { size[2] - 24, size[2] - 24 } }
  local colour = VeltweenUIColor { target = track, startColor = palette.steel, endColor = "3FC04A", duration = 0.2 }
  local slide = VeltweenUIPosition { target = knobRect, space = "Self", startPosition = { -travel, 0, 0 },
                                     endPosition = { travel, 0, 0 }, duration = 0.2, easingMethod = "EaseOut",
                                     easingType = "Cubic" }
  local motion = tweens.timeline { entries = { colour, slide } }
  local flip = SingleTweenAnimation { tweenAnimation = motion }
  local view = ui.view { as = SwitchAnimatedButton, look = "pop", time = 0.3, with = { switchAnimation = flip } }
  local button = Button { transition = "Scale", targetGraphic = track }
  view.button = button
  local root = object {
    name = fields.name or "Switch",
    components = ui.withView({
      ui.place { anchor = fields.anchor, at = fields.at, size = size }, track, button, colour, slide, motion, flip,
    }, view),
    children = {
      object { name = "Knob", components = {
        knobRect,
        UiImage { color = "FFFFFF", cornerRadius = (size[2] - 24) / 2, raycastTarget = false },
        DropShadow { offset = { 0, -6 }, softness = 12, color = "262B4566" },
      } },
    },
  }
  return root, view
end

return parts
