-- The look's interface as designer data: canvases, panels, labels and buttons. Sizes and positions are reference
-- pixels of a 1080 by 1920 portrait screen, y up. `anchor` is the point of the parent a piece hangs from ({0, 1} its
-- top left), and also the piece's own pivot unless `pivot` says otherwise; `at` moves it from there. A piece that
-- `stretch`es covers its parent, less `size` (negative: a margin all round).
--
-- Labels are white on colour, thickened, with a dark outline and a dropped copy. Buttons have a soft shadow under a
-- darker lip, a body with a gradient and a white border, and a gloss over its top; they shrink a little when
-- pressed. The main action is green, secondary ones blue. Any piece may be given a view, to show and hide it.
local palette = require "palette"
local interface = {}

interface.styles = {
  main = { top = "86E650", bottom = "3FC04A", lip = "2E9468", ink = "1F7A3A" },
  secondary = { top = "5FA8FF", bottom = palette.blue, lip = palette.roof, ink = "1F4FA0" },
}

-- Icons of the icon font, by name.
interface.icons = {
  play = "\u{e037}", replay = "\u{e042}", refresh = "\u{e5d5}", settings = "\u{e8b8}", cash = "\u{e263}",
  star = "\u{e838}", lock = "\u{e897}", close = "\u{e5cd}", check = "\u{e5ca}", home = "\u{e88a}",
}

local function place(fields)
  if fields.stretch then
    return UiRect { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, size = fields.size or { 0, 0 } }
  end
  local anchor = fields.anchor or { 0.5, 0.5 }
  return UiRect {
    anchorMin = anchor, anchorMax = anchor, pivot = fields.pivot or anchor,
    position = fields.at or { 0, 0 }, size = fields.size or { 100, 100 },
  }
end

-- What each view brings to the piece it is given to, until it is given.
local viewParts = {}

--- A `View` that shows and hides the piece it is then given to (`view = ...` of a canvas, panel, label or button).
--- `look` is "fade" (the default: the piece's alpha goes from 0 to 1) or "pop" (it also grows from `from` of its size,
--- 0.6 by default, a little past its size and back); showing takes `time` seconds (0.25) and hiding plays it
--- backward. It starts hidden unless `shown`. A canvas' view fades only, as layout sizes the canvas, and switches
--- the canvas off while hidden. Data shows it with `call(view, "Show")`, hides it with `call(view, "Hide")`. `as`
--- makes it a kind of view (a screen, a button: its constructor) and `with` gives that kind's own fields; an
--- `unscaled` view plays in real time, also while the game is paused or slowed.
function interface.view(fields)
  fields = fields or {}
  local time = fields.time or 0.25
  local group = CanvasGroup {}
  local entries = { VeltweenCanvasGroup { target = group, duration = time * 0.8, easingMethod = "EaseOut",
                                          easingType = "Quadratic" } }
  if fields.look == "pop" then
    local from = fields.from or 0.6
    entries[#entries + 1] = VeltweenUIScale {
      duration = time, startScale = { from, from, 1 }, endScale = { 1, 1, 1 }, easingMethod = "Curve",
      currentCurve = { { 0, 0 }, { 0.7, 1.08 }, { 1, 1 } },
    }
  end
  local timeline = require("tweens").timeline { entries = entries, ignoreTimeScale = fields.unscaled }
  local animation = SingleTweenAnimation { tweenAnimation = timeline }
  local made = { viewAnimation = animation, resetAnimationOnAwake = not fields.shown }
  for key, value in pairs(fields.with or {}) do made[key] = value end
  local view = (fields.as or View)(made)
  viewParts[view] = { look = fields.look, view, group, animation, timeline, table.unpack(entries) }
  return view
end

-- The piece's components, with those of its view when it has one.
local function withView(components, view, canvas)
  if not view then return components end
  local parts = viewParts[view] or error("a view is given to one piece only")
  viewParts[view] = nil
  for _, part in ipairs(parts) do components[#components + 1] = part end
  if canvas then
    if parts.look == "pop" then error("a canvas' view fades; give the pop to a piece inside it") end
    view.canvas = canvas
    view.handleCanvasState = true
  end
  return components
end

interface.place = place
--- Adds a view's pieces to a list of components; `canvas` when the view switches that canvas.
interface.withView = withView

--- An `AnimatedButton`: the look's button (fields as `interface.button`) that can be tapped only while fully shown;
--- it pops in and out. Gives the object and its `AnimatedButton`.
function interface.animatedButton(fields)
  local view = interface.view { as = fields.as or AnimatedButton, look = "pop", time = fields.time or 0.3,
                                shown = fields.shown, with = fields.with }
  fields.view = view
  local root = interface.button(fields)
  view.button = root.components[2]
  return root, view
end

--- The root of a screen, scaled from the reference screen by width and height alike.
function interface.canvas(fields)
  local canvas = Canvas { matchHeight = 0.5, sortingOrder = fields.order or 0 }
  return object {
    name = fields.name or "Canvas",
    components = withView({ UiRect {}, canvas }, fields.view, canvas),
    children = fields.children,
  }
end

--- A rectangle of colour: `color`, or a gradient from `color` down to `bottom`; `radius`, `border`,
--- `borderColor`, `shadow` (true for a soft one below).
function interface.panel(fields)
  local components = {
    place(fields),
    UiImage {
      color = fields.color or palette.white, cornerRadius = fields.radius or 0,
      useGradient = fields.bottom ~= nil, bottomColor = fields.bottom,
      borderWidth = fields.border or 0, borderColor = fields.borderColor or "FFFFFF",
      raycastTarget = fields.raycastTarget,
    },
  }
  if fields.shadow then
    components[#components + 1] = DropShadow { offset = { 0, -16 }, softness = 30, color = "262B4559" }
  end
  return object { name = fields.name or "Panel", components = withView(components, fields.view),
                  children = fields.children }
end

-- The game's switch of a label to its script's font; the engine's own tests draw this vocabulary without it.
local hasScriptFont, scriptFont = pcall(function() return FallbackFontSetter end)
if not hasScriptFont then scriptFont = nil end

--- Text in `size` reference pixels; `outline` is the outline's and the dropped copy's colour (none with `plain`).
function interface.label(fields)
  local size = fields.size or 64
  local outline = fields.outline or palette.ink
  local components = {
    place { anchor = fields.anchor, pivot = fields.pivot or { 0.5, 0.5 }, at = fields.at,
            size = fields.box or { 1000, size * 1.6 } },
    Text {
      text = fields.text, fontSize = size, color = fields.color or "FFFFFF", align = fields.align,
      outlineWidth = fields.plain and 0 or size * 0.07, outlineColor = outline,
    },
  }
  -- In Chinese, Japanese or Korean the whole label takes that script's font.
  if scriptFont then components[#components + 1] = scriptFont {} end
  if not fields.plain then
    components[#components + 1] = DropShadow { offset = { 0, -size * 0.07 }, softness = 0, color = outline }
  end
  return object { name = fields.name or "Label", components = withView(components, fields.view) }
end

--- The look's button: `style` "main" or "secondary", a `label` and or an `icon`, and `onClick` wired in data. A
--- `key` puts the localised text of that key in place of the label. With `animated`, its view (one made
--- `as = AnimatedButton`) is handed the button it lets be clicked.
function interface.button(fields)
  local style = interface.styles[fields.style or "main"]
  local size = fields.size or { 700, 220 }
  local radius = math.min(size[1], size[2]) * 0.26
  local lip = 14 -- how far the darker lip shows below the body
  local body = UiImage {
    color = style.top, useGradient = true, bottomColor = style.bottom, cornerRadius = radius,
    borderWidth = 9, borderColor = "FFFFFF",
  }
  local text = fields.label or ""
  if fields.icon then text = (text ~= "" and text .. " " or "") .. interface.icons[fields.icon] end
  local press = Button { transition = "Scale", targetGraphic = body, onClick = fields.onClick }
  if fields.animated then fields.view.button = press end
  return object {
    name = fields.name or "Button",
    components = withView({
      place { anchor = fields.anchor, pivot = { 0.5, 0.5 }, at = fields.at, size = size },
      press,
      fields.key and UILocalizedText { key = fields.key } or nil,
    }, fields.view),
    children = {
      object { name = "Lip", components = {
        place { size = size, at = { 0, -lip } },
        UiImage { color = style.lip, cornerRadius = radius, borderWidth = 9, borderColor = "FFFFFF" },
        DropShadow { offset = { 0, -18 }, softness = 36, color = "262B4559" },
      } },
      object { name = "Body", components = { place { size = { size[1], size[2] - lip }, at = { 0, lip / 2 } }, body },
        children = {
          object { name = "Gloss", components = {
            place { anchor = { 0.5, 1 }, pivot = { 0.5, 0.5 }, size = { size[1] - 60, size[2] * 0.36 },
                    at = { 0, -size[2] * 0.2 - 10 } },
            UiImage { color = "FFFFFF52", useGradient = true, bottomColor = "FFFFFF0A", cornerRadius = radius * 0.7,
                      raycastTarget = false },
          } },
          interface.label { text = text, size = fields.textSize or size[2] * 0.55, outline = style.ink,
                            box = { size[1] - 60, size[2] - lip } },
        } },
    },
  }
end

return interface
